// PNG decoding and writing through libpng.
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include "platform/canvas.h"

namespace platform {

namespace {

struct MemoryReader {
  const uint8_t* data;
  size_t size;
  size_t pos;
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t length) {
  auto* r = static_cast<MemoryReader*>(png_get_io_ptr(png));
  if (length > r->size - r->pos) {
    png_error(png, "truncated PNG data");
  }
  std::memcpy(out, r->data + r->pos, length);
  r->pos += length;
}

// Warnings (odd colour profiles and the like) must not reach the console
// for every picture; errors longjmp back to the decoder.
void QuietWarning(png_structp, png_const_charp) {}
void ErrorExit(png_structp png, png_const_charp) {
  png_longjmp(png, 1);
}

struct PngHeader {
  png_uint_32 width = 0, height = 0;
  bool hasAlpha = false;
};

// The two steps that may longjmp hold no objects with destructors.
bool ReadHeader(png_structp png, png_infop info, MemoryReader* reader,
                PngHeader* h) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_read_fn(png, reader, ReadFromMemory);
#ifdef PNG_SKIP_sRGB_CHECK_PROFILE
  png_set_option(png, PNG_SKIP_sRGB_CHECK_PROFILE, PNG_OPTION_ON);
#endif
  png_read_info(png, info);
  int depth = 0, colorType = 0, interlace = 0;
  png_get_IHDR(png, info, &h->width, &h->height, &depth, &colorType,
               &interlace, nullptr, nullptr);
  if (h->width == 0 || h->height == 0 || h->width > 16384 ||
      h->height > 16384)
    return false;
  const bool hasTrns = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
  h->hasAlpha = (colorType & PNG_COLOR_MASK_ALPHA) != 0 || hasTrns;
  // Everything becomes 8-bit RGBA; no gamma handling is asked for.
  if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (colorType == PNG_COLOR_TYPE_GRAY && depth < 8)
    png_set_expand_gray_1_2_4_to_8(png);
  if (hasTrns) png_set_tRNS_to_alpha(png);
  if (depth == 16) png_set_scale_16(png);
  if (colorType == PNG_COLOR_TYPE_GRAY ||
      colorType == PNG_COLOR_TYPE_GRAY_ALPHA)
    png_set_gray_to_rgb(png);
  if (!h->hasAlpha) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  return png_get_rowbytes(png, info) == static_cast<size_t>(h->width) * 4;
}

bool ReadPixels(png_structp png, png_bytep* rows) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_image(png, rows);
  png_read_end(png, nullptr);
  return true;
}

bool DecodeInto(png_structp png, png_infop info, MemoryReader& reader,
                Image& out) {
  PngHeader h;
  if (!ReadHeader(png, info, &reader, &h)) return false;
  std::vector<uint8_t> rgba(static_cast<size_t>(h.width) * h.height * 4);
  std::vector<png_bytep> rows(h.height);
  for (png_uint_32 y = 0; y < h.height; ++y)
    rows[y] = rgba.data() + static_cast<size_t>(y) * h.width * 4;
  if (!ReadPixels(png, rows.data())) return false;

  out.width = static_cast<int>(h.width);
  out.height = static_cast<int>(h.height);
  out.pixels.resize(static_cast<size_t>(h.width) * h.height);
  for (size_t i = 0; i < out.pixels.size(); ++i) {
    const uint8_t* p = &rgba[i * 4];
    uint32_t a = p[3];
    // Without alpha, pure black is the mask colour.
    if (!h.hasAlpha) a = (p[0] | p[1] | p[2]) ? 255u : 0u;
    out.pixels[i] = (a << 24) | (uint32_t{p[0]} << 16) |
                    (uint32_t{p[1]} << 8) | p[2];
  }
  return true;
}

}  // namespace

bool DecodePng(const std::vector<uint8_t>& bytes, Image& out) {
  if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) return false;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr,
                                           ErrorExit, QuietWarning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return false;
  }
  MemoryReader reader{bytes.data(), bytes.size(), 0};
  Image decoded;
  const bool ok = DecodeInto(png, info, reader, decoded);
  png_destroy_read_struct(&png, &info, nullptr);
  if (!ok) return false;
  out.width = decoded.width;
  out.height = decoded.height;
  out.pixels = std::move(decoded.pixels);
  return true;
}

bool DecodePngFile(const std::string& hostPath, Image& out) {
  std::FILE* f = std::fopen(hostPath.c_str(), "rb");
  if (!f) return false;
  std::vector<uint8_t> bytes;
  uint8_t buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
    bytes.insert(bytes.end(), buf, buf + n);
  const bool readOk = !std::ferror(f);
  std::fclose(f);
  return readOk && DecodePng(bytes, out);
}

namespace {

bool WriteRows(png_structp png, png_infop info, std::FILE* f, int width,
               int height, png_bytep* rows) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_init_io(png, f);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width),
               static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGBA,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_image(png, rows);
  png_write_end(png, nullptr);
  return true;
}

}  // namespace

bool WritePngFile(const std::string& hostPath, int width, int height,
                  const std::vector<uint32_t>& argb) {
  if (width <= 0 || height <= 0 ||
      argb.size() != static_cast<size_t>(width) * static_cast<size_t>(height))
    return false;
  std::vector<uint8_t> rgba(argb.size() * 4);
  for (size_t i = 0; i < argb.size(); ++i) {
    const uint32_t p = argb[i];
    rgba[i * 4 + 0] = static_cast<uint8_t>(p >> 16);
    rgba[i * 4 + 1] = static_cast<uint8_t>(p >> 8);
    rgba[i * 4 + 2] = static_cast<uint8_t>(p);
    rgba[i * 4 + 3] = static_cast<uint8_t>(p >> 24);
  }
  std::vector<png_bytep> rows(static_cast<size_t>(height));
  for (int y = 0; y < height; ++y)
    rows[y] = rgba.data() + static_cast<size_t>(y) * width * 4;

  std::FILE* f = std::fopen(hostPath.c_str(), "wb");
  if (!f) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr,
                                            ErrorExit, QuietWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  bool ok = png && info && WriteRows(png, info, f, width, height, rows.data());
  png_destroy_write_struct(&png, info ? &info : nullptr);
  if (std::fclose(f) != 0) ok = false;
  if (!ok) std::remove(hostPath.c_str());
  return ok;
}

}  // namespace platform
