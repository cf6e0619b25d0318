// A frame shown on a screen of another size: scaled to fit with its aspect
// kept, centred between black bars, and the pointer mapped between the two.
// The geometry and the mapping are those SDL's renderer logical size gives,
// to the pixel, so clicks land where they always have.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

struct Letterbox {
  int x = 0, y = 0, w = 0, h = 0;  // the frame's place on the screen
  float scale = 1;                 // screen pixels per frame pixel
};

struct PixelPoint {
  int x = 0, y = 0;
};

Letterbox FitFrame(int frameW, int frameH, int screenW, int screenH);
// Over the bars the result lies outside the frame; see ClampToFrame.
PixelPoint ScreenToFrame(const Letterbox& box, int x, int y);
PixelPoint FrameToScreen(const Letterbox& box, int x, int y);
// A point outside the frame (the pointer over the bars) moved to the
// frame's nearest edge pixel: the frame has no pixels there.
PixelPoint ClampToFrame(PixelPoint at, int frameW, int frameH);

// Scales frames into a screen buffer of 32-bit 0x..RRGGBB pixels. Each
// screen pixel takes the frame pixels it covers by their share of it: on a
// larger screen a frame pixel keeps its size to within one screen pixel and
// only the edges between pixels are blended; on a smaller one each screen
// pixel is the mean of the frame area it covers. Only the screen rows whose
// frame rows changed since the last frame are written; the bars are drawn
// on the first frame after Fit or Redraw.
class FrameScaler {
 public:
  // Screen rows [y, y + count) written by a Scale.
  struct Band {
    int y, count;
  };

  void Fit(int frameW, int frameH, int screenW, int screenH);
  // The next Scale writes the whole screen again.
  void Redraw() { whole_ = true; }
  const Letterbox& box() const { return box_; }
  // frame: rows frameStride pixels apart; screen: rows screenPitch pixels
  // apart, as large as the screen given to Fit.
  const std::vector<Band>& Scale(const uint32_t* frame, int frameStride,
                                 uint32_t* screen, int screenPitch);

 private:
  // A screen column or row: the frame's pixel `from` blended with the next
  // one (`next`, the same at the frame's edge) by weight / 256.
  struct Tap {
    int from, next;
    uint32_t weight;
  };
  // Along an axis the screen is larger on (or as large), a Tap for each
  // screen pixel. Along one it is smaller on, each screen pixel takes
  // `spread` frame pixels, from[] by shares[] / 65536: the parts of it each
  // covers, padded with shares of 0 to the same count for every pixel.
  struct Axis {
    std::vector<Tap> taps;
    int spread = 0;
    std::vector<int> from;
    std::vector<uint32_t> shares;
    bool shrunk() const { return spread > 0; }
  };
  static Axis Filter(int screenSize, int frameSize);
  static std::vector<Tap> Taps(int screenSize, int frameSize);
  static void Areas(int screenSize, int frameSize, Axis& axis);
  void ScaleRow(const uint32_t* in, uint32_t* out) const;
  void ShrinkRow(const uint32_t* in, uint32_t* out) const;
  // Screen row y (of the box) from the rows of wide_ it takes.
  bool RowChanged(int y) const;
  void MakeRow(int y, uint32_t* out) const;

  Letterbox box_;
  int frameW_ = 0, frameH_ = 0, screenW_ = 0, screenH_ = 0;
  bool whole_ = true;
  Axis cols_, rows_;
  std::vector<uint16_t> colWeights_;  // cols_' weights, four lanes each
  // Shrinking: each four columns' shares, a lane for each channel, as 16
  // high bytes, then 16 low ones.
  std::vector<uint16_t> colShares_;
  std::vector<uint32_t> last_;    // the frame last scaled, packed
  std::vector<uint32_t> wide_;    // each frame row scaled across, box_.w long
  std::vector<uint8_t> changed_;  // frame rows changed in this Scale
  std::vector<Band> bands_;
};

}  // namespace platform
