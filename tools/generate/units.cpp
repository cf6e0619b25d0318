/*
 * Draws unit pictures from ids 0..99. KindOf turns an id into a kind, with ids above 50 mirrored
 * onto 100 - id; SideOf picks the side and ColoursOfSide its palette. DrawChit builds a counter
 * whose front wedge points right, and DrawCard builds a 200x200 card with the unit facing up. Both
 * use Symbol, so a card's badge matches its chit. The sheets place cell n at column n % 10, row n
 * / 10.
 */
#include "tools/generate/units.h"

#include <cmath>
#include <vector>

namespace gen {

// Example: id 88 becomes 100 - 88 = 12 and reads as Armour, the same as id 12. Id 0, negative ids
// and ids of 100 and above are not mirrored and fall through to Empty.
Kind KindOf(int id) {
  if (id == 50) return Kind::Neutral;
  if (id > 50 && id < 100) id = 100 - id;
  if (id == 1) return Kind::Leader;
  if (id >= 2 && id <= 9) return Kind::Infantry;
  if (id >= 10 && id <= 19) return Kind::Armour;
  if (id >= 20 && id <= 29) return Kind::Artillery;
  if (id >= 30 && id <= 39) return Kind::Recon;
  if (id >= 40 && id <= 48) return Kind::Support;
  if (id == 49) return Kind::Rocket;
  return Kind::Empty;
}

// Ids 0, 50 and anything outside 1..99 give 2, which ColoursOfSide turns to grey.
int SideOf(int id) {
  if (id >= 1 && id <= 49) return 0;
  if (id >= 51 && id <= 99) return 1;
  return 2;
}

// Each brace list fills SideColours in field order: body, light, dark, back. Any side other than 0
// or 1 takes the grey default.
SideColours ColoursOfSide(int side) {
  switch (side) {
    case 0:  // blue
      return {Rgb(46, 92, 196), Rgb(140, 178, 244), Rgb(14, 30, 78),
              Rgb(20, 30, 58)};
    case 1:  // red
      return {Rgb(190, 46, 34), Rgb(244, 150, 120), Rgb(74, 14, 10),
              Rgb(56, 22, 20)};
    default:  // grey, for id 50
      return {Rgb(132, 132, 128), Rgb(206, 206, 198), Rgb(40, 40, 40),
              Rgb(42, 42, 42)};
  }
}

namespace {

const Argb kSymbol = Rgb(248, 248, 240);
const Argb kGold = Rgb(250, 206, 50);
const Argb kFront = Rgb(255, 236, 120);
const Argb kFlame = Rgb(255, 160, 30);

// Ten points, 36 degrees apart, alternate between the outer radius ro (even k) and the inner
// radius ri (odd k). The default turn of -90 puts the first outer point at (cx, cy - ro).
std::vector<Pt> Star(double cx, double cy, double ro, double ri,
                     double turn = -90) {
  std::vector<Pt> p;
  for (int k = 0; k < 10; ++k) {
    const double a = (turn + 36.0 * k) * M_PI / 180.0;
    const double rr = (k % 2 == 0) ? ro : ri;
    p.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a)});
  }
  return p;
}

// A rocket pointing right with its centre line at y = cy.
void RocketShape(Raster& r, double x0, double x1, double cy, double h,
                 Argb body, Argb outline, double ow) {
  // The nose takes the last 30% of the length. The point at 12% lies on the centre line and cuts a
  // notch into the tail between the fins. With x0 0 and x1 100, the straight body runs from 25 to
  // 70 and the tip is at 100.
  const double nose = (x1 - x0) * 0.3;
  std::vector<Pt> shape = {
      {x0, cy - h * 0.95},        {x0 + (x1 - x0) * 0.25, cy - h * 0.45},
      {x1 - nose, cy - h * 0.45}, {x1, cy},
      {x1 - nose, cy + h * 0.45}, {x0 + (x1 - x0) * 0.25, cy + h * 0.45},
      {x0, cy + h * 0.95},        {x0 + (x1 - x0) * 0.12, cy}};
  // The closed outline is drawn first at twice ow, then the fill goes over it, so only the part
  // outside the fill stays as a border.
  if (ow > 0) r.Polyline(shape, ow * 2, outline, true);
  r.FillPolygon(shape, body);
}

// The type symbol, centred, half sizes hx and hy, stroke sw, with a dark
// outline of width ow around it.
void Symbol(Raster& r, Kind k, double cx, double cy, double hx, double hy,
            double sw, double ow, Argb ink) {
  // Every line shape is drawn twice: first in ink, widened by 2 * ow, then in kSymbol at width sw
  // on top, so the ink shows as an outline ow wide. With ow 0, as on small chits, the ink pass has
  // the same width and is fully covered.
  auto stroke = [&](double x0, double y0, double x1, double y1) {
    r.Line(x0, y0, x1, y1, sw + 2 * ow, ink);
  };
  auto paint = [&](double x0, double y0, double x1, double y1) {
    r.Line(x0, y0, x1, y1, sw, kSymbol);
  };
  switch (k) {
    case Kind::Infantry:
      stroke(cx - hx, cy - hy, cx + hx, cy + hy);
      stroke(cx - hx, cy + hy, cx + hx, cy - hy);
      paint(cx - hx, cy - hy, cx + hx, cy + hy);
      paint(cx - hx, cy + hy, cx + hx, cy - hy);
      break;
    case Kind::Armour:
      // The ellipse is flattened to 0.8 of hy, and both radii grow by ow, so the ink ring frames
      // the white one.
      r.EllipseRing(cx, cy, hx + ow, hy * 0.8 + ow, sw + 2 * ow, ink);
      r.EllipseRing(cx, cy, hx, hy * 0.8, sw, kSymbol);
      break;
    case Kind::Artillery:
      r.FillCircle(cx, cy, hy * 0.72 + ow, ink);
      r.FillCircle(cx, cy, hy * 0.72, kSymbol);
      break;
    case Kind::Recon:
      stroke(cx - hx, cy + hy, cx + hx, cy - hy);
      paint(cx - hx, cy + hy, cx + hx, cy - hy);
      break;
    case Kind::Support:
      stroke(cx - hx, cy, cx + hx, cy);
      stroke(cx, cy - hy, cx, cy + hy);
      paint(cx - hx, cy, cx + hx, cy);
      paint(cx, cy - hy, cx, cy + hy);
      break;
    case Kind::Leader:
      // The outer radius grows by 1.6 * ow but the inner one only by ow, so the ink still shows
      // beyond the sharp tips.
      r.FillPolygon(Star(cx, cy, hy * 1.25 + ow * 1.6, hy * 0.55 + ow), ink);
      r.FillPolygon(Star(cx, cy, hy * 1.25, hy * 0.55), kGold);
      break;
    case Kind::Rocket:
      RocketShape(r, cx - hx * 1.2, cx + hx * 1.3, cy, hy * 1.1, kFlame, ink,
                  ow);
      break;
    case Kind::Neutral: {
      std::vector<Pt> d = {
          {cx, cy - hy}, {cx + hx, cy}, {cx, cy + hy}, {cx - hx, cy}};
      r.Polyline(d, sw + 2 * ow, ink, true);
      r.Polyline(d, sw, kSymbol, true);
      break;
    }
    case Kind::Empty: break;
  }
}

// The chit is drawn in a d x d scratch raster and then copied to (ox, oy). When d is 40 or more it
// takes the large layout, whose pixel positions are fixed for a 55 cell. Smaller cells take the
// small layout, fixed for 20.
void DrawChit(Raster& r, int ox, int oy, int id, int d) {
  const Kind k = KindOf(id);
  if (k == Kind::Empty) {
    // Cell 0: an empty-hex sign for the palette.
    const double c = d / 2.0;
    const Argb grey = Rgb(150, 150, 150);
    Raster tmp(d, d);
    // Both strokes are at least 1.5 pixels wide. At d 20, d * 0.06 is 1.2, so 1.5 is used; at d 55
    // the width is 3.3.
    tmp.Ring(c, c, d * 0.3, std::max(1.5, d * 0.06), grey);
    tmp.Line(c - d * 0.25, c + d * 0.25, c + d * 0.25, c - d * 0.25,
             std::max(1.5, d * 0.06), grey);
    r.Draw(tmp, ox, oy);
    return;
  }
  const SideColours sc = ColoursOfSide(SideOf(id));
  Raster t(d, d);
  const bool big = d >= 40;
  const double edge = big ? 2.0 : 1.0;
  // Counter with a dark rim and a lighter inner bevel.
  t.FillRect(0, 0, d, d, k == Kind::Leader ? kGold : sc.dark);
  // The body is inset by edge on every side; at d 55 with edge 2 it covers pixels 2..52.
  t.FillRect(static_cast<int>(edge), static_cast<int>(edge),
             d - static_cast<int>(2 * edge), d - static_cast<int>(2 * edge),
             sc.body);
  if (big) {
    // Bevel two pixels wide just inside the rim: top and left strips lie half-way to light, bottom
    // and right are shaded to 0.7.
    t.FillRect(2, 2, d - 4, 2, Mix(sc.body, sc.light, 0.5));
    t.FillRect(2, 2, 2, d - 4, Mix(sc.body, sc.light, 0.5));
    t.FillRect(2, d - 4, d - 4, 2, Shade(sc.body, 0.7));
    t.FillRect(d - 4, 2, 2, d - 4, Shade(sc.body, 0.7));
  }
  // Front: a bright wedge on the right edge, so the facing reads at once.
  const double mid = d / 2.0;
  if (big) {
    // A dark triangle with a smaller kFront triangle inside leaves a dark outline; at d 55 the tip
    // sits at x 52, on mid 27.5. Small chits get only the bright wedge, its tip 0.8 from the edge.
    t.FillPolygon({{d - 15.0, mid - 11}, {d - 3.0, mid}, {d - 15.0, mid + 11}},
                  sc.dark);
    t.FillPolygon({{d - 13.5, mid - 8}, {d - 4.5, mid}, {d - 13.5, mid + 8}},
                  kFront);
  } else {
    t.FillPolygon({{d - 5.2, mid - 4.6}, {d - 0.8, mid}, {d - 5.2, mid + 4.6}},
                  kFront);
  }
  if (big) {
    // The symbol's centre (24, 28) lies left of the middle to clear the wedge, and the leader's
    // star is drawn 1.35 times larger.
    const double grow = k == Kind::Leader ? 1.35 : 1.0;
    // No id: the game turns chits to their facing, and a number would
    // read sideways or upside down.
    Symbol(t, k, 24, 28, 11 * grow, 9 * grow, 4.0, 1.2, sc.dark);
  } else {
    const double grow = k == Kind::Leader ? 1.3 : 1.0;
    // ow 0 means no ink outline at this size.
    Symbol(t, k, 8.2, 10, 4.6 * grow, 4.6 * grow, 2.0, 0.0, sc.dark);
  }
  r.Put(t, ox, oy);
}

// ---- card pictures (200x200, facing up)

void Tank(Raster& r, const SideColours& c, bool neutral) {
  // Card coordinates, with the front at the top: tracks at x 50..72 and 128..150, barrel up to y
  // 30. Each part is filled dark first, then a slightly smaller lighter part goes over it, so the
  // dark shows as an outline.
  const Argb track = Shade(c.dark, 0.8), hull = c.body,
             turret = Mix(c.body, c.light, 0.35);
  r.FillRect(50, 46, 22, 116, c.dark);
  r.FillRect(128, 46, 22, 116, c.dark);
  for (int y = 50; y < 158; y += 8) {
    r.FillRect(52, y, 18, 4, Mix(track, c.light, 0.3));
    r.FillRect(130, y, 18, 4, Mix(track, c.light, 0.3));
  }
  r.FillPolygon(
      {{66, 64}, {80, 50}, {120, 50}, {134, 64}, {134, 156}, {66, 156}},
      c.dark);
  r.FillPolygon(
      {{69, 65}, {81, 53}, {119, 53}, {131, 65}, {131, 153}, {69, 153}}, hull);
  r.FillRect(93, 30, 14, 80, c.dark);
  r.FillRect(95, 32, 10, 78, Mix(hull, c.light, 0.25));
  r.FillRect(90, 30, 20, 10, c.dark);
  r.FillCircle(100, 114, 29, c.dark);
  r.FillCircle(100, 114, 26, turret);
  r.FillCircle(111, 124, 8, c.dark);
  r.FillCircle(111, 124, 6, Mix(turret, c.light, 0.4));
  // A neutral tank gets a red stripe across the rear hull.
  if (neutral) r.FillRect(80, 140, 40, 8, Rgb(200, 60, 40));
}

void Soldier(Raster& r, const SideColours& c, double x, double y) {
  // The rifle runs from y + 4 up to y - 30, toward the card's front.
  r.Line(x + 12, y + 4, x + 12, y - 30, 5, c.dark);  // rifle forward
  r.Line(x + 12, y + 2, x + 12, y - 27, 2, Mix(c.dark, c.light, 0.4));
  r.FillEllipse(x, y + 8, 21, 11, c.dark);  // shoulders
  r.FillEllipse(x, y + 8, 18.5, 8.5, Mix(c.body, c.dark, 0.3));
  r.FillCircle(x, y + 4, 12.5, c.dark);  // helmet
  r.FillCircle(x, y + 4, 10.5, c.body);
  r.FillCircle(x - 3, y + 1, 3.5, Mix(c.body, c.light, 0.6));
}

void Squad(Raster& r, const SideColours& c) {
  // Six soldiers in three rows, all facing up.
  Soldier(r, c, 100, 66);
  Soldier(r, c, 62, 100);
  Soldier(r, c, 138, 100);
  Soldier(r, c, 56, 140);
  Soldier(r, c, 100, 130);
  Soldier(r, c, 144, 140);
}

void Gun(Raster& r, const SideColours& c) {
  // The trails spread down from the carriage at y 112 to y 164, and the barrel points up to y 30.
  r.Line(90, 112, 62, 164, 11, c.dark);
  r.Line(110, 112, 138, 164, 11, c.dark);
  r.Line(90, 112, 62, 164, 6, c.body);
  r.Line(110, 112, 138, 164, 6, c.body);
  r.FillRect(58, 90, 16, 38, c.dark);
  r.FillRect(126, 90, 16, 38, c.dark);
  r.FillRect(93, 30, 14, 88, c.dark);
  r.FillRect(95, 32, 10, 84, Mix(c.body, c.light, 0.3));
  r.FillRect(89, 30, 22, 10, c.dark);
  r.FillRect(68, 84, 64, 16, c.dark);
  r.FillRect(70, 86, 60, 12, Mix(c.body, c.light, 0.2));
  r.FillCircle(100, 112, 13, c.dark);
  r.FillCircle(100, 112, 10, c.body);
}

void Car(Raster& r, const SideColours& c) {
  // Open scout car: four big wheels, two crew, a gun forward.
  for (double y : {70.0, 136.0}) {
    r.FillEllipse(66, y, 11, 17, c.dark);
    r.FillEllipse(134, y, 11, 17, c.dark);
    r.FillEllipse(66, y, 6, 11, Mix(c.dark, c.light, 0.3));
    r.FillEllipse(134, y, 6, 11, Mix(c.dark, c.light, 0.3));
  }
  r.FillPolygon(
      {{80, 60}, {92, 44}, {108, 44}, {120, 60}, {124, 156}, {76, 156}},
      c.dark);
  r.FillPolygon(
      {{83, 61}, {94, 47}, {106, 47}, {117, 61}, {121, 153}, {79, 153}},
      c.body);
  r.FillRect(82, 86, 36, 4, c.dark);  // windscreen
  r.Line(100, 100, 100, 34, 5, c.dark);
  r.Line(100, 98, 100, 37, 2, Mix(c.dark, c.light, 0.5));
  for (double y : {104.0, 130.0}) {
    r.FillCircle(100, y, 10, c.dark);
    r.FillCircle(100, y, 8, Mix(c.body, c.light, 0.45));
  }
}

void Truck(Raster& r, const SideColours& c) {
  for (int y : {54, 120, 142}) {
    r.FillRect(58, y, 14, 22, c.dark);
    r.FillRect(128, y, 14, 22, c.dark);
  }
  r.FillRect(70, 36, 60, 46, c.dark);
  r.FillRect(73, 39, 54, 40, Mix(c.body, c.light, 0.3));
  r.FillRect(77, 42, 46, 12, Mix(c.dark, c.light, 0.3));  // windscreen
  r.FillRect(66, 86, 68, 80, c.dark);
  r.FillRect(69, 89, 62, 74, Mix(c.body, c.dark, 0.25));
  for (int y = 98; y < 162; y += 14)
    r.FillRect(69, y, 62, 2, Shade(c.body, 0.55));
  // A kSymbol cross on the cargo bed, drawn after the slats so it covers them.
  r.FillRect(93, 104, 14, 42, kSymbol);
  r.FillRect(79, 118, 42, 14, kSymbol);
}

void Jeep(Raster& r, const SideColours& c) {
  for (int y : {56, 124}) {
    r.FillRect(56, y, 16, 28, c.dark);
    r.FillRect(128, y, 16, 28, c.dark);
  }
  r.FillPolygon(
      {{72, 46}, {128, 46}, {134, 58}, {134, 160}, {66, 160}, {66, 58}},
      c.dark);
  r.FillPolygon(
      {{74, 49}, {126, 49}, {131, 59}, {131, 157}, {69, 157}, {69, 59}},
      c.body);
  r.FillRect(70, 98, 60, 7, c.dark);  // windscreen
  r.FillPolygon(Star(100, 74, 22, 9.5), c.dark);
  r.FillPolygon(Star(100, 74, 18.5, 7.8), kGold);
  r.FillCircle(86, 132, 11, c.dark);
  r.FillCircle(86, 132, 9, Mix(c.body, c.light, 0.4));
  // Pennant on its antenna.
  r.Line(118, 150, 118, 34, 3.5, c.dark);
  r.FillPolygon({{119, 34}, {150, 43}, {119, 52}}, c.dark);
  r.FillPolygon({{120, 37}, {144, 43}, {120, 49}}, kGold);
}

void BigRocket(Raster& r, const SideColours& c) {
  // The exhaust flame is drawn first, so the fins and body overlap its top.
  r.FillPolygon({{100, 150}, {86, 172}, {100, 164}, {114, 172}}, kFlame);
  r.FillPolygon({{100, 152}, {93, 166}, {100, 161}, {107, 166}},
                Rgb(255, 240, 140));
  r.FillPolygon({{84, 114}, {62, 150}, {84, 146}}, c.dark);
  r.FillPolygon({{116, 114}, {138, 150}, {116, 146}}, c.dark);
  r.FillPolygon({{82, 62}, {100, 30}, {118, 62}, {118, 150}, {82, 150}},
                c.dark);
  r.FillPolygon({{85, 63}, {100, 36}, {115, 63}, {115, 147}, {85, 147}},
                kFlame);
  r.FillRect(85, 68, 30, 9, c.body);
  r.FillRect(85, 124, 30, 9, c.body);
}

void DrawCard(Raster& r, int ox, int oy, int id) {
  const Kind k = KindOf(id);
  // Layout: a 3-pixel rim in the body colour, then a 22-pixel band reaching x 25, then a framed
  // ground square from 27 to 173, with a kFront strip on its top edge marking the front.
  Raster t(200, 200);
  if (k == Kind::Empty) {
    t.Fill(Rgb(24, 24, 24));
    t.FrameRect(0, 0, 200, 200, 3, Rgb(80, 80, 80));
    r.Put(t, ox, oy);
    return;
  }
  const SideColours c = ColoursOfSide(SideOf(id));
  t.Fill(c.back);
  // Rim band where the game draws the shield pips.
  t.FrameRect(0, 0, 200, 200, 3, c.body);
  t.FrameRect(3, 3, 194, 194, 22, Mix(c.back, kInk, 0.45));
  // Ground under the unit, with a faint texture.
  const Argb ground = Rgb(78, 84, 60);
  t.FillRect(27, 27, 146, 146, ground);
  // One dot every 5 pixels on every fifth row, with odd rows shifted by 2. For y 28, y / 5 is 5,
  // which is odd, so x starts at 30; for y 33 the row index is 6 and x starts at 28.
  for (int y = 28; y < 172; y += 5)
    for (int x = 28 + (y / 5 % 2) * 2; x < 172; x += 5)
      t.Set(x, y, Shade(ground, 0.85));
  t.FrameRect(25, 25, 150, 150, 2, c.body);
  // The front edge in the wedge colour of the chits.
  t.FillRect(27, 25, 146, 3, kFront);
  switch (k) {
    case Kind::Leader: Jeep(t, c); break;
    case Kind::Infantry: Squad(t, c); break;
    case Kind::Armour: Tank(t, c, false); break;
    case Kind::Artillery: Gun(t, c); break;
    case Kind::Recon: Car(t, c); break;
    case Kind::Support: Truck(t, c); break;
    case Kind::Rocket: BigRocket(t, c); break;
    case Kind::Neutral: Tank(t, c, true); break;
    case Kind::Empty: break;
  }
  // The chit's own symbol as a badge. No id or kind in letters: the card
  // is turned to the unit's facing.
  t.FillRect(144, 30, 27, 22, c.dark);
  t.FillRect(145, 31, 25, 20, c.body);
  Symbol(t, k, 157.5, 41, 7, 6, 2.5, 0.8, c.dark);
  r.Put(t, ox, oy);
}

}  // namespace

// Sizes below 40 get the small layout, so 20 and 55 differ in detail, not just in scale.
Raster Chit(int id, int size) {
  Raster r(size, size);
  DrawChit(r, 0, 0, id, size);
  return r;
}

// Id n goes to column n % 10, row n / 10; id 37, for example, lands at (7 * cell, 3 * cell). Cell
// 0 holds the empty-hex sign and cell 50 the grey neutral.
Raster ChitSheet(int cell) {
  Raster sheet(cell * 10, cell * 10);
  for (int n = 0; n < 100; ++n)
    DrawChit(sheet, cell * (n % 10), cell * (n / 10), n, cell);
  return sheet;
}

Raster CardSheet() {
  // The same grid at 200 pixels per cell. Frame 0 is the plain dark empty card, and frame 50 is
  // the grey tank with its red stripe.
  Raster sheet(2000, 2000);
  for (int n = 0; n < 100; ++n)
    DrawCard(sheet, 200 * (n % 10), 200 * (n / 10), n);
  return sheet;
}

}  // namespace gen
