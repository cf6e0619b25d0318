// Helpers shared by the platform tests: a temporary folder and PNG files of
// any colour type, written with libpng itself.
#pragma once

#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace platform_test {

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

}  // namespace platform_test
