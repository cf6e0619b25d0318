#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>
#include <utility>

#include "platform/font.h"
#include "platform/platform.h"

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

namespace {

// A line's characters as they come: kept as they stand while the line is
// short, and as its short form once it is longer (see kMaxLineChars).
class LineBuilder {
 public:
  // Takes the characters of [c, to) up to the line's end; returns where
  // that end stands, or `to`.
  const uint8_t* Add(const uint8_t* c, const uint8_t* to) {
    for (; c < to && !Full(); ++c) {
      if (*c == '\n' || *c == 0) return c;
      if (*c != '\r') Push(*c);
    }
    // From here only the last character counts.
    for (; c < to; ++c) {
      if (*c == '\n' || *c == 0) return c;
      if (*c != '\r') {
        last_ = *c;
        chars_ = kMaxLineChars + 1;
      }
    }
    return to;
  }

  std::string Take() {
    if (chars_ <= kMaxLineChars) return std::move(head_);
    drawn_.push_back(static_cast<char>(last_));
    return std::move(drawn_);
  }

 private:
  static constexpr size_t kDrawnKept = kMaxLineChars - 1;
  bool Full() const { return drawn_.size() == kDrawnKept; }

  // The character before `c` is no longer the last: it joins the drawn
  // ones if the font draws it.
  void Push(uint8_t c) {
    if (chars_ > 0 && drawn_.size() < kDrawnKept && FontDraws(last_))
      drawn_.push_back(static_cast<char>(last_));
    last_ = c;
    if (head_.size() < kMaxLineChars) head_.push_back(static_cast<char>(c));
    ++chars_;
  }

  std::string head_;   // the first kMaxLineChars characters
  std::string drawn_;  // the first kDrawnKept drawn ones but the last
  size_t chars_ = 0;
  uint8_t last_ = 0;
};

}  // namespace

ReadStream::ReadStream(std::vector<uint8_t> bytes)
    : buf_(std::move(bytes)), size_(buf_.size()) {}

ReadStream ReadStream::OverFile(int fd, size_t size) {
  ReadStream s(std::vector<uint8_t>{});
  s.fd_ = fd;
  s.size_ = size;
  return s;
}

ReadStream::ReadStream(ReadStream&& other) noexcept
    : buf_(std::move(other.buf_)),
      pos_(std::exchange(other.pos_, 0)),
      start_(std::exchange(other.start_, 0)),
      size_(std::exchange(other.size_, 0)),
      fd_(std::exchange(other.fd_, -1)) {}

ReadStream& ReadStream::operator=(ReadStream&& other) noexcept {
  if (this != &other) {
    StreamClose();
    buf_ = std::move(other.buf_);
    pos_ = std::exchange(other.pos_, 0);
    start_ = std::exchange(other.start_, 0);
    size_ = std::exchange(other.size_, 0);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

ReadStream::~ReadStream() { StreamClose(); }

void ReadStream::StreamClose() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

bool ReadStream::Fill() {
  if (pos_ < buf_.size()) return true;
  if (fd_ < 0) return false;
  start_ += buf_.size();
  pos_ = 0;
  buf_.resize(std::min(kTextBufferBytes, size_ - std::min(size_, start_)));
  ssize_t n = 0;
  if (!buf_.empty()) {
    do {
      n = ::read(fd_, buf_.data(), buf_.size());
    } while (n < 0 && errno == EINTR);
  }
  if (n <= 0) {
    // The end, or a file cut short or failing under us: the end as well.
    buf_.clear();
    size_ = start_;
    StreamClose();
    return false;
  }
  buf_.resize(static_cast<size_t>(n));
  return true;
}

bool ReadStream::StreamAtEnd() { return !Fill(); }

std::string ReadStream::StreamReadLine() {
  LineBuilder line;
  while (Fill()) {
    const uint8_t* to = buf_.data() + buf_.size();
    const uint8_t* end = line.Add(buf_.data() + pos_, to);
    pos_ = static_cast<size_t>(end - buf_.data());
    if (end != to) {
      ++pos_;  // the line end
      break;
    }
  }
  return line.Take();
}

int32_t ReadStream::StreamReadInt32() {
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i) {
    v |= static_cast<uint32_t>(ReadByte()) << (8 * i);
  }
  return static_cast<int32_t>(v);
}

int ReadStream::ReadByte() {
  if (!Fill()) return 0;
  return buf_[pos_++];
}

FolderLock::FolderLock(FolderLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

namespace {

// The folder holding a host path.
std::string FolderOf(const std::string& hostPath) {
  const size_t slash = hostPath.rfind('/');
  return slash == std::string::npos ? std::string(".")
                                    : hostPath.substr(0, slash + 1);
}

}  // namespace

std::optional<FolderLock> LockFolderOf(
    const std::string& hostPath, int waitMs,
    const std::function<void()>& waitBegins) {
  const int fd =
      ::open(FolderOf(hostPath).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // A folder we may write into but not read cannot be locked: the save
  // goes on as on a file system without locks.
  if (fd < 0 && errno == EACCES) return FolderLock();
  if (fd < 0) return std::nullopt;
  FolderLock lock(fd);
  const auto until =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
  bool waiting = false;
  for (;;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return lock;
    if (errno == EINTR) continue;
    // No locks on this file system: there is nothing to wait for.
    if (errno != EWOULDBLOCK) return FolderLock();
    if (std::chrono::steady_clock::now() >= until) return std::nullopt;
    if (!waiting && waitBegins) waitBegins();
    waiting = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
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

// ---- files of the program folder --------------------------------------

namespace {

// At most maxBytes of a regular file; a huge (or sparse) file is not read
// past what its reader can use.
bool ReadFileHead(const std::string& hostPath, size_t maxBytes,
                  std::vector<uint8_t>& out) {
  size_t size = 0;
  const int fd = OpenRegularFile(hostPath, &size);
  if (fd < 0) return false;
  out.clear();
  out.reserve(std::min(size, maxBytes));
  uint8_t buf[65536];
  while (out.size() < maxBytes) {
    const ssize_t n =
        ::read(fd, buf, std::min(sizeof buf, maxBytes - out.size()));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      return false;
    }
    if (n == 0) break;
    out.insert(out.end(), buf, buf + n);
  }
  ::close(fd);
  return true;
}

bool Exists(const std::string& hostPath) {
  struct stat st {};
  return ::stat(hostPath.c_str(), &st) == 0;
}

// The entry of `dir` whose name equals `name` ignoring case (the first in
// name order, so the choice does not depend on the directory's order).
std::optional<std::string> FindIgnoringCase(const std::string& dir,
                                            const std::string& name) {
  DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return std::nullopt;
  std::optional<std::string> best;
  while (const dirent* e = ::readdir(d)) {
    if (::strcasecmp(e->d_name, name.c_str()) == 0) {
      if (!best || std::strcmp(e->d_name, best->c_str()) < 0) best = e->d_name;
    }
  }
  ::closedir(d);
  return best;
}

}  // namespace

std::optional<ReadStream> Platform::OpenFileForReading(std::string_view path,
                                                       size_t maxBytes) {
  std::vector<uint8_t> bytes;
  if (!ReadFileHead(ResolvePath(path), maxBytes, bytes)) return std::nullopt;
  return ReadStream(std::move(bytes));
}

const std::vector<uint8_t>* Platform::ReadFileBytes(std::string_view path,
                                                    size_t maxBytes) {
  if (!ReadFileHead(ResolvePath(path), maxBytes, fileBytes_)) return nullptr;
  return &fileBytes_;
}

std::optional<ReadStream> Platform::OpenStreamForReading(
    std::string_view path) {
  size_t size = 0;
  const int fd = OpenRegularFile(ResolvePath(path), &size);
  if (fd < 0) return std::nullopt;
  return ReadStream::OverFile(fd, std::min(size, kMaxTextFileBytes));
}

std::optional<WriteStream> Platform::OpenFileForWriting(std::string_view path) {
  const std::string host = ResolvePath(path);
  std::FILE* f = std::fopen(host.c_str(), "wb");
  if (!f) return std::nullopt;
  return WriteStream(f, host);
}

std::optional<WriteStream> Platform::CreateFileForWriting(
    std::string_view path) {
  const std::string host = ResolvePath(path);
  struct stat st {};
  if (::lstat(host.c_str(), &st) == 0 && S_ISREG(st.st_mode))
    ::unlink(host.c_str());
  // O_EXCL fails on any entry, a link included, so nothing is written
  // anywhere but into a file made here; the mode is the usual one.
  const int fd = ::open(
      host.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return std::nullopt;
  std::FILE* f = ::fdopen(fd, "wb");
  if (!f) {
    ::close(fd);
    ::unlink(host.c_str());
    return std::nullopt;
  }
  return WriteStream(f, host);
}

bool Platform::SyncFile(WriteStream& stream) { return stream.StreamSync(); }

bool Platform::RenameFile(std::string_view from, std::string_view to) {
  return std::rename(ResolvePath(from).c_str(), ResolvePath(to).c_str()) == 0;
}

std::optional<FolderLock> Platform::LockFolder(std::string_view path) {
  // The back ends' steps around a wait, and only around one that takes
  // place: a lock had at once, or a folder that cannot be opened, drops
  // nothing.
  bool waited = false;
  std::optional<FolderLock> lock =
      LockFolderOf(ResolvePath(path), folderLockWaitMs_, [&] {
        waited = true;
        LockWaitBegins();
      });
  if (waited) LockWaitEnded();
  return lock;
}

bool Platform::SyncFolder(std::string_view path) {
  const std::string folder = FolderOf(ResolvePath(path));
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // A folder that cannot be read cannot be synced either; as on a file
  // system that cannot sync a folder, the save stands.
  if (fd < 0) return errno == EACCES;
  // EINVAL: a file system that cannot sync a folder; nothing more to do.
  const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
  ::close(fd);
  return synced;
}

bool Platform::RemoveFile(std::string_view path) {
  return ::unlink(ResolvePath(path).c_str()) == 0;
}

std::string Platform::ResolvePath(std::string_view path) const {
  std::string rel(path);
  std::replace(rel.begin(), rel.end(), '\\', '/');
  const bool absolute = !rel.empty() && rel[0] == '/';
  const std::string base =
      absolute ? std::string()
               : (programFolder_.empty() ? std::string(".") : programFolder_);

  auto join = [](const std::string& dir, const std::string& name) {
    if (dir.empty()) return "/" + name;
    if (dir.back() == '/') return dir + name;
    return dir + "/" + name;
  };

  // Components, without empty ones and "." (".\grafix\x" -> grafix, x).
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= rel.size()) {
    size_t end = rel.find('/', start);
    if (end == std::string::npos) end = rel.size();
    std::string part = rel.substr(start, end - start);
    if (!part.empty() && part != ".") parts.push_back(std::move(part));
    start = end + 1;
  }

  std::string exact = base;
  for (const auto& part : parts) exact = join(exact, part);
  if (parts.empty() || Exists(exact)) return exact;

  // Component by component: the exact name when it exists, else an entry
  // that matches ignoring case, else the name as given (a new file).
  std::string cur = base;
  for (const auto& part : parts) {
    std::string next = join(cur, part);
    if (part != ".." && !Exists(next)) {
      if (auto found = FindIgnoringCase(cur.empty() ? "/" : cur, part))
        next = join(cur, *found);
    }
    cur = std::move(next);
  }
  return cur;
}

void Platform::SetProgramFolder(std::string folder) {
  programFolder_ = folder.empty() ? "." : std::move(folder);
}

}  // namespace platform
