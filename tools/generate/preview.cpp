/*
 * Renders a scenario's menu preview: a framed title bar with the name and map scale, a map panel,
 * and a footer with the task, unit counts per side and any switched-off options. MapView draws the
 * map either whole at a 4-pixel hex pitch for large maps, or as the first window at a 12-pixel
 * pitch. It lays all tiles first, then draws the line marks, objective rings and unit chits over
 * them.
 */
#include "tools/generate/preview.h"

#include <string>

#include "tools/generate/terrain.h"
#include "tools/generate/units.h"

namespace gen {

namespace {

namespace sl = game::slot;

// The first window, or the whole world, with one tile picture per hex.
void MapView(Raster& out, const World& w, const Raster& tiles,
             const Raster& chits, bool whole, int ox, int oy) {
  const int cols = whole ? kCols : game::kWindowCols;
  const int rows = whole ? kRows : game::kWindowRows;
  const int pitch = whole ? 4 : 12;
  const int tw = whole ? 5 : 15, th = whole ? 5 : 13;
  std::vector<Raster> tileCache(96);
  // Even columns are drawn in the first pass and odd ones, which sit half a pitch lower, in the
  // second, so odd tiles lie over their even neighbours.
  for (int pass = 0; pass < 2; ++pass)
    for (int c = pass; c < cols; c += 2)
      for (int r = 0; r < rows; ++r) {
        const int t = w.Tile(c, r);
        // Tile numbers outside 1..95 are left blank.
        if (t <= 0 || t >= 96) continue;
        // Each tile is cut from the sheet and scaled only on first use; an entry not yet built has
        // width 0. Tile t sits in cell (t % 12, t / 12) of 80x64 cells, so t = 25 is cut at (80,
        // 128).
        if (tileCache[t].w() == 0)
          tileCache[t] =
              tiles.Crop(80 * (t % 12), 64 * (t / 12), 80, 64).Stretch(tw, th);
        out.Draw(tileCache[t], ox + pitch * c,
                 oy + pitch * r + ((c & 1) ? pitch / 2 : 0));
      }
  for (int c = 0; c < cols; ++c)
    for (int r = 0; r < rows; ++r) {
      const int x = ox + pitch * c + (whole ? 0 : 2);
      const int y = oy + pitch * r + ((c & 1) ? pitch / 2 : 0);
      const int g = w.Ground(c, r);
      const int id = w.Unit(c, r);
      if (whole) {
        // Lines read better as marks than as shrunken tiles.
        const uint8_t f = w.Features(c, r);
        if (f & World::kWallF)
          out.FillRect(x + 1, y + 1, 3, 3, Rgb(220, 216, 204));
        else if (f & World::kRiverF)
          out.FillRect(x + 1, y + 1, 3, 3, Rgb(60, 120, 210));
        else if (f & World::kRoadF)
          out.FillRect(x + 1, y + 1, 2, 2, Rgb(196, 170, 120));
      }
      if (g == ground::kObjective0 || g == ground::kObjective1) {
        const Argb side = g == ground::kObjective0 ? ColoursOfSide(0).body
                                                   : ColoursOfSide(1).body;
        // Rings in the holder's colour, as on the board.
        if (whole) {
          out.FillRect(x - 2, y - 2, 9, 9, kInk);
          out.FillRect(x - 1, y - 1, 7, 7, side);
          out.FillRect(x + 1, y + 1, 3, 3, kInk);
        } else {
          out.Ring(x + 5.5, y + 5.5, 7.5, 4, kInk);
          out.Ring(x + 5.5, y + 5.5, 7, 3, side);
        }
      }
      // Ids 1..99 are units; on the whole map each is a small square in its side's light colour.
      if (id > 0 && id < 100) {
        if (whole) {
          out.FillRect(x - 1, y - 1, 6, 6, kInk);
          out.FillRect(x, y, 4, 4, ColoursOfSide(SideOf(id)).light);
        } else {
          const int facing = w.map().get(c, r, sl::facing);
          // Chit id sits at (id % 10, id / 10) on the 20-pixel sheet, so id 37 is cut at (140,
          // 60); it is halved to 10x10 and turned by facing / 90 quarters, so 180 gives two.
          Raster chit = chits.Crop(20 * (id % 10), 20 * (id / 10), 20, 20)
                            .Reduce(2)
                            .Turned(facing / 90);
          out.Put(chit, x + 1, y + 1);
        }
      }
    }
}

}  // namespace

Raster Preview(const Scenario& s, const World& w, const Raster& tiles,
               const Raster& smallChits) {
  Raster r(kPreviewW, kPreviewH, Rgb(16, 20, 28));
  r.FrameRect(0, 0, kPreviewW, kPreviewH, 2, Rgb(150, 132, 80));
  r.FillRect(2, 2, kPreviewW - 4, 34, Rgb(30, 36, 54));
  r.TextOutlined(12, 8 - kCapTop * 2, s.name, Rgb(250, 220, 120),
                 Rgb(60, 40, 10), 2);
  const std::string scale = s.large ? "LARGE MAP" : "ONE SCREEN";
  r.Text(kPreviewW - 12 - TextWidth(scale), 12 - kCapTop, scale,
         Rgb(200, 204, 214));
  const int mapTop = 38;
  if (s.large) {
    r.FillRect(2, mapTop, kPreviewW - 4, 432, Rgb(10, 12, 16));
    MapView(r, w, tiles, smallChits, true, 0, mapTop);
    // The first window, where every game starts.
    r.FrameRect(0, mapTop, 4 * 48 + 2, 4 * 33 + 4, 1, kWhite);
  } else {
    r.FillRect(2, mapTop, kPreviewW - 4, 432, Rgb(10, 12, 16));
    MapView(r, w, tiles, smallChits, false, 14, mapTop + 12);
  }
  r.FillRect(2, 470, kPreviewW - 4, 34, Rgb(24, 28, 38));
  r.Text(12, 473 - kCapTop, s.task, kWhite);
  // Units are counted over the full kCols by kRows grid whatever the view: ids 1..49 as blue and
  // 51..99 as red.
  int blue = 0, red = 0;
  for (int c = 0; c < kCols; ++c)
    for (int rr = 0; rr < kRows; ++rr) {
      const int id = w.Unit(c, rr);
      if (id >= 1 && id <= 49) ++blue;
      if (id >= 51 && id <= 99) ++red;
    }
  std::string forces = "BLUE " + std::to_string(blue) + " UNITS";
  r.Text(12, 489 - kCapTop, forces, ColoursOfSide(0).light);
  const std::string redText = "RED " + std::to_string(red) + " UNITS";
  r.Text(12 + TextWidth(forces) + 24, 489 - kCapTop, redText,
         ColoursOfSide(1).light);
  // Each option starts with two spaces as a separator, and the joined line is right-aligned 12
  // pixels from the edge.
  std::string options;
  if (s.shieldsOff) options += "  SHIELDS OFF";
  if (s.opFireOff) options += "  OPFIRE OFF";
  if (s.facingOff) options += "  FACING OFF";
  if (!options.empty())
    r.Text(kPreviewW - 12 - TextWidth(options), 489 - kCapTop, options,
           Rgb(250, 200, 120));
  return r;
}

}  // namespace gen
