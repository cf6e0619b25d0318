// Byte streams over whole files, read or written in one go.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace platform {

// The game reads only a few short lines of any text file, so a text file is
// read no further than this, and a line keeps no more characters than this
// (the rest of a longer line is skipped): a huge file costs nothing.
constexpr size_t kMaxTextFileBytes = size_t{64} << 10;
constexpr size_t kMaxLineChars = 1024;

// Opens a regular file for reading without blocking (a pipe with no
// writer would block for ever): a descriptor, or -1 for anything else.
// `size`, when given, gets the file's size.
int OpenRegularFile(const std::string& hostPath, size_t* size = nullptr);

class ReadStream {
 public:
  explicit ReadStream(std::vector<uint8_t> bytes);
  bool StreamAtEnd() const;
  // A line ends at LF, a zero byte or the end; CR is dropped anywhere.
  // At the end of the stream an empty line. At most kMaxLineChars kept.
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
  // hostPath names the file in logs only.
  explicit WriteStream(std::FILE* file, std::string hostPath = {});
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
  const std::string& hostPath() const { return hostPath_; }
  // Bytes handed to the file so far, whether or not they reached it.
  size_t bytesWritten() const { return bytesWritten_; }

 private:
  std::FILE* file_;
  std::string hostPath_;
  size_t bytesWritten_ = 0;
  bool ok_ = true;
};

}  // namespace platform
