// PNG decoding and writing through libpng.
#include <png.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "platform/canvas.h"
#include "platform/files.h"

namespace platform {

namespace {

// What libpng reads from, a file or bytes in memory, and how many rows of
// pixel data the decode still needs. Once it needs none, the next read
// stops the decode: the rest of the stream is never inflated. (Even after
// the last row, libpng would inflate all that follows, to check that the
// stream ends there.)
struct Feed {
  std::FILE* file = nullptr;
  const uint8_t* data = nullptr;
  size_t size = 0, pos = 0;
  uint64_t rowsToGo = UINT64_MAX;  // until the pixels are read
  bool stopped = false;
};

void ReadFeed(png_structp png, png_bytep out, png_size_t length) {
  auto* feed = static_cast<Feed*>(png_get_io_ptr(png));
  if (feed->rowsToGo == 0) {
    feed->stopped = true;
    png_error(png, "every row needed is read");
  }
  if (feed->file) {
    if (std::fread(out, 1, length, feed->file) != length)
      png_error(png, "truncated PNG file");
    return;
  }
  if (length > feed->size - feed->pos) png_error(png, "truncated PNG data");
  std::memcpy(out, feed->data + feed->pos, length);
  feed->pos += length;
}

// Called on every row of pixel data once it is inflated and unfiltered.
void CountRow(png_structp png, png_row_infop, png_bytep) {
  auto* feed = static_cast<Feed*>(png_get_io_ptr(png));
  if (feed->rowsToGo > 0) --feed->rowsToGo;
}

// Warnings (odd colour profiles and the like) must not reach the console
// for every picture; errors longjmp back to the decoder.
void QuietWarning(png_structp, png_const_charp) {}
void ErrorExit(png_structp png, png_const_charp) { png_longjmp(png, 1); }

// Every valid PNG starts with its signature and then the header chunk:
// length, "IHDR", width and height, big-endian.
constexpr size_t kHeadBytes = 24;

uint32_t BigEndian32(const uint8_t* b) {
  return uint32_t{b[0]} << 24 | uint32_t{b[1]} << 16 | uint32_t{b[2]} << 8 |
         b[3];
}

// Why a picture of w x h is not decoded; empty when it may be.
std::string SizeRefusal(uint64_t w, uint64_t h) {
  if (w <= kMaxPictureSide && h <= kMaxPictureSide &&
      w * h <= kMaxPicturePixels)
    return {};
  return std::to_string(w) + "x" + std::to_string(h) +
         " pixels is beyond the limit of " + std::to_string(kMaxPictureSide) +
         " a side and " + std::to_string(kMaxPicturePixels) + " in all";
}

// The refusal of the size the first bytes declare. Bytes that are no PNG
// header are left to libpng, which rejects them.
std::string HeadRefusal(const uint8_t* head, size_t n) {
  if (n < kHeadBytes || png_sig_cmp(head, 0, 8) != 0 ||
      std::memcmp(head + 12, "IHDR", 4) != 0)
    return {};
  return SizeRefusal(BigEndian32(head + 16), BigEndian32(head + 20));
}

struct PngHeader {
  png_uint_32 width = 0, height = 0;
  bool hasAlpha = false;
  int passes = 1;  // 7 when interlaced
};

// The rows of pixel data a decode of the top kh rows reads: every row of
// an interlaced picture's passes before its last (a pass of no columns has
// none), then those of the last pass above kh.
uint64_t RowsOfData(const PngHeader& h, uint32_t kh) {
  if (h.passes == 1) return kh;
  uint64_t rows = 0;
  for (int pass = 0; pass < 7; ++pass)
    if (PNG_PASS_COLS(h.width, pass) > 0)
      rows += PNG_PASS_ROWS(pass == 6 ? kh : h.height, pass);
  return rows;
}

// The two steps that may longjmp hold no objects with destructors.
bool ReadHeader(png_structp png, png_infop info, PngHeader* h) {
  if (setjmp(png_jmpbuf(png))) return false;
#ifdef PNG_SKIP_sRGB_CHECK_PROFILE
  png_set_option(png, PNG_SKIP_sRGB_CHECK_PROFILE, PNG_OPTION_ON);
#endif
  png_set_user_limits(png, kMaxPictureSide, kMaxPictureSide);
  // Only the pixels matter: every other chunk but the palette and its
  // transparency is skipped unread, so a huge text chunk costs no memory.
  png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
  png_set_chunk_malloc_max(png, kMaxPngChunkBytes);
  png_set_chunk_cache_max(png, 16);
  png_set_read_user_transform_fn(png, CountRow);
  png_read_info(png, info);
  int depth = 0, colorType = 0, interlace = 0;
  png_get_IHDR(png, info, &h->width, &h->height, &depth, &colorType, &interlace,
               nullptr, nullptr);
  if (h->width == 0 || h->height == 0 ||
      !SizeRefusal(h->width, h->height).empty())
    return false;
  const bool hasTrns = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
  h->hasAlpha = (colorType & PNG_COLOR_MASK_ALPHA) != 0 || hasTrns;
  // Everything becomes 8-bit, in the byte order of a 0xAARRGGBB word, so
  // rows land in the image's pixels as they are; no gamma handling.
  if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (colorType == PNG_COLOR_TYPE_GRAY && depth < 8)
    png_set_expand_gray_1_2_4_to_8(png);
  if (hasTrns) png_set_tRNS_to_alpha(png);
  if (depth == 16) png_set_scale_16(png);
  if (colorType == PNG_COLOR_TYPE_GRAY ||
      colorType == PNG_COLOR_TYPE_GRAY_ALPHA)
    png_set_gray_to_rgb(png);
  constexpr bool kLittle = std::endian::native == std::endian::little;
  if (kLittle)
    png_set_bgr(png);
  else
    png_set_swap_alpha(png);
  if (!h->hasAlpha)
    png_set_filler(png, 0xFF, kLittle ? PNG_FILLER_AFTER : PNG_FILLER_BEFORE);
  h->passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  return png_get_rowbytes(png, info) == static_cast<size_t>(h->width) * 4;
}

// Without alpha, pure black is the mask colour.
void MaskBlack(uint32_t* row, size_t n) {
  for (size_t x = 0; x < n; ++x)
    if ((row[x] & 0xFFFFFFu) == 0) row[x] = 0;
}

// The row of the kept part at y once libpng has read it: in place when
// the part is the picture's whole width, else from the whole row read.
void KeepRow(const PngHeader& h, uint32_t kw, uint32_t y, uint32_t* pixels,
             const uint32_t* scratch) {
  uint32_t* row = pixels + static_cast<size_t>(y) * kw;
  if (kw != h.width) std::memcpy(row, scratch, size_t{kw} * 4);
  if (!h.hasAlpha) MaskBlack(row, kw);
}

// Reads the rows of the kept part (kw x kh of a picture h.width wide) into
// `pixels`, rows kw apart; `scratch` holds one whole row.
bool ReadPixels(png_structp png, const PngHeader& h, uint32_t kw, uint32_t kh,
                uint32_t* pixels, uint32_t* scratch, Feed& feed) {
  feed.rowsToGo = RowsOfData(h, kh);
  // The decode can only stop within its last call, the last kept row's.
  if (setjmp(png_jmpbuf(png))) {
    if (!feed.stopped) return false;
    if (kh > 0) KeepRow(h, kw, kh - 1, pixels, scratch);
    return true;
  }
  const png_bytep spare = reinterpret_cast<png_bytep>(scratch);
  // Row by row, so each row is masked while it is still in the cache. An
  // interlaced picture needs every row of the passes before its last; the
  // last one finishes the rows in order, so the decode ends with the last
  // kept row.
  for (int pass = 0; pass < h.passes; ++pass) {
    const bool last = pass == h.passes - 1;
    const png_uint_32 rows = last ? kh : h.height;
    for (png_uint_32 y = 0; y < rows; ++y) {
      uint32_t* row = pixels + static_cast<size_t>(y) * kw;
      if (y >= kh) {
        png_read_row(png, spare, nullptr);
      } else if (kw == h.width) {
        png_read_row(png, reinterpret_cast<png_bytep>(row), nullptr);
      } else {
        // The passes so far built the row up; this one adds to it.
        if (pass > 0) std::memcpy(scratch, row, size_t{kw} * 4);
        png_read_row(png, spare, nullptr);
        if (!last) std::memcpy(row, scratch, size_t{kw} * 4);
      }
      if (last) KeepRow(h, kw, y, pixels, scratch);
    }
  }
  return true;
}

// Decodes from the reader libpng was given, straight into out's pixels.
bool DecodeInto(png_structp png, png_infop info, KeptPart keep, Feed& feed,
                Image& out) {
  PngHeader h;
  if (!ReadHeader(png, info, &h)) return false;
  const uint32_t kw = std::min<uint32_t>(keep.width, h.width);
  // No column kept, no row either.
  const uint32_t kh = kw == 0 ? 0 : std::min<uint32_t>(keep.height, h.height);
  out.pixels.resize(size_t{kw} * kh);
  PixelVector scratch(kw < h.width || kh < h.height ? h.width : 0);
  if (!ReadPixels(png, h, kw, kh, out.pixels.data(), scratch.data(), feed))
    return false;
  out.width = static_cast<int>(h.width);
  out.height = static_cast<int>(h.height);
  out.keptWidth = static_cast<int>(kw);
  out.keptHeight = static_cast<int>(kh);
  return true;
}

// A libpng reader, let go of even when the pixels' allocation throws.
struct Reader {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr,
                                           ErrorExit, QuietWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  Reader() = default;
  Reader(const Reader&) = delete;
  Reader& operator=(const Reader&) = delete;
  ~Reader() {
    if (png) png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
  }
};

// Runs one decode with a fresh libpng reader on `feed`.
bool Decode(Image& out, KeptPart keep, Feed& feed) {
  Reader r;
  if (!r.png || !r.info) return false;
  png_set_read_fn(r.png, &feed, ReadFeed);
  Image decoded;
  if (!DecodeInto(r.png, r.info, keep, feed, decoded)) return false;
  out.width = decoded.width;
  out.height = decoded.height;
  out.keptWidth = decoded.keptWidth;
  out.keptHeight = decoded.keptHeight;
  out.pixels = std::move(decoded.pixels);
  return true;
}

bool Refused(std::string reason, std::string* refusal) {
  if (reason.empty()) return false;
  if (refusal) *refusal = std::move(reason);
  return true;
}

}  // namespace

bool DecodePng(const std::vector<uint8_t>& bytes, Image& out,
               std::string* refusal, KeptPart keep) {
  if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) return false;
  if (Refused(HeadRefusal(bytes.data(), bytes.size()), refusal)) return false;
  Feed feed;
  feed.data = bytes.data();
  feed.size = bytes.size();
  return Decode(out, keep, feed);
}

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// A regular file opened for reading, or none.
File OpenPicture(const std::string& hostPath, size_t* size = nullptr) {
  const int fd = OpenRegularFile(hostPath, size);
  std::FILE* f = fd < 0 ? nullptr : ::fdopen(fd, "rb");
  if (fd >= 0 && !f) ::close(fd);
  return File(f, std::fclose);
}

}  // namespace

bool ReadPngSize(const std::string& hostPath, uint32_t* width, uint32_t* height,
                 size_t* fileBytes) {
  const File f = OpenPicture(hostPath, fileBytes);
  uint8_t head[kHeadBytes];
  if (!f || std::fread(head, 1, sizeof head, f.get()) != sizeof head ||
      png_sig_cmp(head, 0, 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0)
    return false;
  *width = BigEndian32(head + 16);
  *height = BigEndian32(head + 20);
  return true;
}

bool DecodePngFile(const std::string& hostPath, Image& out,
                   std::string* refusal, KeptPart keep) {
  const File f = OpenPicture(hostPath);
  if (!f) return false;
  uint8_t head[kHeadBytes];
  const size_t n = std::fread(head, 1, sizeof head, f.get());
  if (n < 8 || png_sig_cmp(head, 0, 8) != 0 ||
      Refused(HeadRefusal(head, n), refusal) ||
      std::fseek(f.get(), 0, SEEK_SET) != 0)
    return false;
  // libpng reads the file through stdio as it decodes.
  Feed feed;
  feed.file = f.get();
  return Decode(out, keep, feed);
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
