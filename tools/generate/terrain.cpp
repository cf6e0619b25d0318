/*
 * Procedurally paints 80x64 hexagonal terrain tiles and 55x55 transparent ground overlays, then
 * packs them into two sprite sheets. HexTileSheet lays 96 tiles in a 12-column grid, and
 * GroundSheet lays 100 overlays in a 10x10 grid. MakeTile picks a painter by frame number: a blank
 * outline, two highlight outlines, 45 edge-to-edge line tiles (road, river and wall families of 15
 * edge pairs each), four bridges, the named terrains, and scatter tiles as the fallback. Painted
 * tiles end with HexMask. Every painter draws from fixed seeds, so the same frame always produces
 * the same pixels. TileColour then reads a sheet back to give one average colour per frame.
 */
#include "tools/generate/terrain.h"

#include <cmath>
#include <functional>
#include <map>
#include <vector>

#include "tools/generate/rng.h"

namespace gen {

// Maps an unordered pair of distinct edges 0..5 to 0..14, counting pairs in the same order as the
// decoding loop in MakeTile. For example (0,1)->0, (0,5)->4, (1,2)->5, (2,5)->11 and (4,5)->14;
// argument order does not matter. Equal edges or edges outside 0..5 fall through to -1.
int EdgePairIndex(int a, int b) {
  if (a > b) std::swap(a, b);
  int index = 0;
  for (int i = 0; i < 6; ++i)
    for (int j = i + 1; j < 6; ++j) {
      if (i == a && j == b) return index;
      ++index;
    }
  return -1;
}

// Edges run clockwise from the top: 0 top, 1 upper right, 2 lower right, 3 bottom, 4 lower left, 5
// upper left, matching kEdgeMid. Odd columns sit half a hex lower, so a sideways step from an odd
// column keeps or raises the row. For example, column 2 (even), row 5, edge 1 gives (3,4), while
// column 3 (odd), row 5, edge 1 gives (4,5).
void Neighbour(int c, int r, int e, int& nc, int& nr) {
  const bool odd = (c % 2) != 0;
  // clang-format off
  switch (e) {
    case 0: nc = c; nr = r - 1; return;
    case 3: nc = c; nr = r + 1; return;
    case 1: nc = c + 1; nr = odd ? r : r - 1; return;
    case 2: nc = c + 1; nr = odd ? r + 1 : r; return;
    case 4: nc = c - 1; nr = odd ? r + 1 : r; return;
    // Edge 5 and any other value land here.
    default: nc = c - 1; nr = odd ? r : r - 1; return;
  }
  // clang-format on
}

namespace {

// The hexagon spans the whole 80x64 cell, with vertices (16,0), (64,0), (80,32), (64,64), (16,64)
// and (0,32).
constexpr int kTW = 80, kTH = 64;
const Pt kCentre{40, 32};
// Midpoints of the six sides, indexed by the edge numbers used in Neighbour. EdgeCurve pushes them
// outward from kCentre.
const Pt kEdgeMid[6] = {{40, 0},  {72, 16}, {72, 48},
                        {40, 64}, {8, 48},  {8, 16}};

// ---- colours
const Argb kGrass = Rgb(98, 138, 62);
const Argb kGrassDark = Rgb(78, 116, 48);
const Argb kRoadTop = Rgb(186, 160, 112);
const Argb kRoadEdge = Rgb(112, 90, 58);
const Argb kWater = Rgb(64, 124, 190);
const Argb kWaterLight = Rgb(120, 172, 222);
const Argb kBank = Rgb(70, 84, 50);
const Argb kStone = Rgb(176, 170, 158);
const Argb kStoneDark = Rgb(92, 88, 80);

// Returns the signed distance from (x,y) to the nearest hexagon side: positive inside, negative
// outside. The slanted sides have normals (2,±1), so dividing by √5 turns the line values into
// pixel distances. At the centre (40,32) the top and bottom give 32 and the slants about 35.8, so
// the result is 32. At the pixel centre (8.5,6.5) the upper-left side gives (17+6.5-32)/√5 ≈ -3.8,
// which is outside.
double HexInset(double x, double y) {
  const double s5 = std::sqrt(5.0);
  double d = std::min(y, 64 - y);
  d = std::min(d, (2 * x + y - 32) / s5);
  d = std::min(d, (2 * x - y + 32) / s5);
  d = std::min(d, (128 - 2 * x + y) / s5);
  d = std::min(d, (192 - 2 * x - y) / s5);
  return d;
}

// Clears everything outside the hexagon, leaving a thin transparent rim
// so the board (or the hex grid) shows as a line between tiles.
void HexMask(Raster& t, double rim = 1.8) {
  // Pixel centres (x+0.5) are tested, so the rim is symmetric about the true outline.
  for (int y = 0; y < kTH; ++y)
    for (int x = 0; x < kTW; ++x)
      if (HexInset(x + 0.5, y + 0.5) < rim) t.Set(x, y, kClear);
}

// Overwrites every pixel, so it must run before any shapes are drawn. The lambda may read t at the
// same pixel it writes, as Craters does.
void Texture(Raster& t, const std::function<Argb(int, int)>& f) {
  for (int y = 0; y < kTH; ++y)
    for (int x = 0; x < kTW; ++x) t.Set(x, y, f(x, y));
}

// Blends a toward b, with the weight taken from Fractal at the given cell size and seed.
Argb Noisy(Argb a, Argb b, double x, double y, double cell, uint32_t seed) {
  return Mix(a, b, Fractal(x, y, cell, seed));
}

void GrassBase(Raster& t, uint32_t seed) {
  Texture(t, [&](int x, int y) {
    Argb c = Noisy(kGrass, kGrassDark, x, y, 14, seed);
    // Pixels whose hash has its five low bits all zero are darkened to 82%, giving a sparse
    // speckle over the noise.
    if ((Hash3(x, y, seed + 7) & 31) == 0) c = Shade(c, 0.82);
    return c;
  });
}

// Draws round blobs at random spots within x 10..70 and y 8..56. A shadow is drawn first, offset
// down-right by 0.35 of the radius. A shadow colour with zero alpha is not drawn.
void Scatter(Raster& t, uint32_t seed, int count, double rmin, double rmax,
             Argb c, Argb shadow) {
  Rng rng(seed);
  for (int i = 0; i < count; ++i) {
    const double x = 10 + rng.Real() * 60, y = 8 + rng.Real() * 48;
    const double rad = rmin + rng.Real() * (rmax - rmin);
    // Blobs whose disc plus 2 pixels would reach the hex rim are skipped, so count is an upper
    // bound. All three random draws are taken before the skip, so later blobs keep their positions
    // whatever is dropped.
    if (HexInset(x, y) < rad + 2) continue;
    if (A(shadow)) t.FillCircle(x + rad * 0.35, y + rad * 0.35, rad, shadow);
    t.FillCircle(x, y, rad, c);
  }
}

// Unlike Scatter, this has no inset test: crowns may overrun the edge and rely on the final
// HexMask to trim them. Each crown is a dark offset disc, then the body, then a small highlight
// toward the upper left.
void Crowns(Raster& t, uint32_t seed, int count, double rmin, double rmax,
            Argb dark, Argb mid, Argb light) {
  Rng rng(seed);
  for (int i = 0; i < count; ++i) {
    const double x = 6 + rng.Real() * 68, y = 4 + rng.Real() * 56;
    const double rad = rmin + rng.Real() * (rmax - rmin);
    t.FillCircle(x + 1.5, y + 2, rad, dark);
    t.FillCircle(x, y, rad, mid);
    t.FillCircle(x - rad * 0.3, y - rad * 0.3, rad * 0.45, light);
  }
}

// Builds a 25-point quadratic Bézier from edge a to edge b, with the hex centre as the control
// point. Opposite edges therefore give a straight line through the centre, and neighbouring edges
// a tight bend.
std::vector<Pt> EdgeCurve(int a, int b, double extend) {
  auto out = [&](int e) {
    const Pt m = kEdgeMid[e];
    const double dx = m.x - kCentre.x, dy = m.y - kCentre.y;
    const double len = std::hypot(dx, dy);
    // Moves the midpoint `extend` pixels further out along the centre-to-midpoint direction. For
    // edge 0, (40,0) with direction (0,-1) and extend 6 becomes (40,-6). The stroke thus runs past
    // the side, and HexMask, not the stroke end, decides where it stops.
    return Pt{m.x + dx / len * extend, m.y + dy / len * extend};
  };
  const Pt p0 = out(a), p2 = out(b);
  std::vector<Pt> pts;
  for (int i = 0; i <= 24; ++i) {
    const double s = i / 24.0;
    const double u = 1 - s;
    pts.push_back({u * u * p0.x + 2 * u * s * kCentre.x + s * s * p2.x,
                   u * u * p0.y + 2 * u * s * kCentre.y + s * s * p2.y});
  }
  return pts;
}

void RoadLine(Raster& t, int a, int b) {
  const auto pts = EdgeCurve(a, b, 6);
  // The wide dark stroke goes down first, so the narrower top leaves a 2.5-pixel border on each
  // side.
  t.Polyline(pts, 16, kRoadEdge);
  t.Polyline(pts, 11, kRoadTop);
}

void RiverLine(Raster& t, int a, int b, uint32_t seed) {
  const auto pts = EdgeCurve(a, b, 6);
  // A 24-pixel bank under an 18-pixel channel leaves 3 pixels of bank on each side.
  t.Polyline(pts, 24, kBank);
  t.Polyline(pts, 18, kWater);
  Rng rng(seed);
  // Starting at point 4 and stepping 6 while i+4 < 25 gives dashes at points 4, 10 and 16. Each is
  // jittered up to 2 pixels in x and y.
  for (size_t i = 4; i + 4 < pts.size(); i += 6) {
    const double ox = rng.Real() * 4 - 2, oy = rng.Real() * 4 - 2;
    t.Line(pts[i].x + ox - 3, pts[i].y + oy, pts[i].x + ox + 3, pts[i].y + oy,
           2, kWaterLight);
  }
}

void WallLine(Raster& t, int a, int b) {
  const auto pts = EdgeCurve(a, b, 6);
  t.Polyline(pts, 16, kStoneDark);
  t.Polyline(pts, 11, kStone);
  // Points 2, 6, 10, 14, 18 and 22 get dark studs that read as stone blocks.
  for (size_t i = 2; i < pts.size(); i += 4)
    t.FillCircle(pts[i].x, pts[i].y, 2.6, kStoneDark);
}

// ---- the terrain tiles

void Marsh(Raster& t) {
  // Noise above 0.56 becomes open water, blended toward a lighter blue. The rest is marsh green
  // from a second noise layer.
  Texture(t, [](int x, int y) {
    const double n = Fractal(x, y, 12, 501);
    if (n > 0.56) return Mix(Rgb(104, 176, 182), Rgb(150, 206, 214), n - 0.5);
    return Noisy(Rgb(84, 144, 126), Rgb(70, 124, 104), x, y, 8, 502);
  });
  Rng rng(503);
  // Each of the 22 spots gets two short reeds leaning apart.
  for (int i = 0; i < 22; ++i) {
    const double x = 8 + rng.Real() * 64, y = 10 + rng.Real() * 46;
    t.Line(x, y, x - 1.5, y - 7, 2, Rgb(40, 84, 48));
    t.Line(x + 2, y, x + 3.5, y - 6, 2, Rgb(40, 84, 48));
  }
}

void Shallows(Raster& t) {
  Texture(t, [](int x, int y) {
    return Noisy(Rgb(118, 184, 214), Rgb(92, 160, 200), x, y, 16, 511);
  });
  // Five rows of paired streaks 10 pixels apart. Odd rows are shifted (k % 2) so the streaks do
  // not line up.
  for (int k = 0; k < 5; ++k) {
    const double y = 12 + k * 10;
    t.Line(14 + (k % 2) * 10, y, 34 + (k % 2) * 10, y - 2, 2.5,
           Rgb(196, 230, 240));
    t.Line(44 - (k % 2) * 6, y + 4, 62 - (k % 2) * 6, y + 2, 2.5,
           Rgb(196, 230, 240));
  }
  Scatter(t, 512, 4, 2.5, 4, Rgb(200, 186, 140), kClear);
}

void Ice(Raster& t) {
  Texture(t, [](int x, int y) {
    return Noisy(Rgb(206, 232, 240), Rgb(168, 206, 222), x, y, 18, 521);
  });
  Rng rng(522);
  // Six cracks, each a chain of three random segments where every segment starts at the previous
  // end.
  for (int i = 0; i < 6; ++i) {
    double x = 10 + rng.Real() * 60, y = 8 + rng.Real() * 48;
    for (int s = 0; s < 3; ++s) {
      const double nx = x + rng.Real() * 16 - 8, ny = y + rng.Real() * 12 - 6;
      t.Line(x, y, nx, ny, 1.6, Rgb(120, 160, 184));
      x = nx;
      y = ny;
    }
  }
}

void Sand(Raster& t) {
  Texture(t, [](int x, int y) {
    // A diagonal sine wave whose phase is bent by noise. Where it exceeds 0.7 the sand is darkened
    // into ripple lines.
    const double ripple =
        std::sin((x * 0.35 + y * 0.9) + Fractal(x, y, 16, 531) * 6);
    Argb c = Noisy(Rgb(222, 202, 138), Rgb(204, 180, 116), x, y, 12, 532);
    if (ripple > 0.7) c = Shade(c, 0.9);
    return c;
  });
}

void Stubble(Raster& t) {
  Texture(t, [](int x, int y) {
    Argb c = Noisy(Rgb(212, 184, 98), Rgb(192, 162, 82), x, y, 14, 541);
    // y / 2 is integer division, so the stripe shifts one pixel every two rows and the stubble
    // rows run at a shallow slant.
    if (((x + y / 2) % 9) < 2) c = Rgb(170, 138, 66);
    return c;
  });
}

void Heath(Raster& t) {
  Texture(t, [](int x, int y) {
    return Noisy(Rgb(196, 186, 124), Rgb(174, 166, 104), x, y, 10, 551);
  });
  // Two layers of small dots in two colours, with distinct seeds so they do not coincide.
  Scatter(t, 552, 18, 1.8, 2.8, Rgb(142, 116, 92), kClear);
  Scatter(t, 553, 10, 1.5, 2.2, Rgb(152, 120, 150), kClear);
}

void Scrub(Raster& t) {
  Texture(t, [](int x, int y) {
    return Noisy(Rgb(132, 142, 64), Rgb(114, 124, 52), x, y, 12, 561);
  });
  Scatter(t, 562, 16, 4.5, 7, Rgb(66, 92, 34), Rgb(52, 66, 30));
}

void Brush(Raster& t) {
  Texture(t, [](int x, int y) {
    return Noisy(Rgb(140, 148, 66), Rgb(120, 130, 56), x, y, 12, 571);
  });
  Rng rng(572);
  for (int i = 0; i < 40; ++i) {
    const double x = 6 + rng.Real() * 68, y = 8 + rng.Real() * 50;
    // Each stroke rises 8 pixels with a random lean of up to 2 pixels either way.
    t.Line(x, y, x + rng.Real() * 4 - 2, y - 8, 2.2, Rgb(82, 100, 38));
  }
}

void Orchard(Raster& t) {
  Texture(t, [](int x, int y) {
    return Noisy(Rgb(128, 150, 70), Rgb(112, 134, 60), x, y, 12, 581);
  });
  // Four rows of five trees, 14 pixels apart. Odd rows shift 7 pixels right, so trees near the
  // right side (x up to 75) are cut by the mask.
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i < 5; ++i) {
      const double x = 12 + i * 14 + (j % 2) * 7, y = 10 + j * 14;
      t.FillCircle(x + 1.5, y + 1.5, 5, Rgb(52, 76, 30));
      t.FillCircle(x, y, 5, Rgb(78, 118, 40));
      t.FillCircle(x - 1.5, y - 1.5, 1.8, Rgb(200, 70, 50));
    }
}

void Woods(Raster& t, bool dense) {
  Texture(t, [dense](int x, int y) {
    return dense ? Noisy(Rgb(26, 62, 30), Rgb(34, 76, 36), x, y, 10, 591)
                 : Noisy(Rgb(44, 92, 40), Rgb(56, 104, 46), x, y, 10, 592);
  });
  // The dense variant uses a darker palette and 34 crowns instead of 22.
  if (dense)
    Crowns(t, 593, 34, 6, 9, Rgb(16, 42, 20), Rgb(32, 80, 36),
           Rgb(58, 110, 52));
  else
    Crowns(t, 594, 22, 6, 9, Rgb(30, 62, 28), Rgb(58, 112, 48),
           Rgb(96, 150, 70));
}

void Town(Raster& t) {
  Texture(t, [](int x, int y) {
    return Noisy(Rgb(150, 146, 132), Rgb(136, 132, 120), x, y, 10, 601);
  });
  struct House {
    int x, y, w, h;
  };
  const House houses[] = {{14, 8, 16, 12},  {36, 6, 14, 14},  {54, 10, 14, 12},
                          {8, 28, 14, 14},  {28, 26, 20, 12}, {54, 28, 18, 14},
                          {16, 46, 16, 12}, {38, 44, 14, 14}, {56, 46, 12, 12}};
  // Each house is a shadow offset 2 pixels, a roof, and a darker lower half. h - h / 2 makes the
  // lower half cover the last row when h is odd.
  for (const House& h : houses) {
    t.FillRect(h.x + 2, h.y + 2, h.w, h.h, Rgb(70, 64, 58));
    t.FillRect(h.x, h.y, h.w, h.h, Rgb(176, 72, 48));
    t.FillRect(h.x, h.y + h.h / 2, h.w, h.h - h.h / 2, Rgb(146, 56, 38));
  }
}

void Hill(Raster& t, bool high) {
  const Argb base = high ? Rgb(132, 98, 58) : Rgb(158, 126, 76);
  Texture(t, [&](int x, int y) {
    // Distance from the centre, with x shrunk by 1.2 so the contours are ellipses wider than they
    // are tall.
    const double d = std::hypot((x - 40) / 1.2, y - 32);
    const double n = Fractal(x, y, 12, high ? 611 : 612) * 6;
    Argb c = Mix(base, Shade(base, 1.18), 1 - d / 40);
    // Contour lines fall where the noise-shifted distance comes within 2.2 of a multiple of the
    // spacing. High hills use a tighter 8-pixel spacing, so they show more rings.
    const double ring = std::fmod(d + n, high ? 8.0 : 10.0);
    if (ring < 2.2) c = Shade(c, 0.72);
    return c;
  });
  if (high) t.FillEllipse(40, 30, 8, 6, Rgb(190, 160, 110));
}

void RockField(Raster& t) {
  Texture(t, [](int x, int y) {
    return Noisy(Rgb(138, 124, 104), Rgb(118, 106, 90), x, y, 10, 621);
  });
  Rng rng(622);
  // Each rock is a dark quadrilateral with a smaller pale facet drawn over it.
  for (int i = 0; i < 12; ++i) {
    const double x = 12 + rng.Real() * 56, y = 10 + rng.Real() * 44;
    const double rad = 4 + rng.Real() * 4;
    t.FillPolygon({{x - rad, y + rad * 0.6},
                   {x - rad * 0.4, y - rad},
                   {x + rad * 0.7, y - rad * 0.6},
                   {x + rad, y + rad * 0.6}},
                  Rgb(84, 76, 66));
    t.FillPolygon({{x - rad * 0.8, y + rad * 0.3},
                   {x - rad * 0.3, y - rad * 0.8},
                   {x + rad * 0.5, y - rad * 0.4},
                   {x + rad * 0.6, y + rad * 0.2}},
                  Rgb(170, 160, 146));
  }
}

void City(Raster& t) {
  Texture(t, [](int, int) { return Rgb(70, 74, 84); });
  const int blocks[][4] = {
      {10, 6, 26, 22}, {40, 4, 30, 24}, {6, 34, 30, 24}, {42, 34, 28, 24}};
  // Each block gets a shadow offset 3 pixels, a framed roof, and a lighter patch a third of the
  // block's size inset 5 pixels from its corner.
  for (const auto& b : blocks) {
    t.FillRect(b[0] + 3, b[1] + 3, b[2], b[3], Rgb(36, 38, 46));
    t.FillRect(b[0], b[1], b[2], b[3], Rgb(118, 126, 142));
    t.FrameRect(b[0], b[1], b[2], b[3], 2, Rgb(60, 64, 76));
    t.FillRect(b[0] + 5, b[1] + 5, b[2] / 3, b[3] / 3, Rgb(150, 158, 174));
  }
}

void Crag(Raster& t) {
  Texture(t, [](int x, int y) {
    // The grey darkens outward from the centre, and noise breaks up the rings.
    const double d = std::hypot((x - 40) / 1.25, y - 32);
    return Mix(Rgb(160, 158, 150), Rgb(96, 94, 90),
               d / 40 + Fractal(x, y, 8, 631) * 0.3);
  });
  // The mountain face, then its darker right-hand side, then a jagged cap over the peak at (40,8).
  t.FillPolygon({{16, 54}, {40, 8}, {64, 54}}, Rgb(92, 88, 84));
  t.FillPolygon({{40, 8}, {64, 54}, {46, 54}}, Rgb(66, 62, 60));
  t.FillPolygon({{32, 24}, {40, 8}, {48, 24}, {43, 21}, {40, 26}, {36, 21}},
                Rgb(240, 240, 244));
}

void Ploughed(Raster& t) {
  Texture(t, [](int x, int y) {
    Argb c = Noisy(Rgb(136, 100, 64), Rgb(120, 88, 56), x, y, 14, 641);
    // Every 6-pixel band starts with a 2-pixel dark furrow.
    if ((y % 6) < 2) c = Rgb(94, 68, 42);
    return c;
  });
}

void Crops(Raster& t) {
  Texture(t, [](int x, int y) {
    Argb c = Noisy(Rgb(150, 168, 70), Rgb(132, 150, 60), x, y, 14, 651);
    // Diagonal rows where (x + y) % 8 < 2.
    if (((x + y) % 8) < 2) c = Rgb(104, 128, 44);
    return c;
  });
}

void Craters(Raster& t) {
  GrassBase(t, 661);
  // Reads back the grass just painted at the same pixel and pulls it toward earth by a
  // noise-driven share, so the ground looks churned.
  Texture(t, [&](int x, int y) {
    return Mix(t.Get(x, y), Rgb(110, 96, 70), Fractal(x, y, 10, 662) * 0.7);
  });
  for (const Pt& p : std::vector<Pt>{{24, 20}, {52, 26}, {34, 44}, {60, 46}}) {
    // A pale rim disc with a smaller dark pit offset one pixel down-right.
    t.FillCircle(p.x, p.y, 8, Rgb(150, 130, 96));
    t.FillCircle(p.x + 1, p.y + 1, 5.5, Rgb(54, 46, 36));
  }
}

void Farm(Raster& t) {
  GrassBase(t, 671);
  t.FillRect(14, 34, 52, 22, Rgb(120, 96, 60));  // yard
  // The building's shadow (2 pixels down-right), its wall, then a darker lower half.
  t.FillRect(18, 12, 26, 20, Rgb(70, 60, 50));
  t.FillRect(16, 10, 26, 20, Rgb(196, 84, 54));
  t.FillRect(16, 20, 26, 10, Rgb(160, 64, 40));
  t.FillRect(48, 16, 20, 14, Rgb(150, 130, 90));
  t.FrameRect(48, 16, 20, 14, 2, Rgb(96, 80, 56));
  t.FillCircle(30, 46, 5, Rgb(210, 200, 170));
}

void Church(Raster& t) {
  GrassBase(t, 681);
  // Shadow offset 2 pixels, body, darker lower part, tower, then the two bars of a cross on top.
  t.FillRect(22, 20, 36, 28, Rgb(70, 66, 62));
  t.FillRect(20, 18, 36, 28, Rgb(188, 184, 170));
  t.FillRect(20, 30, 36, 16, Rgb(150, 146, 132));
  t.FillRect(33, 8, 10, 22, Rgb(120, 116, 106));
  t.FillRect(36, 4, 4, 14, Rgb(240, 228, 120));
  t.FillRect(33, 8, 10, 3, Rgb(240, 228, 120));
}

void Camp(Raster& t) {
  GrassBase(t, 691);
  // Four tents, each a triangle with a darker right half.
  for (const Pt& p : std::vector<Pt>{{22, 22}, {46, 18}, {30, 44}, {56, 42}}) {
    t.FillPolygon({{p.x - 9, p.y + 7}, {p.x, p.y - 7}, {p.x + 9, p.y + 7}},
                  Rgb(98, 108, 64));
    t.FillPolygon({{p.x, p.y - 7}, {p.x + 9, p.y + 7}, {p.x + 2, p.y + 7}},
                  Rgb(70, 80, 44));
  }
}

void Depot(Raster& t) {
  Texture(t, [](int x, int y) {
    return Noisy(Rgb(140, 128, 100), Rgb(124, 114, 90), x, y, 12, 701);
  });
  // A 3x4 grid of drums: shadow, body, and rim ring.
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 4; ++i) {
      const double x = 18 + i * 14, y = 16 + j * 15;
      t.FillCircle(x + 1, y + 1, 5, Rgb(50, 48, 40));
      t.FillCircle(x, y, 5, Rgb(80, 110, 60));
      t.Ring(x, y, 5, 1.5, Rgb(46, 64, 34));
    }
}

void Runway(Raster& t) {
  GrassBase(t, 711);
  // The strip crosses the full tile width, and HexMask trims its ends to the hexagon.
  t.FillRect(0, 18, kTW, 28, Rgb(96, 96, 98));
  // Centre-line dashes 9 pixels long, every 16 pixels.
  for (int x = 4; x < kTW; x += 16) t.FillRect(x, 30, 9, 4, Rgb(236, 236, 230));
}

void Hangar(Raster& t) {
  Texture(t, [](int x, int y) {
    return Noisy(Rgb(110, 110, 112), Rgb(96, 96, 100), x, y, 12, 721);
  });
  t.FillRect(16, 12, 48, 40, Rgb(50, 52, 56));
  t.FillRect(14, 10, 48, 40, Rgb(150, 156, 160));
  // Vertical roof ribs every 8 pixels across the roof.
  for (int x = 18; x < 60; x += 8) t.FillRect(x, 10, 2, 40, Rgb(120, 126, 130));
}

void Lake(Raster& t) {
  Texture(t, [](int x, int y) {
    return Noisy(Rgb(50, 100, 170), Rgb(40, 86, 150), x, y, 16, 731);
  });
  for (int k = 0; k < 4; ++k)
    t.Line(18 + k * 9, 16 + k * 10, 34 + k * 9, 15 + k * 10, 2,
           Rgb(110, 156, 210));
}

void Beach(Raster& t) {
  Texture(t, [](int x, int y) {
    const double edge = 30 + Fractal(x, y, 16, 741) * 12 - 6;
    // The shoreline wanders about y = 30, with noise shifting it up to 6 pixels each way. Sand
    // lies above it, a 3-pixel white foam line follows, and water lies below.
    if (y < edge)
      return Noisy(Rgb(226, 208, 150), Rgb(210, 192, 134), x, y, 10, 742);
    if (y < edge + 3) return Rgb(240, 240, 230);
    return Noisy(Rgb(84, 146, 196), Rgb(70, 128, 180), x, y, 14, 743);
  });
}

void Ruins(Raster& t) {
  Texture(t, [](int x, int y) {
    return Noisy(Rgb(138, 130, 118), Rgb(112, 104, 94), x, y, 9, 751);
  });
  // Two L-shaped wall stubs, then scattered rubble.
  t.FillRect(14, 12, 20, 4, Rgb(84, 78, 70));
  t.FillRect(14, 12, 4, 18, Rgb(84, 78, 70));
  t.FillRect(44, 30, 24, 4, Rgb(84, 78, 70));
  t.FillRect(64, 30, 4, 16, Rgb(84, 78, 70));
  Scatter(t, 752, 14, 2, 3.5, Rgb(96, 88, 80), kClear);
}

void Trench(Raster& t) {
  GrassBase(t, 761);
  std::vector<Pt> zig = {{4, 40},  {18, 30}, {30, 40},
                         {44, 28}, {58, 38}, {76, 28}};
  // A wide light bank under a narrow dark cut, along a zigzag that runs edge to edge.
  t.Polyline(zig, 11, Rgb(118, 94, 60));
  t.Polyline(zig, 5, Rgb(52, 40, 28));
}

void Hedge(Raster& t) {
  GrassBase(t, 771);
  // Three hedge rows of bushes every 7 pixels. (x / 7) % 2 raises alternate bushes by a pixel so
  // the row is not ruler-straight.
  for (int y : {12, 32, 52})
    for (int x = 4; x < kTW; x += 7)
      t.FillCircle(x, y + (x / 7 % 2), 5, Rgb(36, 80, 34));
}

void Cemetery(Raster& t) {
  GrassBase(t, 781);
  // A 3x5 grid of crosses: an upright, then a crossbar 2 pixels down.
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 5; ++i) {
      const int x = 16 + i * 11, y = 14 + j * 14;
      t.FillRect(x, y, 5, 8, Rgb(200, 200, 196));
      t.FillRect(x - 2, y + 2, 9, 2, Rgb(200, 200, 196));
    }
}

void Snow(Raster& t) {
  Texture(t, [](int x, int y) {
    return Noisy(Rgb(240, 244, 248), Rgb(214, 222, 232), x, y, 12, 791);
  });
  Scatter(t, 792, 6, 2, 3, Rgb(120, 130, 120), kClear);
}

void Tower(Raster& t) {
  GrassBase(t, 801);
  // A shadow disc offset down-right, then the tower top, its rim, and a dark centre.
  t.FillCircle(40, 32, 16, Rgb(70, 66, 62));
  t.FillCircle(38, 30, 15, Rgb(168, 160, 146));
  t.Ring(38, 30, 15, 3, Rgb(110, 104, 96));
  t.FillCircle(38, 30, 5, Rgb(90, 84, 78));
}

void Rail(Raster& t) {
  GrassBase(t, 811);
  t.FillRect(0, 24, kTW, 16, Rgb(128, 118, 104));
  // Sleepers every 7 pixels reach 2 pixels beyond the ballast band on both sides. The two rails
  // follow.
  for (int x = 2; x < kTW; x += 7) t.FillRect(x, 22, 3, 20, Rgb(96, 72, 48));
  t.FillRect(0, 27, kTW, 3, Rgb(60, 60, 66));
  t.FillRect(0, 34, kTW, 3, Rgb(60, 60, 66));
}

void Pond(Raster& t) {
  GrassBase(t, 821);
  // A green bank ellipse with the water drawn slightly smaller and 1 pixel higher, so the bank
  // shows more at the bottom.
  t.FillEllipse(40, 33, 24, 17, Rgb(70, 96, 50));
  t.FillEllipse(40, 32, 21, 14, Rgb(64, 122, 184));
  t.Line(30, 28, 44, 27, 2, Rgb(130, 176, 220));
}

void ScatterTile(Raster& t, int frame) {
  // The grass seed depends on the frame, so every scatter frame has different grass. Frames with
  // no case below keep just that grass.
  GrassBase(t, 830 + frame);
  switch (frame) {
    case tile::kBoulder:
      t.FillEllipse(44, 36, 16, 11, Rgb(70, 66, 58));
      t.FillEllipse(40, 32, 15, 11, Rgb(150, 144, 130));
      t.FillEllipse(36, 28, 6, 4, Rgb(190, 186, 174));
      break;
    case tile::kRocksScatter:
      Scatter(t, 841, 9, 3.5, 5.5, Rgb(150, 144, 132), Rgb(60, 58, 50));
      break;
    case tile::kFlowers:
      Scatter(t, 842, 22, 1.8, 2.6, Rgb(236, 220, 80), kClear);
      Scatter(t, 843, 16, 1.8, 2.6, Rgb(230, 120, 170), kClear);
      break;
    case tile::kStones:
      Scatter(t, 844, 24, 1.6, 2.6, Rgb(186, 180, 166), Rgb(70, 70, 60));
      break;
    case tile::kBush:
      Scatter(t, 845, 6, 6, 9, Rgb(50, 94, 36), Rgb(36, 60, 26));
      break;
    case tile::kStumps:
      Scatter(t, 846, 8, 3, 4.5, Rgb(120, 90, 56), Rgb(60, 44, 28));
      break;
    default: break;
  }
}

void Highlight(Raster& t, Argb c) {
  // Outline only, so the terrain under it shows through.
  for (int y = 0; y < kTH; ++y)
    for (int x = 0; x < kTW; ++x) {
      // Inset between 1 and 12 pixels gets the colour. Everything else, including the middle of
      // the hex, is cleared.
      const double d = HexInset(x + 0.5, y + 0.5);
      t.Set(x, y, (d >= 1.0 && d < 12.0) ? c : kClear);
    }
}

Raster MakeTile(int n) {
  Raster t(kTW, kTH);
  // The outline band lies 2.3 to 4.5 pixels inside the sides, just inward of HexMask's 1.8-pixel
  // rim. This branch returns before HexMask runs.
  if (n == 0) {
    // Nothing: a faint outline so the palette cell is not a hole.
    for (int y = 0; y < kTH; ++y)
      for (int x = 0; x < kTW; ++x) {
        const double d = HexInset(x + 0.5, y + 0.5);
        if (d >= 2.3 && d < 4.5) t.Set(x, y, Rgb(110, 110, 110));
      }
    return t;
  }
  if (n == tile::kSelect) {
    Highlight(t, Rgb(255, 230, 40));
    return t;
  }
  if (n == tile::kTarget) {
    Highlight(t, Rgb(240, 40, 30));
    return t;
  }
  // The 45 line frames form three families of 15 edge pairs: roads, rivers, then walls.
  if (n >= tile::kRoad0 && n < tile::kRoad0 + 45) {
    const int family = (n - tile::kRoad0) / 15, pair = (n - tile::kRoad0) % 15;
    int a = 0, b = 0;
    // Finds the pair whose EdgePairIndex equals `pair`. For example, offset 20 gives family 1
    // (river) and pair 5, so edges 1 and 2.
    for (int i = 0, k = 0; i < 6; ++i)
      for (int j = i + 1; j < 6; ++j, ++k)
        if (k == pair) {
          a = i;
          b = j;
        }
    // The seeds depend on n, so every line tile has its own grass and river dashes.
    GrassBase(t, 900 + n);
    if (family == 0) RoadLine(t, a, b);
    if (family == 1) RiverLine(t, a, b, 950 + n);
    if (family == 2) WallLine(t, a, b);
    HexMask(t);
    return t;
  }
  if (n >= tile::kBridge0 && n < tile::kBridge0 + 4) {
    const int k = n - tile::kBridge0;
    // Rivers and roads are paired entry by entry: the first two bridges carry a road across a
    // top-to-bottom river, and the last two carry a top-to-bottom road across a river.
    const int river[4][2] = {{0, 3}, {0, 3}, {4, 2}, {5, 1}};
    const int road[4][2] = {{4, 2}, {5, 1}, {0, 3}, {0, 3}};
    GrassBase(t, 990 + n);
    RiverLine(t, river[k][0], river[k][1], 995 + n);
    const auto pts = EdgeCurve(road[k][0], road[k][1], 6);
    // A dark plank edge under a wooden deck, wider than the road so the bridge shows clearly.
    t.Polyline(pts, 18, Rgb(60, 44, 30));
    t.Polyline(pts, 13, Rgb(150, 112, 66));
    // Odd curve points get small dark dots along the deck.
    for (size_t i = 1; i < pts.size(); i += 2)
      t.FillCircle(pts[i].x, pts[i].y, 1.2, Rgb(110, 80, 46));
    HexMask(t);
    return t;
  }
  switch (n) {
    case tile::kPlain: GrassBase(t, 3); break;
    case tile::kDirt:
      Texture(t, [](int x, int y) {
        return Noisy(Rgb(150, 122, 84), Rgb(130, 104, 70), x, y, 12, 4);
      });
      break;
    case tile::kMarsh: Marsh(t); break;
    case tile::kShallows: Shallows(t); break;
    case tile::kIce: Ice(t); break;
    case tile::kSand: Sand(t); break;
    case tile::kStubble: Stubble(t); break;
    case tile::kHeath: Heath(t); break;
    case tile::kScrub: Scrub(t); break;
    case tile::kBrush: Brush(t); break;
    case tile::kOrchard: Orchard(t); break;
    case tile::kWoods: Woods(t, false); break;
    case tile::kForest: Woods(t, true); break;
    case tile::kTown: Town(t); break;
    case tile::kHill: Hill(t, false); break;
    case tile::kHighHill: Hill(t, true); break;
    case tile::kRocks: RockField(t); break;
    case tile::kCity: City(t); break;
    case tile::kCrag: Crag(t); break;
    case tile::kPloughed: Ploughed(t); break;
    case tile::kCraters: Craters(t); break;
    case tile::kFarm: Farm(t); break;
    case tile::kChurch: Church(t); break;
    case tile::kCamp: Camp(t); break;
    case tile::kDepot: Depot(t); break;
    case tile::kRunway: Runway(t); break;
    case tile::kHangar: Hangar(t); break;
    case tile::kLake: Lake(t); break;
    case tile::kBeach: Beach(t); break;
    case tile::kRuins: Ruins(t); break;
    case tile::kTrench: Trench(t); break;
    case tile::kHedge: Hedge(t); break;
    case tile::kCrops: Crops(t); break;
    case tile::kCemetery: Cemetery(t); break;
    case tile::kSnow: Snow(t); break;
    case tile::kTower: Tower(t); break;
    case tile::kRail: Rail(t); break;
    case tile::kPond: Pond(t); break;
    // Any frame not named above is drawn as a scatter tile.
    default: ScatterTile(t, n); break;
  }
  HexMask(t);
  return t;
}

// The jump map shrinks tiles to 5x5 and samples the corner pixels (8, 6),
// (72, 6), (8, 57), (72, 57), which lie just outside the hexagon, and
// (72, 19), (72, 44) in its rim; without
// them the small map shows dark stripes. The 25x21 board sampling never
// reads the four corners.
void FillJumpMapCorners(Raster& t) {
  // Each corner pixel copies the colour from a point well inside the hex on the same side: (8,6)
  // takes (14,10), and (72,57) takes (64,54).
  const int xs[2] = {8, 72}, ys[2] = {6, 57};
  for (int x : xs)
    for (int y : ys) t.Set(x, y, t.Get(x < 40 ? 14 : 64, y < 32 ? 10 : 54));
  // Column 72 lies closer to the right edges than column 8 to the left.
  t.Set(72, 19, t.Get(68, 22));
  t.Set(72, 44, t.Get(68, 42));
}

// ---- ground overlays (55x55, transparent, drawn at 20x20 on the board)

constexpr int kGW = 55;

// An objective: the whole ring in the holder's colour, so the owner shows
// at a glance at 20 pixels, with a small pennant inside.
void Flag(Raster& g, Argb cloth, Argb dark) {
  // The cloth ring drawn over a slightly wider ink ring leaves a dark outline. The pole and the
  // pennant follow.
  g.Ring(27.5, 27.5, 27.5, 12, kInk);
  g.Ring(27.5, 27.5, 26, 9, cloth);
  g.FillRect(20, 12, 5, 30, kInk);
  g.FillRect(21, 13, 3, 28, Rgb(230, 226, 212));
  g.FillPolygon({{24, 12}, {39, 18}, {24, 26}}, dark);
  g.FillPolygon({{25, 14}, {36, 18}, {25, 23}}, cloth);
}

void Wreck(Raster& g) {
  // Scorch mark, hull, turret, barrel, then two flame layers.
  g.FillEllipse(28, 32, 20, 14, Rgb(40, 36, 30));  // scorch
  g.FillRect(14, 22, 28, 20, Rgb(30, 30, 30));
  g.FillRect(16, 24, 24, 16, Rgb(74, 70, 64));
  g.FillCircle(27, 32, 7, Rgb(50, 48, 46));
  g.Line(27, 32, 46, 24, 4, Rgb(40, 40, 40));
  g.FillPolygon({{20, 24}, {24, 10}, {28, 20}, {32, 6}, {36, 22}},
                Rgb(250, 130, 30));
  g.FillPolygon({{24, 24}, {27, 14}, {30, 22}, {33, 13}, {34, 24}},
                Rgb(255, 220, 90));
}

void Decoration(Raster& g, int n) {
  // Frames below 25 are matched by their own ground constant. From 25 up they fall into families
  // of 15 that share one painter and vary only by seed and count. For example, n = 47 gives family
  // 1, case 101, rocks, with 2 + 47 % 4 = 5 stones.
  Rng rng(2000 + n);
  const int family = n < 25 ? -1 : (n - 25) / 15;
  const int kind = n < 25 ? n : family;
  // Family 4 (n 85..99), and any frame below 25 without a case of its own, falls to the debris
  // default.
  switch (n < 25 ? n : 100 + kind) {
    case ground::kCrater:
    case 102:  // craters and scorch
      // Between one and three craters, depending on n % 3.
      for (int i = 0; i < 1 + (n % 3); ++i) {
        const double x = 16 + rng.Real() * 23, y = 16 + rng.Real() * 23;
        const double rad = 7 + rng.Real() * 5;
        g.FillCircle(x, y, rad, Rgb(130, 110, 80));
        g.FillCircle(x + 1, y + 1, rad * 0.65, Rgb(50, 42, 32));
      }
      break;
    case ground::kBushes:
    case 100:  // bushes and small trees
      // Two to five bushes, depending on n % 4, each with a shadow 2 pixels down-right.
      for (int i = 0; i < 2 + (n % 4); ++i) {
        const double x = 12 + rng.Real() * 31, y = 12 + rng.Real() * 31;
        const double rad = 5 + rng.Real() * 4;
        g.FillCircle(x + 2, y + 2, rad, Rgb(30, 50, 24));
        g.FillCircle(x, y, rad,
                     Mix(Rgb(52, 100, 38), Rgb(90, 130, 50), rng.Real()));
      }
      break;
    case ground::kTree:
      g.FillCircle(30, 31, 17, Rgb(26, 46, 22));
      g.FillCircle(27, 27, 17, Rgb(50, 104, 40));
      g.FillCircle(22, 22, 7, Rgb(90, 146, 66));
      break;
    case ground::kRocks:
    case 101:  // rock clusters
      // Flattened ellipses, 0.75 as tall as wide, over offset shadows.
      for (int i = 0; i < 2 + (n % 4); ++i) {
        const double x = 12 + rng.Real() * 31, y = 12 + rng.Real() * 31;
        const double rad = 4 + rng.Real() * 5;
        g.FillEllipse(x + 2, y + 2, rad, rad * 0.75, Rgb(50, 48, 42));
        g.FillEllipse(x, y, rad, rad * 0.75,
                      Mix(Rgb(150, 144, 130), Rgb(120, 112, 100), rng.Real()));
      }
      break;
    case ground::kWire:
      // Three rows of wire, each a run of crossed diagonals every 9 pixels.
      for (int k = 0; k < 3; ++k) {
        const double y = 14 + k * 13;
        for (double x = 5; x < 50; x += 9) {
          g.Line(x, y - 4, x + 9, y + 4, 2.2, Rgb(70, 66, 60));
          g.Line(x, y + 4, x + 9, y - 4, 2.2, Rgb(70, 66, 60));
        }
      }
      break;
    case ground::kSandbags:
      for (int k = 0; k < 5; ++k) {
        // Angles 200, 235, 270, 305 and 340 degrees, 16 pixels from (27.5,32). The sines are
        // negative, so the bags form an arc over the top of the cell.
        const double a = (200 + k * 35) * M_PI / 180;
        g.FillEllipse(27.5 + 16 * std::cos(a), 32 + 16 * std::sin(a), 7, 4.5,
                      Rgb(176, 156, 108));
        g.EllipseRing(27.5 + 16 * std::cos(a), 32 + 16 * std::sin(a), 7, 4.5,
                      1.5, Rgb(100, 86, 56));
      }
      break;
    case ground::kTankTrap:
      // Three crossed beams, each with an upright bar.
      for (const Pt& p : std::vector<Pt>{{16, 18}, {38, 20}, {26, 38}}) {
        g.Line(p.x - 7, p.y - 7, p.x + 7, p.y + 7, 3.5, Rgb(70, 70, 74));
        g.Line(p.x - 7, p.y + 7, p.x + 7, p.y - 7, 3.5, Rgb(70, 70, 74));
        g.Line(p.x, p.y - 8, p.x, p.y + 8, 3.5, Rgb(96, 96, 100));
      }
      break;
    case ground::kMines:
      g.FillRect(25, 24, 4, 26, Rgb(90, 70, 40));
      // A warning triangle on a post: a dark outline triangle, then a yellow one inside it, then
      // the mark.
      g.FillPolygon({{27, 6}, {46, 26}, {8, 26}}, Rgb(40, 20, 16));
      g.FillPolygon({{27, 10}, {42, 24}, {12, 24}}, Rgb(240, 200, 40));
      g.Text(23, 9, "!", Rgb(40, 20, 16));
      break;
    case ground::kTent:
      g.FillPolygon({{8, 44}, {27, 12}, {46, 44}}, Rgb(96, 108, 62));
      g.FillPolygon({{27, 12}, {46, 44}, {30, 44}}, Rgb(66, 76, 42));
      g.FillPolygon({{22, 44}, {27, 32}, {32, 44}}, Rgb(30, 30, 24));
      break;
    case ground::kDrums:
      for (const Pt& p : std::vector<Pt>{{18, 20}, {34, 20}, {26, 35}}) {
        g.FillCircle(p.x + 1, p.y + 1, 8, Rgb(30, 34, 26));
        g.FillCircle(p.x, p.y, 8, Rgb(84, 110, 60));
        g.Ring(p.x, p.y, 8, 2, Rgb(52, 70, 36));
      }
      break;
    case ground::kCrates:
      // Three crates, each a shadow, a lid and a frame.
      for (const Pt& p : std::vector<Pt>{{12, 14}, {30, 16}, {20, 32}}) {
        g.FillRect(static_cast<int>(p.x) + 2, static_cast<int>(p.y) + 2, 15, 15,
                   Rgb(50, 36, 20));
        g.FillRect(static_cast<int>(p.x), static_cast<int>(p.y), 15, 15,
                   Rgb(170, 126, 70));
        g.FrameRect(static_cast<int>(p.x), static_cast<int>(p.y), 15, 15, 2,
                    Rgb(110, 78, 40));
      }
      break;
    case ground::kSign:
      g.FillRect(25, 16, 5, 34, Rgb(100, 74, 44));
      g.FillPolygon({{8, 10}, {40, 10}, {48, 17}, {40, 24}, {8, 24}},
                    Rgb(220, 210, 180));
      g.FillRect(12, 15, 24, 3, Rgb(60, 50, 40));
      break;
    case ground::kShellHoles:
      for (int i = 0; i < 6; ++i) {
        const double x = 10 + rng.Real() * 35, y = 10 + rng.Real() * 35;
        g.FillCircle(x, y, 4, Rgb(120, 100, 70));
        g.FillCircle(x, y, 2.5, Rgb(44, 36, 28));
      }
      break;
    case ground::kTracks:
      // Two rows of track marks, one mark every 6 pixels.
      for (int k = 0; k < 2; ++k) {
        const double y = 18 + k * 18;
        for (double x = 3; x < 52; x += 6)
          g.FillRect(static_cast<int>(x), static_cast<int>(y), 4, 6,
                     Rgb(84, 70, 50));
      }
      break;
    case ground::kFoxhole:
      g.FillEllipse(27.5, 30, 15, 11, Rgb(140, 116, 80));
      g.FillEllipse(27.5, 30, 10, 7, Rgb(46, 38, 28));
      break;
    case 103:  // flowers and tufts
      // Between six and ten flowers, depending on n % 5. The colour cycles with (i + n) % 4, so
      // neighbouring frames start on different colours.
      for (int i = 0; i < 6 + (n % 5); ++i) {
        const double x = 8 + rng.Real() * 39, y = 8 + rng.Real() * 39;
        const Argb cols[4] = {Rgb(236, 220, 80), Rgb(230, 120, 170),
                              Rgb(240, 240, 240), Rgb(150, 110, 210)};
        g.FillCircle(x, y, 3, cols[(i + n) % 4]);
      }
      break;
    default:  // debris
      // Between three and six fragments, depending on n % 4, each a skewed quadrilateral in a
      // random brown-grey.
      for (int i = 0; i < 3 + (n % 4); ++i) {
        const double x = 8 + rng.Real() * 39, y = 8 + rng.Real() * 39;
        const double w = 4 + rng.Real() * 8, h = 3 + rng.Real() * 4;
        g.FillPolygon(
            {{x, y}, {x + w, y + 1}, {x + w - 1, y + h}, {x + 1, y + h}},
            Mix(Rgb(110, 100, 90), Rgb(150, 120, 90), rng.Real()));
      }
      break;
  }
}

Raster MakeGround(int n) {
  Raster g(kGW, kGW);
  switch (n) {
    // Frame 0 stays fully transparent.
    case 0: break;
    case ground::kMarker:
      // A pale ring with a thin ink ring just outside it.
      g.Ring(27.5, 27.5, 9, 3.5, Rgb(240, 240, 230));
      g.Ring(27.5, 27.5, 10.5, 1.5, kInk);
      break;
    case ground::kRough:
      for (const Pt& p : std::vector<Pt>{{12, 12},
                                         {30, 9},
                                         {44, 18},
                                         {20, 28},
                                         {38, 34},
                                         {12, 44},
                                         {30, 46},
                                         {46, 44}}) {
        g.FillCircle(p.x + 1, p.y + 1, 3.5, Rgb(60, 46, 30));
        g.FillCircle(p.x, p.y, 3.5, Rgb(168, 132, 86));
      }
      break;
    case ground::kVeryRough:
      for (const Pt& p : std::vector<Pt>{{12, 12},
                                         {28, 8},
                                         {44, 13},
                                         {18, 27},
                                         {36, 26},
                                         {48, 34},
                                         {10, 42},
                                         {26, 44},
                                         {42, 47}}) {
        g.FillCircle(p.x + 1.5, p.y + 1.5, 5.5, Rgb(50, 40, 30));
        g.FillCircle(p.x, p.y, 5.5, Rgb(136, 118, 96));
      }
      break;
    case ground::kRoad:
      // A darker verge band with a lighter road surface inside it, across the full width.
      g.FillRect(0, 19, kGW, 17, Rgb(100, 78, 50));
      g.FillRect(0, 22, kGW, 11, Rgb(190, 164, 116));
      break;
    // Walls and sight blockers keep to the top of the cell: the ground
    // palette prints its labels over the lower half.
    case ground::kWall:
      g.FillRect(0, 2, kGW, 19, kStoneDark);
      g.FillRect(0, 5, kGW, 13, kStone);
      // Dark joints every 11 pixels split the wall into blocks.
      for (int x = 2; x < kGW; x += 11) g.FillRect(x, 5, 3, 13, kStoneDark);
      break;
    case ground::kNoSight:
      // A grey cloud struck through by a red diagonal.
      for (const Pt& p : std::vector<Pt>{{16, 13}, {28, 8}, {40, 14}, {28, 18}})
        g.FillCircle(p.x, p.y, 8, Rgb(196, 196, 200));
      g.Line(10, 24, 46, 3, 4, Rgb(200, 40, 30));
      break;
    case ground::kObjective0:
      Flag(g, Rgb(60, 110, 220), Rgb(14, 30, 78));
      break;
    case ground::kObjective1: Flag(g, Rgb(214, 52, 38), Rgb(74, 14, 10)); break;
    case ground::kWreck: Wreck(g); break;
    default: Decoration(g, n); break;
  }
  return g;
}

}  // namespace

Raster HexTileSheet() {
  // 960x512 holds 12 columns of 80 pixels by 8 rows of 64 pixels, one cell per frame.
  Raster sheet(960, 512);
  for (int n = 0; n < 96; ++n) {
    Raster t = MakeTile(n);
    // Frames below tile::kPlain keep their corners transparent.
    if (n >= tile::kPlain) FillJumpMapCorners(t);
    // Frame n sits at column n % 12 and row n / 12. Frame 25, for example, goes to (80,128).
    sheet.Put(t, 80 * (n % 12), 64 * (n / 12));
  }
  return sheet;
}

Raster GroundSheet() {
  Raster sheet(550, 550);
  // Frame n sits at column n % 10 and row n / 10 of 55-pixel cells. Frame 37, for example, goes to
  // (385,165).
  for (int n = 0; n < 100; ++n)
    sheet.Put(MakeGround(n), 55 * (n % 10), 55 * (n / 10));
  return sheet;
}

Argb TileColour(const Raster& sheet, int frame) {
  // Uses the same cell layout as HexTileSheet.
  const int ox = 80 * (frame % 12), oy = 64 * (frame / 12);
  double a = 0, r = 0, g = 0, b = 0;
  // Samples the central 48x48 box, x 16..63 and y 8..55, which stays clear of the masked corners.
  for (int y = 8; y < 56; ++y)
    for (int x = 16; x < 64; ++x) {
      const Argb c = sheet.Get(ox + x, oy + y);
      // Pixels below half opacity are left out, so the average is not pulled toward transparent
      // black.
      if (A(c) < 128) continue;
      a += 1;
      r += R(c);
      g += G(c);
      b += B(c);
    }
  // If no pixel in the box is opaque enough, the result is kClear. Otherwise each channel is the
  // mean, truncated to an integer.
  if (a == 0) return kClear;
  return Rgb(static_cast<int>(r / a), static_cast<int>(g / a),
             static_cast<int>(b / a));
}

}  // namespace gen
