// Images and the software canvas every draw goes to.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Pixels are 0xAARRGGBB. A decoded image keeps its alpha; pictures without
// alpha get alpha 0 on pure black (the mask colour) and 255 elsewhere.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
  bool smooth = false;  // bilinear when stretched or turned
  // Frames: cells of the grid, row by row; a whole picture has one frame.
  int cellW = 0;
  int cellH = 0;
  struct Cell {
    int x, y;
  };
  std::vector<Cell> frames;
  // Per frame: 1 when every pixel of the cell is drawn (rows copy whole).
  std::vector<uint8_t> frameOpaque;
};

// Canvas pixels are opaque: 0xFFRRGGBB; black is 0xFF000000.
class Canvas {
 public:
  void Resize(int width, int height);  // clears to black
  int width() const { return width_; }
  int height() const { return height_; }
  uint32_t Pixel(int x, int y) const;  // 0 outside
  void SetPixel(int x, int y, uint32_t argb);
  const std::vector<uint32_t>& pixels() const { return pixels_; }
  std::vector<uint32_t>& pixels() { return pixels_; }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<uint32_t> pixels_;
};

// PNG through libpng: every colour type, no gamma change.
bool DecodePng(const std::vector<uint8_t>& bytes, Image& out);
bool DecodePngFile(const std::string& hostPath, Image& out);
// Writes RGBA; returns false on any failure.
bool WritePngFile(const std::string& hostPath, int width, int height,
                  const std::vector<uint32_t>& argb);

}  // namespace platform
