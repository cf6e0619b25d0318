#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace platform {

int OpenRegularFile(const std::string& hostPath, size_t* size) {
  const int fd =
      ::open(hostPath.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return -1;
  }
  if (size) *size = st.st_size > 0 ? static_cast<size_t>(st.st_size) : 0;
  return fd;
}

ReadStream::ReadStream(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}

bool ReadStream::StreamAtEnd() const { return pos_ >= bytes_.size(); }

std::string ReadStream::StreamReadLine() {
  std::string line;
  while (pos_ < bytes_.size()) {
    const uint8_t b = bytes_[pos_++];
    if (b == '\n' || b == 0) break;
    if (b == '\r' || line.size() >= kMaxLineChars) continue;
    line.push_back(static_cast<char>(b));
  }
  return line;
}

int32_t ReadStream::StreamReadInt32() {
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i) {
    v |= static_cast<uint32_t>(ReadByte()) << (8 * i);
  }
  return static_cast<int32_t>(v);
}

int ReadStream::ReadByte() {
  if (pos_ >= bytes_.size()) return 0;
  return bytes_[pos_++];
}

WriteStream::WriteStream(std::FILE* file, std::string hostPath)
    : file_(file), hostPath_(std::move(hostPath)) {
  if (!file_) ok_ = false;
}

WriteStream::WriteStream(WriteStream&& other) noexcept
    : file_(std::exchange(other.file_, nullptr)),
      hostPath_(std::move(other.hostPath_)),
      bytesWritten_(other.bytesWritten_),
      ok_(other.ok_) {}

WriteStream& WriteStream::operator=(WriteStream&& other) noexcept {
  if (this != &other) {
    if (file_) std::fclose(file_);
    file_ = std::exchange(other.file_, nullptr);
    hostPath_ = std::move(other.hostPath_);
    bytesWritten_ = other.bytesWritten_;
    ok_ = other.ok_;
  }
  return *this;
}

WriteStream::~WriteStream() {
  if (file_) std::fclose(file_);
}

void WriteStream::StreamWriteInt32(int32_t value) {
  const uint32_t v = static_cast<uint32_t>(value);
  const uint8_t b[4] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8),
                        static_cast<uint8_t>(v >> 16),
                        static_cast<uint8_t>(v >> 24)};
  WriteBytes(b, 4);
}

void WriteStream::WriteBytes(const void* data, size_t size) {
  if (!file_) {
    ok_ = false;
    return;
  }
  bytesWritten_ += size;
  if (size > 0 && std::fwrite(data, 1, size, file_) != size) ok_ = false;
}

bool WriteStream::StreamFlush() {
  if (!file_ || std::fflush(file_) != 0) ok_ = false;
  return ok_;
}

bool WriteStream::StreamSync() {
  if (!file_ || std::fflush(file_) != 0 || ::fsync(::fileno(file_)) != 0)
    ok_ = false;
  return ok_;
}

bool WriteStream::StreamClose() {
  if (!file_) return false;
  if (std::fflush(file_) != 0) ok_ = false;
  if (std::fclose(file_) != 0) ok_ = false;
  file_ = nullptr;
  return ok_;
}

}  // namespace platform
