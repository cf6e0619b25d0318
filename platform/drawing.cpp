// Drawing on the canvas: picture frames (stretched and turned), text in
// the built-in font, and lines.
#include <algorithm>
#include <cstring>

#include "platform/font.h"
#include "platform/platform.h"

namespace platform {

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;

// A pixel is drawn when its alpha is at least one half (the top bit).
inline uint32_t Blend(uint32_t src, uint32_t dst) {
  const uint32_t m = static_cast<uint32_t>(static_cast<int32_t>(src) >> 31);
  return ((src | 0xFF000000u) & m) | (dst & ~m);
}

// out[k] = (offset + ((2 (start + k) + 1) size) div (2 n)) * scale: the
// source pixel nearest the centre of pixel start + k of n, stepped without
// a division per entry.
void FillSampleTable(int* out, int count, int64_t start, int size, int n,
                     int offset, int scale) {
  const int64_t den = 2 * static_cast<int64_t>(n);
  const int64_t num0 = (2 * start + 1) * size;
  int64_t q = num0 / den, r = num0 % den;
  const int64_t stepQ = (2 * static_cast<int64_t>(size)) / den;
  const int64_t stepR = (2 * static_cast<int64_t>(size)) % den;
  for (int k = 0; k < count; ++k) {
    out[k] = (offset + static_cast<int>(q)) * scale;
    q += stepQ;
    r += stepR;
    if (r >= den) {
      ++q;
      r -= den;
    }
  }
}

}  // namespace

void Platform::ClearFrame() {
  if (drawPixels_) canvas_.Fill(0xFF000000u);
}

void Platform::SetDrawRotation(int degrees) { rotation_ = degrees; }

void Platform::DrawImageFrame(int image, int x, int y, int frame) {
  const Image* img = ImageOf(image);
  if (!img) return;
  DrawImageFrameStretched(image, x, y, img->cellW, img->cellH, frame);
}

namespace {

// The turned picture's box on a target: top-left (bx0, by0), size bw x bh,
// in 64 bits against overflow.
struct Box {
  int64_t bx0, by0, bw, bh;
};

Box TurnedBox(int quarter, int x, int y, int w, int h) {
  const int64_t px = x, py = y;
  switch (quarter) {
    case 0: return {px, py, w, h};
    case 1: return {px - h, py, h, w};
    case 2: return {px - w, py - h, w, h};
    default: return {px, py - w, h, w};
  }
}

// A pixel buffer of W x H, rows S apart, that a frame is drawn on.
struct Target {
  uint32_t* dst;
  size_t S;
  int W, H;
};

// Draws frame f (a frame with a cell) turned by `quarter` quarter turns
// about (x, y) and stretched to w x h, clipped to the target. Every pixel
// depends only on its place in the turned box, never on where the box lies.
void RenderFrame(const Image& img, size_t f, int quarter, int x, int y, int w,
                 int h, const Target& t, std::vector<int>& scratchCols,
                 std::vector<int>& scratchRows, std::vector<int>& scratchK) {
  const int cw = img.cellW, ch = img.cellH;
  const Image::Cell cell = img.frames[f];
  const Box box = TurnedBox(quarter, x, y, w, h);
  const int64_t px = x, py = y;
  const int X0 = static_cast<int>(std::max<int64_t>(box.bx0, 0));
  const int Y0 = static_cast<int>(std::max<int64_t>(box.by0, 0));
  const int X1 = static_cast<int>(std::min<int64_t>(box.bx0 + box.bw, t.W));
  const int Y1 = static_cast<int>(std::min<int64_t>(box.by0 + box.bh, t.H));
  if (X0 >= X1 || Y0 >= Y1) return;
  uint32_t* dst = t.dst;
  const size_t S = t.S;

  // Local picture coordinates (i across, j down, before turning) of a
  // canvas pixel (X, Y):
  //   0: i = X - x,     j = Y - y
  //  90: i = Y - y,     j = x - 1 - X
  // 180: i = x - 1 - X, j = y - 1 - Y
  // 270: i = y - 1 - Y, j = X - x
  // Visible local ranges, so the sample tables stay small.
  int64_t i0, i1, j0, j1;  // inclusive
  // clang-format off
  switch (quarter) {
    case 0: i0 = X0 - px; i1 = X1 - 1 - px; j0 = Y0 - py; j1 = Y1 - 1 - py; break;
    case 1: i0 = Y0 - py; i1 = Y1 - 1 - py; j0 = px - X1; j1 = px - 1 - X0; break;
    case 2: i0 = px - X1; i1 = px - 1 - X0; j0 = py - Y1; j1 = py - 1 - Y0; break;
    default: i0 = py - Y1; i1 = py - 1 - Y0; j0 = X0 - px; j1 = X1 - 1 - px; break;
  }
  // clang-format on
  const int ni = static_cast<int>(i1 - i0 + 1),
            nj = static_cast<int>(j1 - j0 + 1);
  const bool stretched = (w != cw || h != ch);
  const uint32_t* src = img.pixels.data();
  const int iw = img.keptWidth;

  if (img.smooth && stretched) {
    // Bilinear, clamped to the cell, colour weighted by alpha so masked
    // borders do not darken; the result is drawn when alpha >= one half.
    auto coord = [](int64_t k, int size, int n) {
      // centre of pixel k in source units, 16.16 fixed point, minus half
      int64_t f =
          ((2 * k + 1) * static_cast<int64_t>(size) << 16) / (2 * n) - 32768;
      const int64_t maxF = static_cast<int64_t>(size - 1) << 16;
      if (f < 0) f = 0;
      if (f > maxF) f = maxF;
      return f;
    };
    // A pixel of the cell outside the kept ones is a transparent one.
    const bool kept =
        cell.x + cw <= img.keptWidth && cell.y + ch <= img.keptHeight;
    auto at = [&](int sx, int sy) -> uint32_t {
      const int ax = cell.x + sx, ay = cell.y + sy;
      if (!kept && (ax >= img.keptWidth || ay >= img.keptHeight)) return 0;
      return src[static_cast<size_t>(ay) * iw + ax];
    };
    for (int Y = Y0; Y < Y1; ++Y) {
      for (int X = X0; X < X1; ++X) {
        int64_t i, j;
        // clang-format off
        switch (quarter) {
          case 0: i = X - px; j = Y - py; break;
          case 1: i = Y - py; j = px - 1 - X; break;
          case 2: i = px - 1 - X; j = py - 1 - Y; break;
          default: i = py - 1 - Y; j = X - px; break;
        }
        // clang-format on
        const int64_t fx = coord(i, cw, w), fy = coord(j, ch, h);
        const int sx0 = static_cast<int>(fx >> 16),
                  sy0 = static_cast<int>(fy >> 16);
        const int sx1 = std::min(sx0 + 1, cw - 1),
                  sy1 = std::min(sy0 + 1, ch - 1);
        const uint32_t wx = static_cast<uint32_t>((fx >> 8) & 255);
        const uint32_t wy = static_cast<uint32_t>((fy >> 8) & 255);
        const uint32_t p[4] = {at(sx0, sy0), at(sx1, sy0), at(sx0, sy1),
                               at(sx1, sy1)};
        const uint32_t wt[4] = {(256 - wx) * (256 - wy), wx * (256 - wy),
                                (256 - wx) * wy, wx * wy};
        uint64_t a = 0, r = 0, g = 0, b = 0;
        for (int k = 0; k < 4; ++k) {
          const uint64_t pa = (p[k] >> 24) * static_cast<uint64_t>(wt[k]);
          a += pa;
          r += pa * ((p[k] >> 16) & 255);
          g += pa * ((p[k] >> 8) & 255);
          b += pa * (p[k] & 255);
        }
        // a is alpha * 65536
        if (a < (128u << 16)) continue;
        const uint32_t out = 0xFF000000u |
                             static_cast<uint32_t>((r + a / 2) / a) << 16 |
                             static_cast<uint32_t>((g + a / 2) / a) << 8 |
                             static_cast<uint32_t>((b + a / 2) / a);
        dst[static_cast<size_t>(Y) * S + X] = out;
      }
    }
    return;
  }

  // Nearest. Local source column of each visible i and row of each
  // visible j, then per canvas row the source line it reads (a row of the
  // cell for 0 and 180, a column for 90 and 270) and, along the canvas row,
  // the index into that line of each pixel.
  scratchCols.resize(static_cast<size_t>(ni));
  scratchRows.resize(static_cast<size_t>(nj));
  int* lc = scratchCols.data();
  int* lr = scratchRows.data();
  FillSampleTable(lc, ni, i0, cw, w, 0, 1);
  FillSampleTable(lr, nj, j0, ch, h, 0, 1);
  const int n = X1 - X0;
  const uint32_t* cellBase = src + static_cast<size_t>(cell.y) * iw + cell.x;

  if (quarter == 0 && !stretched) {
    // Straight copy of the drawn runs of each row.
    const int64_t visLo = i0, visHi = i1 + 1;  // local columns on the canvas
    for (int Y = Y0; Y < Y1; ++Y) {
      const int sy = lr[Y - Y0];
      const uint32_t* s = cellBase + static_cast<size_t>(sy) * iw;
      uint32_t* d = dst + static_cast<size_t>(Y) * S + X0;  // column visLo
      const size_t line = f * ch + sy;
      for (int r = img.runsBegin[line]; r < img.runsBegin[line + 1]; ++r) {
        const Image::Run run = img.runs[static_cast<size_t>(r)];
        const int a = static_cast<int>(std::max<int64_t>(run.x, visLo));
        const int b =
            static_cast<int>(std::min<int64_t>(run.x + run.length, visHi));
        if (a >= b) continue;
        uint32_t* to = d + (a - visLo);
        if (img.drawnOpaque) {
          std::memcpy(to, s + a, static_cast<size_t>(b - a) * 4);
        } else {
          for (int x = a; x < b; ++x) *to++ = s[x] | 0xFF000000u;
        }
      }
    }
    return;
  }

  // kt[k]: index along the source line of canvas pixel X0 + k.
  const bool alongRows = quarter == 0 || quarter == 2;
  int* kt;
  if (quarter == 0) {
    kt = lc;
  } else if (quarter == 3) {
    kt = lr;
  } else {
    scratchK.resize(static_cast<size_t>(n));
    kt = scratchK.data();
    const int* from = quarter == 1 ? lr : lc;
    for (int k = 0; k < n; ++k) kt[k] = from[n - 1 - k];
  }
  const bool increasing = quarter == 0 || quarter == 3;
  const size_t step = alongRows ? 1 : static_cast<size_t>(iw);
  for (int Y = Y0; Y < Y1; ++Y) {
    int line;
    switch (quarter) {
      case 0: line = lr[Y - Y0]; break;
      case 1: line = lc[Y - Y0]; break;
      case 2: line = lr[Y1 - 1 - Y]; break;
      default: line = lc[Y1 - 1 - Y]; break;
    }
    const Image::Span span =
        alongRows ? img.rowSpans[f * ch + line] : img.colSpans[f * cw + line];
    if (span.begin >= span.end) continue;
    // The canvas pixels whose source index lies in the span.
    int kLo = 0, kHi = n;
    if (increasing) {
      while (kLo < kHi && kt[kLo] < span.begin) ++kLo;
      while (kHi > kLo && kt[kHi - 1] >= span.end) --kHi;
    } else {
      while (kLo < kHi && kt[kLo] >= span.end) ++kLo;
      while (kHi > kLo && kt[kHi - 1] < span.begin) --kHi;
    }
    const uint32_t* s =
        alongRows ? cellBase + static_cast<size_t>(line) * iw : cellBase + line;
    uint32_t* d = dst + static_cast<size_t>(Y) * S + X0;
    if (span.solid) {
      for (int k = kLo; k < kHi; ++k) d[k] = s[kt[k] * step] | 0xFF000000u;
    } else {
      for (int k = kLo; k < kHi; ++k) d[k] = Blend(s[kt[k] * step], d[k]);
    }
  }
}

// Short copies without a call into the library (most runs are a few
// dozen pixels, many of the hex grid's one or two): blocks of four, the
// last one overlapping the one before rather than a pixel at a time.
inline void CopyPixels(uint32_t* d, const uint32_t* s, int n) {
  if (n >= 4) {
    for (int k = 0; k + 4 < n; k += 4) std::memcpy(d + k, s + k, 16);
    std::memcpy(d + n - 4, s + n - 4, 16);
  } else if (n >= 2) {
    std::memcpy(d, s, 8);
    std::memcpy(d + n - 2, s + n - 2, 8);
  } else if (n == 1) {
    *d = *s;
  }
}

// Forms larger than this are not kept (a rare big stretch would cost more
// to make whole than to draw clipped); past the budget an image's forms
// are all dropped and made again as they are drawn.
constexpr int64_t kFormMaxPixels = 1 << 16;
constexpr size_t kFormBudgetPixels = size_t{1} << 20;
// A frame drawn as it is keeps a form only when small, where the work per
// draw outweighs the copying (the palettes show big frames as they are).
constexpr int64_t kPlainFormMaxPixels = 1 << 12;

// The kept form of frame f at this turn and stretch, made on first use.
const Image::Form& FormOf(Image& img, size_t f, int quarter, int w, int h,
                          const Box& box, std::vector<int>& scratchCols,
                          std::vector<int>& scratchRows,
                          std::vector<int>& scratchK) {
  const size_t key = f * 4 + static_cast<size_t>(quarter);
  if (img.formHead.size() != img.frames.size() * 4)
    img.formHead.assign(img.frames.size() * 4, -1);
  for (int k = img.formHead[key]; k >= 0;) {
    const Image::Form& fm = img.forms[static_cast<size_t>(k)];
    if (fm.w == w && fm.h == h) return fm;
    k = fm.next;
  }

  const int bw = static_cast<int>(box.bw), bh = static_cast<int>(box.bh);
  const size_t area = static_cast<size_t>(bw) * static_cast<size_t>(bh);
  if (img.formPixels + area > kFormBudgetPixels) {
    img.DropForms();
    img.formHead.assign(img.frames.size() * 4, -1);
  }
  Image::Form fm;
  fm.w = w;
  fm.h = h;
  fm.boxW = bw;
  fm.boxH = bh;
  fm.pixels.assign(area, 0);  // alpha 0: not drawn; drawn pixels are opaque
  // The pivot that puts the turned box at (0, 0).
  const int pivotX = quarter == 1 ? h : quarter == 2 ? w : 0;
  const int pivotY = quarter == 2 ? h : quarter == 3 ? w : 0;
  RenderFrame(img, f, quarter, pivotX, pivotY, w, h,
              Target{fm.pixels.data(), static_cast<size_t>(bw), bw, bh},
              scratchCols, scratchRows, scratchK);
  fm.runsBegin.resize(static_cast<size_t>(bh) + 1);
  for (int y = 0; y < bh; ++y) {
    fm.runsBegin[static_cast<size_t>(y)] = static_cast<int>(fm.runs.size());
    const uint32_t* row = fm.pixels.data() + static_cast<size_t>(y) * bw;
    for (int x = 0; x < bw;) {
      if (!(row[x] >> 31)) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < bw && (row[x] >> 31)) ++x;
      fm.runs.push_back(Image::Form::RowRun{y, start, x - start});
    }
  }
  fm.runsBegin[static_cast<size_t>(bh)] = static_cast<int>(fm.runs.size());
  fm.runs.shrink_to_fit();
  fm.solid = fm.runs.size() == static_cast<size_t>(bh) &&
             std::all_of(
                 fm.runs.begin(), fm.runs.end(),
                 [bw](const Image::Form::RowRun& r) { return r.length == bw; });
  fm.next = img.formHead[key];
  img.formHead[key] = static_cast<int>(img.forms.size());
  img.formPixels += area;
  img.forms.push_back(std::move(fm));
  return img.forms.back();
}

// Copies the drawn runs of a form whose box lies at (bx0, by0), within the
// visible part X0..X1, Y0..Y1 of the canvas. Only stores: reading the
// canvas as well would wait on memory for every row.
void BlitForm(const Image::Form& fm, const Box& box, int X0, int Y0, int X1,
              int Y1, uint32_t* dst, size_t S) {
  const int lo = static_cast<int>(X0 - box.bx0);
  const int hi = static_cast<int>(X1 - box.bx0);
  const int by0 = static_cast<int>(Y0 - box.by0), rows = Y1 - Y0;
  const size_t boxW = static_cast<size_t>(fm.boxW);
  const uint32_t* s = fm.pixels.data() + static_cast<size_t>(by0) * boxW;
  uint32_t* d = dst + static_cast<size_t>(Y0) * S + X0;  // box column lo
  if (fm.solid) {
    for (int y = 0; y < rows; ++y, s += boxW, d += S)
      CopyPixels(d, s + lo, hi - lo);
    return;
  }
  // The runs of the visible rows, in one sweep; (s, d) stand for box row
  // by0, column lo.
  const Image::Form::RowRun* run = fm.runs.data() + fm.runsBegin[by0];
  const Image::Form::RowRun* end = fm.runs.data() + fm.runsBegin[by0 + rows];
  if (lo == 0 && hi == fm.boxW) {
    for (; run < end; ++run) {
      const size_t y = static_cast<size_t>(run->y - by0);
      CopyPixels(d + y * S + run->x, s + y * boxW + run->x, run->length);
    }
    return;
  }
  for (; run < end; ++run) {
    const int a = std::max(run->x, lo);
    const int b = std::min(run->x + run->length, hi);
    const size_t y = static_cast<size_t>(run->y - by0);
    if (a < b) CopyPixels(d + y * S + (a - lo), s + y * boxW + a, b - a);
  }
}

}  // namespace

void Platform::DrawImageFrameStretched(int image, int x, int y, int w, int h,
                                       int frame) {
  if (image < 1 || static_cast<size_t>(image) > images_.size()) return;
  Image* imgp = images_[static_cast<size_t>(image) - 1].get();
  if (!imgp || w <= 0 || h <= 0) return;
  Image& img = *imgp;
  if (frame < 0 || static_cast<size_t>(frame) >= img.frames.size()) return;
  if (img.cellW <= 0 || img.cellH <= 0) return;
  const size_t f = static_cast<size_t>(frame);
  if (img.frames[f].x < 0) return;

  // Angles other than quarter turns are taken as the nearest quarter turn.
  int deg = rotation_ % 360;
  if (deg < 0) deg += 360;
  const int quarter = ((deg + 45) / 90) % 4;

  const Box box = TurnedBox(quarter, x, y, w, h);
  const int W = canvas_.width(), H = canvas_.height();
  const int X0 = static_cast<int>(std::max<int64_t>(box.bx0, 0));
  const int Y0 = static_cast<int>(std::max<int64_t>(box.by0, 0));
  const int X1 = static_cast<int>(std::min<int64_t>(box.bx0 + box.bw, W));
  const int Y1 = static_cast<int>(std::min<int64_t>(box.by0 + box.bh, H));
  if (X0 >= X1 || Y0 >= Y1 || !drawPixels_) return;
  uint32_t* dst = canvas_.pixels().data();
  const size_t S = static_cast<size_t>(canvas_.stride());

  // A stretched or turned frame is drawn from its kept form, and so is a
  // small one as it is; a big frame as it is copies the image's own runs.
  const bool plain = quarter == 0 && w == img.cellW && h == img.cellH;
  if (box.bw * box.bh <= (plain ? kPlainFormMaxPixels : kFormMaxPixels)) {
    const Image::Form& fm = FormOf(img, f, quarter, w, h, box, scratchCols_,
                                   scratchRows_, scratchK_);
    BlitForm(fm, box, X0, Y0, X1, Y1, dst, S);
    return;
  }
  RenderFrame(img, f, quarter, x, y, w, h, Target{dst, S, W, H}, scratchCols_,
              scratchRows_, scratchK_);
}

void Platform::DrawTextAt(std::string_view text, int x, int y) {
  OnTextDrawn(text, x, y);
  if (!drawPixels_) return;
  const int W = canvas_.width(), H = canvas_.height();
  uint32_t* dst = canvas_.pixels().data();
  const size_t S = static_cast<size_t>(canvas_.stride());
  // Characters outside 32..127 are left out and take no place: the drawn
  // characters stand 8 pixels apart.
  int64_t cx = x;
  for (const char c : text) {
    const uint8_t* glyph = GlyphRows(static_cast<unsigned char>(c));
    if (!glyph) continue;
    if (cx >= W) break;
    if (cx + 8 > 0) {
      for (int r = 0; r < 16; ++r) {
        const int64_t yy = static_cast<int64_t>(y) + r;
        if (yy < 0 || yy >= H) continue;
        const uint8_t bits = glyph[r];
        if (!bits) continue;
        uint32_t* row = dst + static_cast<size_t>(yy) * S;
        for (int b = 0; b < 8; ++b) {
          const int64_t xx = cx + b;
          if ((bits & (0x80 >> b)) && xx >= 0 && xx < W) row[xx] = kWhite;
        }
      }
    }
    cx += 8;
  }
}

void Platform::DrawLineSegment(int x1, int y1, int x2, int y2, int /*width*/) {
  // Always one pixel wide. The pixel of step t along the major axis lies at
  // the rounded minor offset (2 t d + D) div 2D, which is the Bresenham line
  // with both end pixels; only the steps that fall on the canvas are taken.
  const int W = canvas_.width(), H = canvas_.height();
  const int64_t dx = static_cast<int64_t>(x2) - x1;
  const int64_t dy = static_cast<int64_t>(y2) - y1;
  const int64_t adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
  const bool xMajor = adx >= ady;
  const int64_t D = xMajor ? adx : ady, d = xMajor ? ady : adx;
  const int64_t sMaj = (xMajor ? dx : dy) < 0 ? -1 : 1;
  const int64_t sMin = (xMajor ? dy : dx) < 0 ? -1 : 1;
  const int64_t maj0 = xMajor ? x1 : y1, min0 = xMajor ? y1 : x1;
  const int64_t majLimit = xMajor ? W : H;
  // Steps t in [0, D] whose major coordinate lies in [0, majLimit - 1].
  int64_t tLo, tHi;
  if (sMaj > 0) {
    tLo = -maj0;
    tHi = majLimit - 1 - maj0;
  } else {
    tLo = maj0 - (majLimit - 1);
    tHi = maj0;
  }
  tLo = std::max<int64_t>(tLo, 0);
  tHi = std::min<int64_t>(tHi, D);
  if (!drawPixels_) return;
  uint32_t* dst = canvas_.pixels().data();
  const size_t S = static_cast<size_t>(canvas_.stride());
  for (int64_t t = tLo; t <= tHi; ++t) {
    const int64_t off =
        D == 0 ? 0
               : static_cast<int64_t>((static_cast<__int128>(2 * t) * d + D) /
                                      (2 * static_cast<__int128>(D)));
    const int64_t maj = maj0 + sMaj * t, mnr = min0 + sMin * off;
    const int64_t X = xMajor ? maj : mnr, Y = xMajor ? mnr : maj;
    if (X >= 0 && X < W && Y >= 0 && Y < H)
      dst[static_cast<size_t>(Y) * S + static_cast<size_t>(X)] = kWhite;
  }
}

}  // namespace platform
