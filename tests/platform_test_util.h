// Helpers shared by the platform tests: a temporary folder and PNG files of
// any colour type, written with libpng itself.
#pragma once

#include <png.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace platform_test {

// Ends the test process if the test is still running after `seconds`, so
// a read that blocks for ever fails instead of hanging.
class HangGuard {
 public:
  explicit HangGuard(unsigned seconds) { ::alarm(seconds); }
  ~HangGuard() { ::alarm(0); }
  HangGuard(const HangGuard&) = delete;
  HangGuard& operator=(const HangGuard&) = delete;
};

// Entries that are no regular file, made at `path`: a pipe nobody writes
// to, a socket and a device (through a link to it). False if not made.
enum class Special { kFifo, kSocket, kDevice };
inline const char* SpecialName(Special s) {
  return s == Special::kFifo     ? "fifo"
         : s == Special::kSocket ? "socket"
                                 : "device";
}
inline bool MakeSpecial(const std::string& path, Special kind) {
  std::error_code ec;
  std::filesystem::remove(path, ec);
  switch (kind) {
    case Special::kFifo: return ::mkfifo(path.c_str(), 0644) == 0;
    case Special::kDevice:
      std::filesystem::create_symlink("/dev/zero", path, ec);
      return !ec;
    case Special::kSocket: {
      sockaddr_un addr{};
      addr.sun_family = AF_UNIX;
      if (path.size() >= sizeof addr.sun_path) return false;
      std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
      const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
      if (fd < 0) return false;
      const bool bound =
          ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
      ::close(fd);  // the entry stays
      return bound;
    }
  }
  return false;
}
constexpr Special kSpecials[] = {Special::kFifo, Special::kSocket,
                                 Special::kDevice};

// Under the sanitizers an allocation past an address-space limit ends the
// program instead of failing, so a test that needs it to fail skips there.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

// Lets this process map no more than `extra` bytes beyond what it has now
// (for a child process of a death test: the limit is for good).
inline void LimitAddressSpace(long long extra) {
  long long kb = 0;
  if (std::FILE* f = std::fopen("/proc/self/status", "r")) {
    char line[256];
    while (std::fgets(line, sizeof line, f))
      if (std::sscanf(line, "VmSize: %lld kB", &kb) == 1) break;
    std::fclose(f);
  }
  const rlim_t limit = static_cast<rlim_t>(kb * 1024 + extra);
  const rlimit r{limit, limit};
  ::setrlimit(RLIMIT_AS, &r);
}

// A sparse file of `bytes` that starts with `head`.
inline bool MakeSparse(const std::string& path, const std::string& head,
                       long long bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(head.data(), 1, head.size(), f) == head.size();
  std::fclose(f);
  return ok && ::truncate(path.c_str(), bytes) == 0;
}

class TempDir {
 public:
  TempDir() {
    std::string tmpl =
        (std::filesystem::temp_directory_path() / "skirmish-XXXXXX").string();
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    if (char* made = ::mkdtemp(buf.data())) path_ = made;
  }
  ~TempDir() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const {
    return path_ + "/" + name;
  }

 private:
  std::string path_;
};

struct RawPng {
  int width = 0, height = 0;
  int colorType = PNG_COLOR_TYPE_RGB;
  int bitDepth = 8;
  std::vector<std::vector<uint8_t>> rows;  // packed as libpng expects
  std::vector<png_color> palette;
  std::vector<uint8_t> trnsAlpha;  // palette transparency
  bool trnsColor = false;          // a single transparent colour
  png_color_16 trnsValue{};
  int interlace = PNG_INTERLACE_NONE;
};

inline bool WriteRawPng(const std::string& path, RawPng& img) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  std::vector<png_bytep> rows;
  for (auto& r : img.rows) rows.push_back(r.data());
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return false;
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, img.width, img.height, img.bitDepth, img.colorType,
               img.interlace, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  if (img.interlace != PNG_INTERLACE_NONE) png_set_interlace_handling(png);
  if (!img.palette.empty())
    png_set_PLTE(png, info, img.palette.data(),
                 static_cast<int>(img.palette.size()));
  if (!img.trnsAlpha.empty())
    png_set_tRNS(png, info, img.trnsAlpha.data(),
                 static_cast<int>(img.trnsAlpha.size()), nullptr);
  if (img.trnsColor) png_set_tRNS(png, info, nullptr, 0, &img.trnsValue);
  png_write_info(png, info);
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return std::fclose(f) == 0;
}

// A w x h picture of one opaque colour (0xRRGGBB), compressed row by row as
// it is written, so even the largest costs no memory and little disk; its
// compressed stream goes on with `trailing` zero bytes past the rows.
inline bool WriteSolidPng(const std::string& path, uint32_t w, uint32_t h,
                          uint32_t rgb, uint64_t trailing = 0) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = true;
  auto chunk = [&](const char* type, const std::string& data) {
    std::string out;
    auto put32 = [&out](uint32_t v) {
      for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>(v >> shift));
    };
    put32(static_cast<uint32_t>(data.size()));
    out += type;
    out += data;
    put32(static_cast<uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(out.data() + 4),
              static_cast<uInt>(out.size() - 4))));
    ok = ok && std::fwrite(out.data(), 1, out.size(), f) == out.size();
  };
  ok = std::fwrite("\x89PNG\r\n\x1a\n", 1, 8, f) == 8;
  std::string ihdr;
  for (uint32_t v : {w, h})
    for (int shift = 24; shift >= 0; shift -= 8)
      ihdr.push_back(static_cast<char>(v >> shift));
  ihdr += std::string("\x08\x02\x00\x00\x00", 5);  // 8-bit RGB
  chunk("IHDR", ihdr);

  z_stream z{};
  // Quick to write; extra data is packed as tight as zlib packs zeros
  // (about 1000 to 1: a gigabyte makes a file of a megabyte).
  deflateInit(&z, trailing > 0 ? 9 : 1);
  std::string idat;
  std::vector<uint8_t> out(1 << 16);
  auto feed = [&](const uint8_t* data, size_t n, int flush) {
    z.next_in = const_cast<Bytef*>(data);
    z.avail_in = static_cast<uInt>(n);
    int ret = Z_OK;
    do {
      z.next_out = out.data();
      z.avail_out = static_cast<uInt>(out.size());
      ret = deflate(&z, flush);
      idat.append(reinterpret_cast<const char*>(out.data()),
                  out.size() - z.avail_out);
      if (idat.size() >= (1u << 20)) {
        chunk("IDAT", idat);
        idat.clear();
      }
    } while (z.avail_out == 0 || (flush == Z_FINISH && ret == Z_OK));
  };
  std::vector<uint8_t> row(1 + size_t{w} * 3);  // filter 0, then the pixels
  for (uint32_t x = 0; x < w; ++x) {
    row[1 + 3 * x] = static_cast<uint8_t>(rgb >> 16);
    row[2 + 3 * x] = static_cast<uint8_t>(rgb >> 8);
    row[3 + 3 * x] = static_cast<uint8_t>(rgb);
  }
  for (uint32_t y = 0; y < h; ++y) feed(row.data(), row.size(), Z_NO_FLUSH);
  const std::vector<uint8_t> zeros(1 << 20);
  for (uint64_t left = trailing; left > 0;) {
    const size_t n =
        static_cast<size_t>(std::min<uint64_t>(left, zeros.size()));
    feed(zeros.data(), n, Z_NO_FLUSH);
    left -= n;
  }
  feed(nullptr, 0, Z_FINISH);
  deflateEnd(&z);
  if (!idat.empty()) chunk("IDAT", idat);
  chunk("IEND", "");
  return std::fclose(f) == 0 && ok;
}

// Sets a variable (or, given nullptr, unsets it) for the test's length,
// then puts back what was there.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old, had_ = true;
    if (value)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  ~ScopedVariable() {
    if (had_)
      ::setenv(name_, old_.c_str(), 1);
    else
      ::unsetenv(name_);
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const char* name_;
  std::string old_;
  bool had_ = false;
};

}  // namespace platform_test
