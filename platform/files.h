// Byte streams over files: read whole or through a buffer, or written.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// A text file is read through a buffer, line by line, and no further than
// kMaxTextFileBytes: what lies beyond reads as the end of the file.
constexpr size_t kMaxTextFileBytes = size_t{64} << 20;
constexpr size_t kTextBufferBytes = size_t{64} << 10;
// A line of up to kMaxLineChars characters reads as it stands. A longer
// one reads as its short form: the first kMaxLineChars - 1 characters the
// font draws among all but its last character, then its last character.
// It draws the same label within any frame and ends in the same character.
constexpr size_t kMaxLineChars = 1024;

// Opens a regular file for reading without blocking (a pipe with no
// writer would block for ever): a descriptor, or -1 for anything else.
// `size`, when given, gets the file's size.
int OpenRegularFile(const std::string& hostPath, size_t* size = nullptr);

class ReadStream {
 public:
  // Over bytes in memory.
  explicit ReadStream(std::vector<uint8_t> bytes);
  // Over an open file, which it closes: its first `size` bytes at most
  // (the file's size, capped), read kTextBufferBytes at a time.
  static ReadStream OverFile(int fd, size_t size);
  ReadStream(ReadStream&& other) noexcept;
  ReadStream& operator=(ReadStream&& other) noexcept;
  ReadStream(const ReadStream&) = delete;
  ReadStream& operator=(const ReadStream&) = delete;
  ~ReadStream();

  bool StreamAtEnd();
  // A line ends at LF, a zero byte or the end; CR is dropped anywhere.
  // At the end of the stream an empty line. A long line reads as its
  // short form (see kMaxLineChars).
  std::string StreamReadLine();
  // Little-endian; past the end the missing bytes read as 0.
  int32_t StreamReadInt32();
  int ReadByte();  // 0 past the end
  void StreamClose();
  // The bytes the stream may give, and how many it gave so far.
  size_t size() const { return size_; }
  size_t position() const { return start_ + pos_; }
  // All the bytes of a stream over memory (of a file: those buffered).
  const std::vector<uint8_t>& bytes() const { return buf_; }

 private:
  // Makes a byte available at pos_, reading the file on; false at the end.
  bool Fill();

  std::vector<uint8_t> buf_;
  size_t pos_ = 0;    // in buf_
  size_t start_ = 0;  // stream offset of buf_[0]
  size_t size_ = 0;
  int fd_ = -1;
};

// An exclusive lock on a folder, held until it is destroyed or the process
// ends, however it ends. One that holds nothing stands for a file system
// without locks.
class FolderLock {
 public:
  explicit FolderLock(int fd = -1) : fd_(fd) {}
  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&& other) noexcept;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();
  bool held() const { return fd_ >= 0; }

 private:
  int fd_;
};

// Locks the folder holding `hostPath` against every other lock on it, in
// this process or another, waiting up to waitMs for a holder to let go:
// nullopt if the wait runs out or the folder cannot be opened. A folder
// that may not be read gives the lock that holds nothing. `waitBegins`, if
// given, is called once before the wait, and only when there is one.
std::optional<FolderLock> LockFolderOf(
    const std::string& hostPath, int waitMs,
    const std::function<void()>& waitBegins = nullptr);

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
