// Byte streams over whole files, read or written in one go.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace platform {

class ReadStream {
 public:
  explicit ReadStream(std::vector<uint8_t> bytes);
  bool StreamAtEnd() const;
  // A line ends at LF, a zero byte or the end; CR is dropped anywhere.
  // At the end of the stream an empty line.
  std::string StreamReadLine();
  // Little-endian; past the end the missing bytes read as 0.
  int32_t StreamReadInt32();
  int ReadByte();  // 0 past the end
  void StreamClose() {}
  size_t size() const { return bytes_.size(); }
  size_t position() const { return pos_; }
  const std::vector<uint8_t>& bytes() const { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
  size_t pos_ = 0;
};

class WriteStream {
 public:
  explicit WriteStream(std::FILE* file);
  WriteStream(WriteStream&& other) noexcept;
  WriteStream& operator=(WriteStream&& other) noexcept;
  WriteStream(const WriteStream&) = delete;
  WriteStream& operator=(const WriteStream&) = delete;
  ~WriteStream();
  void StreamWriteInt32(int32_t value);
  void WriteBytes(const void* data, size_t size);
  bool StreamFlush();
  // Flushes and forces the bytes onto the disk, so that they outlive a
  // power cut; false if either fails.
  bool StreamSync();
  // Returns false if any write, the flush or the close failed.
  bool StreamClose();
  bool ok() const { return ok_; }

 private:
  std::FILE* file_;
  bool ok_ = true;
};

}  // namespace platform
