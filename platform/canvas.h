// Images and the software canvas every draw goes to.
#pragma once

#include <cstdint>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// Leaves new elements uninitialised: a decoded picture writes every pixel,
// so zero-filling megabytes first would only cost time and page faults.
template <typename T>
struct UninitAllocator : std::allocator<T> {
  template <typename U>
  struct rebind {
    using other = UninitAllocator<U>;
  };
  UninitAllocator() = default;
  template <typename U>
  UninitAllocator(const UninitAllocator<U>&) noexcept {}
  template <typename U>
  void construct(U* p) noexcept {
    ::new (static_cast<void*>(p)) U;
  }
  template <typename U, typename... A>
  void construct(U* p, A&&... a) {
    ::new (static_cast<void*>(p)) U(std::forward<A>(a)...);
  }
};
using PixelVector = std::vector<uint32_t, UninitAllocator<uint32_t>>;

// Pixels are 0xAARRGGBB. A decoded image keeps its alpha; pictures without
// alpha get alpha 0 on pure black (the mask colour) and 255 elsewhere.
struct Image {
  int width = 0;  // the picture's size
  int height = 0;
  // The pixels kept: the picture's top-left keptWidth x keptHeight, rows
  // keptWidth apart. A picture keeps only what can be drawn of it; any
  // pixel beyond them draws as a transparent one.
  int keptWidth = 0;
  int keptHeight = 0;
  PixelVector pixels;
  bool smooth = false;  // bilinear when stretched or turned
  // Frames: cells of the grid, row by row; a whole picture has one frame.
  int cellW = 0;
  int cellH = 0;
  struct Cell {
    int x, y;
  };
  std::vector<Cell> frames;

  // Where each frame draws (alpha >= 128), worked out once at loading so
  // drawing skips the transparent parts. Indices are cell-local.
  struct Span {
    int begin = 0, end = 0;  // first and one past the last drawn pixel
    bool solid = false;      // every pixel in between is drawn
  };
  struct Run {
    int x, length;
  };
  std::vector<Span> rowSpans;  // frame f, row y: [f * cellH + y]
  std::vector<Span> colSpans;  // frame f, column x: [f * cellW + x]
  std::vector<Run> runs;       // drawn runs of every frame row, in order
  std::vector<int> runsBegin;  // frame f, row y: runs from [f * cellH + y]
  bool drawnOpaque = false;    // every drawn pixel has alpha 255
  void ComputeSpans();         // also drops the forms below

  // Frames as drawn, stretched or turned (small ones also as they are),
  // made on their first draw and kept with the image: the board draws the
  // same few sizes over and over, and a kept form is a plain run copy.
  struct Form {
    int w = 0, h = 0;        // the stretch drawn
    int boxW = 0, boxH = 0;  // the turned box
    int next = -1;           // next form of the same frame and turn
    bool solid = false;      // every box row is one drawn run
    struct RowRun {
      int y, x, length;
    };
    std::vector<uint32_t> pixels;  // boxW x boxH; drawn opaque, else 0
    std::vector<RowRun> runs;      // drawn runs of the box, row by row
    std::vector<int> runsBegin;    // box row y: runs from [y]; boxH + 1
  };
  std::vector<Form> forms;
  std::vector<int> formHead;  // frame f, quarter turn q: [f * 4 + q], or -1
  size_t formPixels = 0;      // pixels held by the forms
  void DropForms();
};

// Canvas pixels are opaque: 0xFFRRGGBB; black is 0xFF000000.
// Row y starts at pixels()[y * stride()]; the stride may exceed the width
// (rows of exactly 4 KiB make column-wise drawing thrash the caches).
class Canvas {
 public:
  void Resize(int width, int height);  // clears to black
  int width() const { return width_; }
  int height() const { return height_; }
  int stride() const { return stride_; }
  uint32_t Pixel(int x, int y) const;  // 0 outside
  void SetPixel(int x, int y, uint32_t argb);
  void Fill(uint32_t argb);
  uint32_t* Row(int y) {
    return pixels_.data() + static_cast<size_t>(y) * stride_;
  }
  const uint32_t* Row(int y) const {
    return pixels_.data() + static_cast<size_t>(y) * stride_;
  }
  // The raw buffer, rows stride() apart.
  const std::vector<uint32_t>& pixels() const { return pixels_; }
  std::vector<uint32_t>& pixels() { return pixels_; }
  // width() x height() pixels, row after row without padding.
  std::vector<uint32_t> PackedPixels() const;
  void CopyFrom(const Canvas& other);  // reuses this canvas's buffer

 private:
  int width_ = 0;
  int height_ = 0;
  int stride_ = 0;
  std::vector<uint32_t> pixels_;
};

// Pictures beyond these are refused before anything is set aside for them.
// The largest the game uses is 2000x2000; the area bounds the memory (64 MiB
// at most), the side only guards row buffers, so strips may be long.
constexpr uint32_t kMaxPictureSide = 8192;
constexpr uint64_t kMaxPicturePixels = uint64_t{1} << 24;

// The top-left part of a picture that a decode keeps, at most the whole.
struct KeptPart {
  uint32_t width = UINT32_MAX;
  uint32_t height = UINT32_MAX;
};

// PNG through libpng: every colour type, no gamma change. False for a
// missing, broken or refused picture; a refused one also gets the reason
// in `refusal` when asked for. Only the kept part's rows are decoded, and
// nothing of the stream after the last of them is read: what the picture
// holds further on, even broken data, costs nothing.
bool DecodePng(const std::vector<uint8_t>& bytes, Image& out,
               std::string* refusal = nullptr, KeptPart keep = {});
bool DecodePngFile(const std::string& hostPath, Image& out,
                   std::string* refusal = nullptr, KeptPart keep = {});
// The size a PNG file's header declares (and the file's own length in
// bytes, when asked for); false when it has no such header, which makes it
// no picture at all.
bool ReadPngSize(const std::string& hostPath, uint32_t* width, uint32_t* height,
                 size_t* fileBytes = nullptr);
// No other chunk than the pixels may ask libpng for more than this.
constexpr size_t kMaxPngChunkBytes = size_t{1} << 20;
// Writes RGBA; returns false on any failure.
bool WritePngFile(const std::string& hostPath, int width, int height,
                  const std::vector<uint32_t>& argb);

}  // namespace platform
