/*
 * Draws the game's interface pictures (buttons, dials, panels, tooltips, toggles, marks, backdrops
 * and the scenario menu) into Raster images and writes each one as a PNG under grafix/ through
 * Output. Small text helpers place capitals by the top row of the capitals rather than by the font
 * cell, and Button and Solid give the common bordered plates. Each picture function builds one
 * raster from fills, plates, polygons and lines, with coordinates tied to where the pictures are
 * drawn: the card panel and the value box share the value-plate constants so their strips line up.
 * WriteInterfacePictures calls each builder and fixes every file name; BoardPicture and
 * MenuBackdrop are exported on their own.
 */
#include "tools/generate/interface.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>

#include "tools/generate/terrain.h"
#include "tools/generate/units.h"

namespace gen {

namespace {

// Colours shared by several pictures: panel and dark well tones, button faces, the gold rule lines
// and the pale tooltip background.
const Argb kPanel = Rgb(44, 50, 60);
const Argb kPanelDark = Rgb(20, 24, 30);
const Argb kFace = Rgb(70, 82, 98);
const Argb kGoldLine = Rgb(200, 170, 80);
const Argb kTipBack = Rgb(250, 238, 178);

// The six list and map marks, by number 1..6.
const Argb kMarkColour[7] = {0,
                             Rgb(232, 44, 40),   // 1 red: enemy, low orders
                             Rgb(250, 220, 40),  // 2 yellow: objectives
                             Rgb(60, 120, 255),  // 3 blue
                             Rgb(40, 214, 226),  // 4 cyan
                             Rgb(226, 64, 214),  // 5 magenta
                             Rgb(50, 206, 70)};  // 6 green: own units
// Pip colours run from red at 1 to green at 4; index 0 is unused, as in kMarkColour, so the shield
// pips and spip1..4 can index by number.
const Argb kPipColour[5] = {0, Rgb(230, 40, 36), Rgb(250, 140, 30),
                            Rgb(250, 226, 40), Rgb(60, 210, 80)};

// Capital letters use rows 2..11 of the font: lines of capitals can stand
// 12 pixels apart. capsTop is where the top of the capitals goes.
void Caps(Raster& r, int x, int capsTop, std::string_view s, Argb c) {
  // Moves the text up by kCapTop so capsTop names the capitals' first row, not the top of the font
  // cell.
  r.Text(x, capsTop - kCapTop, s, c);
}
void CapsCentered(Raster& r, int cx, int capsTop, std::string_view s, Argb c) {
  // Integer halving: for a width of 21 the text starts at cx - 10.
  Caps(r, cx - TextWidth(s) / 2, capsTop, s, c);
}
void CapsCenteredOutlined(Raster& r, int cx, int capsTop, std::string_view s,
                          Argb c, Argb o) {
  // Centring is left to Raster's outlined text; only the capital offset is applied here.
  r.TextCenteredOutlined(cx, capsTop - kCapTop, s, c, o);
}

// Lines of capitals centred in a box.
void CapsBlock(Raster& r, int x, int y, int w, int h,
               std::initializer_list<std::string_view> lines, Argb c,
               int pitch = 12) {
  const int n = static_cast<int>(lines.size());
  // Each line has 10 rows of capitals and lines start pitch apart, so two lines at pitch 12 span
  // 20 + 2 = 22 rows. With no lines (EditorButton passes none) total is -2 but the loop draws
  // nothing.
  const int total = n * 10 + (n - 1) * (pitch - 10);
  // The +1 puts an odd leftover row above the text: a 29-high button with 22 rows of text gets top
  // 4, leaving 3 rows below.
  int top = y + (h - total + 1) / 2;
  for (std::string_view s : lines) {
    CapsCentered(r, x + w / 2, top, s, c);
    top += pitch;
  }
}

// A black one-pixel border is made by filling the whole raster with kInk, then laying the plate
// one pixel in; the captions are centred over the full size.
Raster Button(int w, int h, Argb face,
              std::initializer_list<std::string_view> lines,
              Argb ink = kWhite) {
  Raster r(w, h);
  r.FillRect(0, 0, w, h, kInk);
  r.Plate(1, 1, w - 2, h - 2, face);
  CapsBlock(r, 0, 0, w, h, lines, ink);
  return r;
}

Raster Solid(int w, int h, Argb c, bool border) {
  Raster r(w, h, c);
  // The optional border is the fill colour at 0.45 shade; the spip squares pass false.
  if (border) r.FrameRect(0, 0, w, h, 1, Shade(c, 0.45));
  return r;
}

// ---- dials

Raster NumBox() {
  // Three digit columns, each with a red decrease band on top, a green increase band below and a
  // dark well between.
  Raster r(160, 140);
  r.FillRect(0, 0, 160, 140, Rgb(60, 66, 78));
  r.FrameRect(0, 0, 160, 140, 2, Rgb(150, 160, 176));
  for (int n = 0; n < 3; ++n) {
    // Columns start at x 7, 56 and 105; the 47-wide plates at x + 1 leave a two-pixel gap between
    // columns.
    const int x = 7 + 49 * n;
    // Decrease band above the digit, increase band below it.
    r.Plate(x + 1, 8, 47, 33, Rgb(110, 48, 44));
    r.FillPolygon({{x + 14.0, 17}, {x + 34.0, 17}, {x + 24.0, 29}},
                  Rgb(250, 200, 190));
    r.FillRect(x + 5, 22, 7, 3, kWhite);  // minus
    r.FillRect(x + 37, 22, 7, 3, kWhite);
    r.Plate(x + 1, 105, 47, 29, Rgb(44, 104, 56));
    r.FillPolygon({{x + 14.0, 124}, {x + 34.0, 124}, {x + 24.0, 112}},
                  Rgb(200, 250, 200));
    for (int px : {x + 5, x + 37}) {  // plus
      r.FillRect(px, 118, 7, 3, kWhite);
      r.FillRect(px + 2, 116, 3, 7, kWhite);
    }
    // The dark well spans rows 43 to 100 of the column.
    r.FillRect(x + 2, 43, 45, 58, kPanelDark);
  }
  return r;
}

Raster Digit(int d) {
  Raster r(40, 56, Rgb(236, 232, 214));
  r.FrameRect(0, 0, 40, 56, 2, Rgb(120, 116, 100));
  r.FillRect(2, 27, 36, 1, Rgb(196, 190, 170));
  // d must be 0..9 to give a digit character; WriteInterfacePictures passes only those.
  const std::string s(1, static_cast<char>('0' + d));
  // Scaled 3x the digit's ten rows are 30 pixels high.
  r.Text(8, 13 - kCapTop * 3, s, Rgb(24, 28, 40), 3);
  return r;
}

// ---- small buttons and plates

Raster RocketButton() {
  Raster r(33, 22);
  r.FillRect(0, 0, 33, 22, kInk);
  r.Plate(1, 1, 31, 20, Rgb(90, 60, 44));
  // The body's nose is at x 29; the point at (7, 11) notches the tail.
  std::vector<Pt> body = {{5, 6},     {10, 8.5},  {22, 8.5}, {29, 11},
                          {22, 13.5}, {10, 13.5}, {5, 16},   {7, 11}};
  r.FillPolygon(body, Rgb(255, 170, 40));
  r.FillRect(10, 9, 3, 5, Rgb(190, 50, 30));
  return r;
}

Raster Arrow() {
  Raster r(20, 20);
  std::vector<Pt> a = {{2, 8.5}, {11, 8.5},  {11, 4},  {19, 10},
                       {11, 16}, {11, 11.5}, {2, 11.5}};
  // The outline is stroked first and the fill laid over it, so only the outer part of the 2.2-wide
  // stroke stays as a border.
  r.Polyline(a, 2.2, kInk, true);
  r.FillPolygon(a, Rgb(255, 232, 60));
  return r;
}

Raster Clock(int frame, Argb back) {
  Raster r(40, 40, back);
  r.FillCircle(20, 20, 17, kInk);
  r.FillCircle(20, 20, 15.5, Rgb(230, 226, 210));
  for (int k = 0; k < 12; ++k) {
    // Twelve ticks 30 degrees apart from radius 12 to 14.5; x uses sin and y uses -cos, so angle 0
    // points up and angles grow clockwise.
    const double a = k * M_PI / 6;
    r.Line(20 + 12 * std::sin(a), 20 - 12 * std::cos(a),
           20 + 14.5 * std::sin(a), 20 - 14.5 * std::cos(a), 1.6,
           Rgb(60, 60, 70));
  }
  // The long hand turns 2π/9 per frame, so frames 0 to 8 give nine positions over one turn; the
  // short hand turns at half that angle, offset by one radian.
  const double a = frame * 2 * M_PI / 9;
  r.Line(20, 20, 20 + 12 * std::sin(a), 20 - 12 * std::cos(a), 3,
         Rgb(200, 40, 30));
  r.Line(20, 20, 20 + 7 * std::sin(a * 0.5 + 1), 20 - 7 * std::cos(a * 0.5 + 1),
         3, Rgb(40, 40, 50));
  r.FillCircle(20, 20, 2.5, Rgb(40, 40, 50));
  return r;
}

const Argb kWaitBack = Rgb(28, 34, 56);

Raster WaitPlate() {
  Raster r(195, 70, kWaitBack);
  r.FrameRect(0, 0, 195, 70, 2, Rgb(120, 140, 200));
  // The captions start at x 48, leaving the left part of the plate free; PLEASE WAIT starts at x
  // 10.
  Caps(r, 48, 8, "COMPUTER'S", kWhite);
  Caps(r, 48, 22, "TURN", kWhite);
  Caps(r, 48, 40, "THINKING...", Rgb(250, 220, 120));
  Caps(r, 10, 54, "PLEASE WAIT", Rgb(180, 190, 220));
  return r;
}

Raster MessagePlate() {
  Raster r(185, 70, Rgb(16, 20, 26));
  // Two nested one-pixel frames, light outside and near black inside, give the plate a bevelled
  // edge.
  r.FrameRect(0, 0, 185, 70, 1, Rgb(90, 100, 112));
  r.FrameRect(1, 1, 183, 68, 1, Rgb(8, 10, 14));
  return r;
}

Raster BackButton() {
  // The SHIELDS (left) and REACTIVE (right) buttons lie on this picture.
  Raster r(45, 30, kInk);
  // The blue half is 23 wide and the brown half 19, meeting at x 24 with a black column between
  // them.
  r.Plate(1, 1, 23, 28, Rgb(52, 92, 140));
  r.Plate(25, 1, 19, 28, Rgb(130, 84, 40));
  Caps(r, 5, 5, "SH", kWhite);
  Caps(r, 27, 5, "RE", kWhite);
  // A shield and a crosshair under the captions.
  r.FillPolygon({{7, 17}, {17, 17}, {17, 21}, {12, 26}, {7, 21}},
                Rgb(150, 200, 250));
  // The ring and the two one-pixel bars centred on it form the crosshair.
  r.Ring(34.5, 21, 4.5, 1.5, Rgb(250, 210, 150));
  r.FillRect(34, 15, 1, 12, Rgb(250, 210, 150));
  r.FillRect(29, 21, 12, 1, Rgb(250, 210, 150));
  return r;
}

// The card draws the value box of each gauge column 217 pixels above the
// pointer, at the column's left edge, and its number at 215 above: the
// digits' ink covers rows 213 to 204 above the pointer, from the column's
// edge on. The gauge's bottom row of squares covers rows 222 to 213. So
// the plate behind a number starts at row 214, as low as a gap above the
// digits allows, and reaches 3 pixels left of the column on the panel.
const Argb kValuePlate = Rgb(42, 48, 62);
// The strip begins 3 rows into the value box: 217 - 3 = 214 above the pointer.
constexpr int kValuePlateTop = 3;     // in the box, 217 - 214
constexpr int kValuePlateRows = 14;   // rows 214 to 201 above the pointer
constexpr int kValuePlateMargin = 3;  // left of the column, on the panel

// Seven gauge columns 50 pixels apart from x 6; the last starts at 306 and its three squares end
// by x 340, inside the 350-wide panel.
Raster CardPanel() {
  Raster r(350, 100, Rgb(20, 24, 32));
  r.FrameRect(0, 0, 350, 100, 2, Rgb(120, 130, 150));
  Caps(r, 42, 6, "UNIT CARD", Rgb(250, 220, 120));
  struct Col {
    const char* caption;
    Argb colour;
  };
  const Col cols[7] = {{"STR", kMarkColour[6]}, {"ARM", kMarkColour[3]},
                       {"ORD", kMarkColour[2]}, {"MOR", kMarkColour[5]},
                       {"A-A", kMarkColour[4]}, {"ATT", kMarkColour[1]},
                       {"MOV", kPipColour[2]}};
  for (int i = 0; i < 7; ++i) {
    // Captions go 4 pixels into each column, with capitals starting at row 24.
    const int x = 6 + 50 * i;
    Caps(r, x + 4, 24, cols[i].caption, cols[i].colour);
    // Unlit squares, so the scale of each gauge is visible.
    for (int j = 0; j < 4; ++j)
      for (int k = 0; k < 3; ++k)
        r.FrameRect(x + 12 * k, 78 - 12 * j, 10, 10, 1,
                    Mix(cols[i].colour, Rgb(20, 24, 32), 0.7));
    // The panel is drawn 300 above the pointer.
    r.FillRect(x - kValuePlateMargin, 300 - 217 + kValuePlateTop,
               kValuePlateMargin, kValuePlateRows, kValuePlate);
  }
  return r;
}

Raster ValueBox() {
  Raster r(40, 18);
  // Same top, row count and colour as the strip in CardPanel; the rest of the box is left
  // transparent.
  r.FillRect(0, kValuePlateTop, 40, kValuePlateRows, kValuePlate);
  return r;
}

Raster ShieldPip() {
  Raster r(12, 10);
  std::vector<Pt> s = {{0.5, 0.5}, {11.5, 0.5}, {11.5, 5}, {6, 9.5}, {0.5, 5}};
  r.FillPolygon(s, kInk);
  r.FillPolygon({{1.5, 1.5}, {10.5, 1.5}, {10.5, 4.6}, {6, 8.2}, {1.5, 4.6}},
                kPipColour[4]);
  return r;
}

Raster Tooltip(std::string_view a, std::string_view b, int mark) {
  Raster r(88, 32, kTipBack);
  r.FrameRect(0, 0, 88, 32, 1, Rgb(110, 96, 50));
  // Both lines start at one x, so the block is left aligned and centred as a whole; the mark adds
  // 12 pixels, 4 of gap and an 8-pixel square at the block's right end.
  const int width = std::max(TextWidth(a), TextWidth(b)) + (mark ? 12 : 0);
  const int x = (88 - width) / 2;
  Caps(r, x, 5, a, kInk);
  Caps(r, x, 18, b, kInk);
  if (mark) {
    r.FillRect(x + width - 8, 6, 8, 8, kInk);
    // A 6x6 square of the mark colour inside the 8x8 black one leaves a one-pixel black frame.
    r.FillRect(x + width - 7, 7, 6, 6, kMarkColour[mark]);
  }
  return r;
}

Raster PanelCover() {
  Raster r(80, 62, Rgb(34, 40, 50));
  r.FrameRect(0, 0, 80, 62, 1, Rgb(90, 100, 116));
  // Facing (x 3..34), shields (41..76), EMP (3..73): the parts of the three
  // hit regions that both unit boxes share.
  r.FillRect(3, 3, 32, 25, kInk);
  r.Plate(4, 4, 30, 23, Rgb(60, 90, 130));
  r.FillPolygon({{8, 9.5}, {14, 6}, {14, 13}}, kWhite);   // turn left
  r.FillPolygon({{30, 9.5}, {24, 6}, {24, 13}}, kWhite);  // turn right
  r.FillRect(17, 8, 4, 3, Rgb(250, 220, 120));
  CapsCentered(r, 19, 17, "FACE", kWhite);
  r.FillRect(41, 3, 36, 25, kInk);
  r.Plate(42, 4, 34, 23, Rgb(52, 110, 80));
  r.FillPolygon({{53, 6}, {65, 6}, {65, 11}, {59, 15}, {53, 11}},
                Rgb(150, 240, 170));
  CapsCentered(r, 59, 17, "SHLD", kWhite);
  // The EMP plate is the wide lower one, x 3 to 73 and rows 33 to 58, with a lightning polygon at
  // its left.
  r.FillRect(3, 33, 71, 26, kInk);
  r.Plate(4, 34, 69, 24, Rgb(150, 48, 30));
  r.FillPolygon(
      {{12, 37}, {20, 37}, {16, 45}, {21, 45}, {11, 56}, {14, 47}, {9, 47}},
      Rgb(255, 220, 60));
  Caps(r, 28, 41, "EMP", kWhite);
  CapsCentered(r, 56, 41, "!", Rgb(255, 220, 60));
  return r;
}

Raster EmpFlash() {
  Raster r(80, 32, Rgb(255, 250, 210));
  for (int k = 0; k < 16; ++k) {
    // Sixteen rays 22.5 degrees apart, 60 pixels long across and 30 down, reach past the 80x32
    // edges; an ellipse is laid over their centre.
    const double a = k * M_PI / 8;
    r.Line(40, 16, 40 + 60 * std::cos(a), 16 + 30 * std::sin(a), 3,
           Rgb(255, 210, 60));
  }
  r.FillEllipse(40, 16, 24, 11, Rgb(255, 255, 240));
  CapsCenteredOutlined(r, 40, 11, "EMP!", Rgb(220, 40, 20), Rgb(255, 255, 240));
  r.FrameRect(0, 0, 80, 32, 1, Rgb(220, 120, 30));
  return r;
}

Raster Pointer() {
  Raster r(16, 24);
  // The tip is at the top-left corner; the black shape is drawn first so the smaller white shape
  // over it leaves a black outline.
  std::vector<Pt> p = {{0.5, 0.5}, {0.5, 18}, {4.8, 14}, {8, 21.5},
                       {11, 20.3}, {7.8, 13}, {13.5, 13}};
  r.FillPolygon(p, kInk);
  r.FillPolygon({{1.6, 3},
                 {1.6, 15.5},
                 {5.2, 12.2},
                 {8.6, 19.8},
                 {9.6, 19.3},
                 {6.3, 11.8},
                 {11, 11.8}},
                kWhite);
  return r;
}

Raster Toggle(int n) {
  // n is the row of the right column, 0 at the top.
  Raster r(26, 45, kInk);
  r.Plate(1, 1, 24, 43, kFace);
  static const char* const kCaption[10] = {"ORD", "MOV", "ATT", "MOR", "STR",
                                           "GND", "RNG", "FLG", "DIA", "HER"};
  Caps(r, 1, 31, kCaption[n], kWhite);
  if (n <= 4) {
    // A mini chit with the list mark at its corner, as the board shows it.
    const int marks[5] = {1, 2, 3, 4, 5};
    r.Put(Chit(5, 16), 5, 7);
    // Both squares start at the chit's corner, so the black 7x7 shows only as a line on the right
    // and bottom of the 6x6 colour square.
    r.FillRect(5, 7, 7, 7, kInk);
    r.FillRect(5, 7, 6, 6, kMarkColour[marks[n]]);
  } else if (n == 5) {
    r.FillRect(5, 7, 16, 16, Rgb(98, 138, 62));
    for (const Pt& p :
         std::vector<Pt>{{8, 10}, {15, 9}, {11, 15}, {18, 17}, {8, 20}})
      r.FillCircle(p.x, p.y, 2, Rgb(160, 128, 86));
  } else if (n == 6) {
    // Two-pixel dashes every 4 pixels along the four sides of a 16-pixel square, with a blue
    // square in the middle.
    for (int k = 0; k < 16; k += 4) {
      r.FillRect(5 + k, 7, 2, 1, kWhite);
      r.FillRect(5 + k, 22, 2, 1, kWhite);
      r.FillRect(5, 7 + k, 1, 2, kWhite);
      r.FillRect(20, 7 + k, 1, 2, kWhite);
    }
    r.FillRect(11, 13, 4, 4, Rgb(46, 92, 196));
  } else if (n == 7) {
    r.FillRect(8, 6, 2, 18, kWhite);
    r.FillPolygon({{10, 6}, {21, 9}, {10, 14}}, kMarkColour[6]);
    r.FillRect(5, 23, 10, 1, kWhite);
  } else if (n == 8) {
    r.FillRect(3, 9, 20, 12, Rgb(236, 232, 214));
    // Ordinary font size; the +1 puts the capitals one row below the plate's top.
    r.Text(4, 9 - kCapTop + 1, "123", Rgb(24, 28, 40));
  } else {
    // A red ribbon above two concentric gold circles.
    r.FillRect(11, 4, 4, 8, Rgb(200, 40, 40));
    r.FillCircle(13, 17, 6.5, Rgb(250, 206, 50));
    r.FillCircle(13, 17, 4, Rgb(220, 170, 30));
  }
  return r;
}

Raster ToggleOn() {
  Raster r(26, 45);
  r.FrameRect(0, 0, 26, 45, 2, Rgb(90, 255, 110));
  // The green frame plus a filled square in the top-right corner marks a toggle as on.
  r.FillRect(19, 2, 5, 5, Rgb(90, 255, 110));
  return r;
}

Raster Reminder(std::string_view text, Argb back) {
  Raster r(640, 24, back);
  r.FrameRect(0, 0, 640, 24, 1, Rgb(250, 220, 120));
  CapsCentered(r, 320, 7, text, kWhite);
  return r;
}

Raster Mark(int n) {
  // Mark n must be 1..6 to index a colour; the kInk ground leaves a one-pixel black border.
  Raster r(8, 8, kInk);
  r.FillRect(1, 1, 6, 6, kMarkColour[n]);
  return r;
}

Raster ReportBack() {
  Raster r(1024, 768, Rgb(16, 20, 32));
  r.FrameRect(0, 0, 1024, 768, 3, Rgb(80, 90, 120));
  r.FillRect(3, 3, 1018, 32, Rgb(26, 32, 52));
  // Bands behind the blocks of the report: own, enemy, score, bonuses.
  r.FillRect(6, 36, 1012, 62, Rgb(20, 30, 58));
  r.FillRect(6, 136, 1012, 62, Rgb(50, 22, 24));
  r.FillRect(6, 216, 1012, 62, Rgb(40, 36, 20));
  r.FillRect(6, 286, 1012, 62, Rgb(24, 40, 30));
  r.FillRect(6, 376, 1012, 42, Rgb(28, 28, 36));
  // An emblem in the empty lower half.
  const Argb steel = Rgb(70, 78, 100);
  // Two crossed thick lines with short brown lines near their lower ends and a ring around the
  // crossing.
  r.Line(412, 460, 612, 660, 14, steel);
  r.Line(612, 460, 412, 660, 14, steel);
  r.Line(440, 632, 470, 602, 10, Rgb(110, 90, 50));
  r.Line(584, 632, 554, 602, 10, Rgb(110, 90, 50));
  r.Ring(512, 560, 110, 6, Rgb(40, 46, 64));
  CapsCentered(r, 512, 700, "BATTLE REPORT", Rgb(90, 100, 130));
  return r;
}

Raster Badge(std::string_view text, Argb back) {
  Raster r(50, 20, kInk);
  r.FillRect(1, 1, 48, 18, back);
  CapsCenteredOutlined(r, 25, 5, text, kWhite, kInk);
  return r;
}

Raster JumpMapBack() {
  Raster r(1024, 768, Rgb(14, 18, 24));
  // The map area is 760 by 539, closed by three-pixel gold rules on its right and bottom.
  r.FillRect(0, 0, 760, 539, Rgb(24, 30, 30));
  r.FillRect(760, 0, 3, 542, kGoldLine);
  r.FillRect(0, 539, 763, 3, kGoldLine);
  // The part of the world the window can show, for orientation.
  for (int y = 0; y < 539; y += 4) r.Set(5 * 146, y, Rgb(80, 80, 60));
  Caps(r, 790, 20, "JUMP MAP", Rgb(250, 220, 120));
  Caps(r, 790, 50, "LEFT CLICK: JUMP", kWhite);
  Caps(r, 790, 64, "THE WINDOW THERE", kWhite);
  Caps(r, 790, 86, "RIGHT CLICK OR M:", kWhite);
  Caps(r, 790, 100, "CLOSE THE MAP", kWhite);
  const struct {
    int mark;
    const char* text;
  } legend[] = {{6, "YOUR UNITS"}, {1, "ENEMY UNITS"}, {2, "OBJECTIVES"}};
  // Legend rows 22 apart from y 140, each a mark followed by its caption 16 pixels to the right.
  for (int i = 0; i < 3; ++i) {
    const int y = 140 + 22 * i;
    r.Put(Mark(legend[i].mark), 790, y);
    Caps(r, 806, y - 1, legend[i].text, kWhite);
  }
  r.FillRect(0, 690, 1024, 50, Rgb(8, 10, 16));
  return r;
}

Raster BaseHex(bool pair) {
  const Argb line = Rgb(230, 228, 196);
  Raster r(pair ? 42 : 27, 22);
  // A hex 26 wide and 21 high at (ox, oy); full draws all six edges, otherwise only the top edge
  // from v[1] to v[2].
  auto hex = [&](double ox, double oy, bool full) {
    const Pt v[6] = {{ox + 0.5, oy + 10.5},  {ox + 5.5, oy + 0.5},
                     {ox + 20.5, oy + 0.5},  {ox + 25.5, oy + 10.5},
                     {ox + 20.5, oy + 20.5}, {ox + 5.5, oy + 20.5}};
    if (full)
      for (int i = 0; i < 6; ++i)
        r.Line(v[i].x, v[i].y, v[(i + 1) % 6].x, v[(i + 1) % 6].y, 1.0, line);
    else
      r.Line(v[1].x, v[1].y, v[2].x, v[2].y, 1.0, line);
  };
  hex(1, 0, true);
  // The pair adds the top edge of a second hex 21 right and 10 down, from x 26.5 to 41.5, within
  // the 42-wide raster.
  if (pair) hex(21, 10, false);
  // Lines only: make them crisp.
  for (Argb& c : r.px()) c = A(c) >= 90 ? line : kClear;
  return r;
}

Raster YesNo() {
  Raster r(220, 60, kInk);
  r.Plate(2, 2, 216, 56, Rgb(90, 30, 24), 3);
  // Width is measured at scale 2 so the double-size title centres on x 110.
  r.Text(110 - TextWidth("QUIT?", 2) / 2, 10 - kCapTop * 2, "QUIT?",
         Rgb(255, 230, 140), 2);
  CapsCentered(r, 110, 38, "Y = YES      N = NO", kWhite);
  return r;
}

Raster EditorButton(std::string_view caption, int icon) {
  // No lines are passed, so Button draws only the plate; the caption goes lower, at row 17, under
  // the icon.
  Raster r = Button(45, 29, Rgb(66, 78, 60), {});
  CapsCentered(r, 22, 17, caption, kWhite);
  // Icons 0 to 2 pick chit, ground dots and hex; any other value draws the default picture.
  switch (icon) {
    case 0: r.Put(Chit(12, 12), 16, 3); break;
    case 1:
      for (const Pt& p :
           std::vector<Pt>{{16, 7}, {22, 5}, {28, 8}, {20, 11}, {26, 12}})
        r.FillCircle(p.x, p.y, 2, Rgb(200, 160, 100));
      break;
    case 2:
      r.FillPolygon(
          {{15, 8.5}, {18.5, 3}, {26.5, 3}, {30, 8.5}, {26.5, 14}, {18.5, 14}},
          Rgb(98, 150, 62));
      break;
    default:
      r.FillRect(14, 4, 14, 8, Rgb(230, 190, 40));
      r.FillRect(10, 6, 4, 6, Rgb(160, 160, 160));
      r.FillCircle(17, 12, 2, kInk);
      r.FillCircle(25, 12, 2, kInk);
      break;
  }
  return r;
}

Raster Backdrop(bool tiles) {
  // Both backdrops are 703 rows high; tiles picks the tile-sheet layout, otherwise the unit and
  // ground legend.
  Raster r(1024, 703, Rgb(22, 26, 34));
  if (tiles) {
    r.FillRect(0, 0, 960, 512, Rgb(36, 42, 50));
    for (int k = 0; k <= 12; ++k)
      r.FillRect(80 * k, 0, 1, 512, Rgb(56, 62, 72));
    for (int k = 0; k <= 8; ++k) r.FillRect(0, 64 * k, 960, 1, Rgb(56, 62, 72));
    int y = 528;
    for (std::string_view line :
         {"HEX TILES: PICK ONE, THEN LEFT CLICK HEXES ON THE MAP TO PAINT IT.",
          "SPACE DROPS THE TILE.  BADGES: TEM-2 / TEM-1 EXPOSED GROUND (HITS "
          "HURT MORE),",
          "TEM+1 / TEM+2 COVER (HITS HURT LESS), NO LOS BLOCKS THE LINE OF "
          "SIGHT.",
          "ROADS, RIVERS AND WALLS ARE PICTURES: GIVE THEIR HEXES THE GROUND "
          "CODES",
          "4 ROAD, 3 VERY ROUGH OR 5 WALL TO GIVE THEM THEIR RULES."}) {
      Caps(r, 24, y, line, Rgb(220, 224, 232));
      y += 18;
    }
    return r;
  }
  r.FillRect(0, 0, 550, 550, Rgb(36, 42, 50));
  int y = 24;
  // Each call writes one line at x 570 and moves y down 16; a bare y += 16 leaves an empty line.
  auto line = [&](std::string_view s, Argb c) {
    Caps(r, 570, y, s, c);
    y += 16;
  };
  const Argb head = Rgb(250, 220, 120), text = Rgb(220, 224, 232);
  line("UNIT CHITS", head);
  line("1 LEADER (99 THE ENEMY'S)", text);
  line("2-9 INFANTRY   10-19 ARMOUR", text);
  line("20-29 ARTILLERY  30-39 RECON", text);
  line("40-48 SUPPORT   49 ROCKET", text);
  line("50 NEUTRAL (MOVES WITH RED)", text);
  line("51-98: RED UNITS, 100-N IS", text);
  line("THE SAME KIND AS N", text);
  line("PICK, CLICK A HEX, SET DIALS", text);
  y += 16;
  line("GROUND OVERLAYS", head);
  line("2 ROUGH (2 MOVES)", text);
  line("3 VERY ROUGH (3 MOVES)", text);
  line("4 ROAD (FREE STEP)", text);
  line("5 WALL (RED CANNOT ENTER)", text);
  line("6 BLOCKS LINE OF SIGHT", text);
  line("12 BLUE OBJECTIVE", text);
  line("13 RED OBJECTIVE", text);
  line("24 WRECK   OTHERS: DECORATION", text);
  line("2-6 SHOW WITH THE GND TOGGLE", text);
  y += 16;
  line("SPACE DROPS WHAT YOU CARRY", head);
  return r;
}

Raster SwordsPicture(int w, int h, double scale, double ox, double oy) {
  Raster r(w, h);
  auto sword = [&](double x0, double y0, double x1, double y1) {
    r.Line(ox + x0 * scale, oy + y0 * scale, ox + x1 * scale, oy + y1 * scale,
           4.2 * scale, kInk);
    r.Line(ox + x0 * scale, oy + y0 * scale, ox + x1 * scale, oy + y1 * scale,
           2.2 * scale, Rgb(226, 230, 240));
  };
  sword(3, 3, 20, 18);
  sword(22, 3, 5, 18);
  auto guard = [&](double x0, double y0, double x1, double y1) {
    r.Line(ox + x0 * scale, oy + y0 * scale, ox + x1 * scale, oy + y1 * scale,
           2.6 * scale, Rgb(200, 150, 50));
  };
  guard(14, 17, 19, 12);
  guard(11, 17, 6, 12);
  return r;
}

Raster SwordsMessage(std::string_view a, std::string_view b, Argb back) {
  Raster r(100, 70, kInk);
  r.Plate(1, 1, 98, 68, back, 2);
  r.Draw(SwordsPicture(30, 24, 1.15, 0, 0), 35, 4);
  CapsCentered(r, 50, 34, a, kWhite);
  CapsCentered(r, 50, 48, b, Rgb(255, 230, 140));
  return r;
}

Raster MenuSlot() {
  Raster r(200, 15);
  r.FrameRect(0, 0, 200, 15, 1, Rgb(150, 132, 80));
  return r;
}

}  // namespace

Raster BoardPicture() {
  Raster r(1024, 768, Rgb(30, 34, 40));
  // Title strip; the hover strip of the battle report is up here too.
  r.FillRect(0, 0, 1024, 19, Rgb(16, 18, 24));
  r.FillRect(0, 18, 1024, 1, Rgb(70, 64, 44));
  Caps(r, 782, 5, "TOP EDGE: BATTLE REPORT", Rgb(110, 112, 120));
  // Map window: its dark ground shows as thin lines between the tiles.
  r.FillRect(20, 19, 970, 674, Rgb(60, 66, 50));
  r.FillRect(23, 20, 965, 672, Rgb(38, 46, 34));
  // Right column behind the toggles and readouts.
  r.FillRect(990, 19, 34, 674, Rgb(36, 40, 48));
  // Two dark wells in the right column, at rows 521 to 582 and 650 to 689.
  r.FillRect(988, 521, 36, 62, kPanelDark);
  r.FillRect(988, 650, 36, 40, kPanelDark);
  // Bottom panel.
  r.Plate(0, 692, 1024, 76, kPanel, 2);
  r.FillRect(18, 695, 86, 70, kPanelDark);   // hex information
  r.FillRect(104, 698, 33, 68, kPanelDark);  // terrain class and cost
  // Two unit boxes in the bottom panel: the first at x 138, 306 wide, the second at x 448, 290
  // wide, each with a 57-pixel gold-framed square near its left edge.
  for (int box = 0; box < 2; ++box) {
    const int x = box == 0 ? 138 : 448;
    r.FillRect(x, 694, box == 0 ? 306 : 290, 72, Rgb(16, 20, 26));
    r.FrameRect(x + 1, 707, 57, 57, 1, kGoldLine);  // chit square
  }
  r.FillRect(926, 702, 98, 66, Rgb(26, 30, 36));
  return r;
}

Raster MenuBackdrop(const std::vector<std::string>& names) {
  Raster r(1024, 768, Rgb(18, 22, 30));
  // Title.
  r.FillRect(0, 0, 1024, 70, Rgb(28, 34, 50));
  r.FillRect(0, 70, 1024, 2, kGoldLine);
  const std::string title = "CHOOSE A SCENARIO";
  // The title is measured and drawn at scale 3, centred on x 512 with its capitals starting at row
  // 18.
  r.TextOutlined(512 - TextWidth(title, 3) / 2, 18 - kCapTop * 3, title,
                 Rgb(250, 220, 120), Rgb(60, 40, 10), 3);
  Caps(r, 44, 83, "SCENARIOS 1-9", Rgb(200, 200, 210));
  Caps(r, 244, 83, "SERIES B", Rgb(200, 200, 210));
  Caps(r, 444, 83, "SERIES C", Rgb(200, 200, 210));
  // The labels of column 1 and of the working scenario are drawn under
  // this picture: keep their area transparent.
  r.FillRect(40, 96, 802, 155, Rgb(6, 8, 12));
  // SetRect with kClear resets the first 200 columns of the dark area to transparent after the
  // fill.
  r.SetRect(40, 96, 200, 155, kClear);
  for (int i = 0; i < 9; ++i) {
    // Rows are 15 apart from y 100; names 0 to 8 fill the column at x 244 and names 9 to 17 the
    // one at x 444. Further names are not drawn, and missing ones leave their rows empty.
    const int y = 100 + 15 * i;
    for (int col = 0; col < 2; ++col) {
      const size_t k = static_cast<size_t>(col * 9 + i);
      if (k < names.size()) Caps(r, 244 + 200 * col, y + 2, names[k], kWhite);
    }
  }
  const char* const help[4] = {"POINT AT A ROW TO SEE",
                               "ITS MAP. CLICK TO PLAY.", "", "ESC HERE: END"};
  for (int i = 0; i < 4; ++i)
    Caps(r, 646, 102 + 15 * i, help[i], Rgb(170, 176, 190));
  Caps(r, 250, 237, "<- YOUR WORKING SCENARIO", Rgb(170, 176, 190));
  // Where the preview appears.
  r.FrameRect(18, 258, 612, 510, 2, Rgb(50, 56, 70));
  Caps(r, 200, 500, "POINT AT A SCENARIO", Rgb(90, 96, 110));
  // The same picture serves all three programs, so every line here holds
  // in each of them: against the computer, two players, one screen.
  const Argb gold = Rgb(250, 220, 120), key = Rgb(200, 200, 210),
             what = Rgb(150, 158, 176);
  Caps(r, 646, 276, "HOW TO PLAY", gold);
  // Nineteen cells of the 8-pixel-wide font right of the input column, so the effects line up at x
  // 798.
  constexpr int kEffectX = 646 + 8 * 19;
  struct Control {
    const char* input;
    const char* effect;
  };
  const Control controls[] = {{"LEFT CLICK", "SELECT A UNIT"},
                              {"RIGHT CLICK", "MOVE IT OR ATTACK"},
                              {"END TURN BUTTON", "THE OTHER SIDE PLAYS"},
                              {"POINTER AT TOP", "BATTLE REPORT"},
                              {"ARROWS, M", "SCROLL, MAP"},
                              {"", "(NOT ON A SINGLE SCREEN)"},
                              {"E, F, W, G", "EDIT, FACING, TERRAIN, GRID"},
                              {"ESC, THEN Y", "LEAVE THE GAME"}};
  int y = 298;
  // Each row writes the input and its effect on one line, then moves y down 15; y is shared, so
  // the rows after the loop continue below it.
  auto row = [&](const Control& c) {
    Caps(r, 646, y, c.input, key);
    Caps(r, kEffectX, y, c.effect, what);
    y += 15;
  };
  for (const Control& c : controls) row(c);
  // Ten extra rows before the block about shots, and again before the lines about the sides.
  y += 10;
  Caps(r, 646, y, "AFTER A SHOT AT YOUR UNITS:", gold);
  y += 15;
  row({"SPACE/LEFT CLICK", "GO ON"});
  row({"ENTER/RIGHT CLICK", "GO ON, NO MORE PAUSES"});
  y += 10;
  const char* const sides[4] = {"BLUE MOVES FIRST. RED IS THE COMPUTER,",
                                "OR THE SECOND PLAYER IN A TWO-PLAYER GAME.",
                                "IN YOUR TURN THE BLUE RINGS ARE YOURS,",
                                "THE RED RINGS ARE THERE TO TAKE."};
  for (const char* line : sides) {
    Caps(r, 646, y, line, key);
    y += 15;
  }
  // Three chits 70 pixels apart, 20 rows below the last line of text.
  r.Put(Chit(5, 55), 690, y + 20);
  r.Put(Chit(95, 55), 760, y + 20);
  r.Put(Chit(1, 55), 830, y + 20);
  return r;
}

void WriteInterfacePictures(Output& out) {
  // Every picture lands under grafix/ with the name given here, including the upper-case .PNG
  // endings of the second batch.
  const std::string g = "grafix/";
  out.Png(g + "numbox.png", NumBox());
  for (int d = 0; d < 10; ++d)
    out.Png(g + "numb" + std::to_string(d) + ".png", Digit(d));
  out.Png(g + "okgo.png", Button(97, 50, Rgb(44, 120, 60), {"OK"}));
  out.Png(g + "okno.png", Button(97, 50, Rgb(140, 44, 36), {"CANCEL"}));
  out.Png(g + "endturn.png", Button(45, 29, Rgb(40, 110, 60), {"END", "TURN"}));
  // The waiting version of the END TURN button uses a red face and gold ink.
  out.Png(g + "endturn2.png", Button(45, 29, Rgb(140, 50, 36), {"WAIT", "CPU"},
                                     Rgb(255, 230, 140)));
  out.Png(g + "lists.png", CardPanel());
  out.Png(g + "rocket.png", RocketButton());
  out.Png(g + "mapbut.png", Button(33, 22, kFace, {"MAP"}));
  out.Png(g + "arrow.png", Arrow());
  // 12c.png holds frame 0 and 12c1 to 12c8 frames 1 to 8, completing the nine clock positions.
  out.Png(g + "12c.png", Clock(0, kWaitBack));
  for (int k = 1; k <= 8; ++k)
    out.Png(g + "12c" + std::to_string(k) + ".png", Clock(k, kWaitBack));
  out.Png(g + "bak.png", ValueBox());
  out.Png(g + "back.png", BackButton());
  out.Png(g + "messageback.png", MessagePlate());
  out.Png(g + "messageback2.png", WaitPlate());
  out.Png(g + "spip.png", ShieldPip());
  // spip1 to spip4 are 4x4 squares in pip colours 1 to 4 with no border.
  for (int n = 1; n <= 4; ++n)
    out.Png(g + "spip" + std::to_string(n) + ".png",
            Solid(4, 4, kPipColour[n], false));
  struct Tip {
    const char* file;
    const char* a;
    const char* b;
    int mark;
  };
  // The five list tooltips carry marks 1 to 5; mark 0 draws no square, leaving the text block
  // centred alone.
  const Tip tips[10] = {{"loed.png", "ORDERS", "BELOW 10", 1},
                        {"leon1.png", "MOVES", "NONE LEFT", 2},
                        {"leon2.png", "ATTACKS", "NONE LEFT", 3},
                        {"leon3.png", "MORALE", "BELOW 20", 4},
                        {"leon4.png", "STRENGTH", "BELOW 20", 5},
                        {"leon5.png", "SHOW ALL", "GROUND", 0},
                        {"leon6.png", "SHOW", "RANGE", 0},
                        {"leon7.png", "SHOW", "FLAGS", 0},
                        {"leon8.png", "SHOW", "DIALS", 0},
                        {"leon9.png", "SHOW", "HEROES", 0}};
  for (const Tip& t : tips) out.Png(g + t.file, Tooltip(t.a, t.b, t.mark));
  out.Png(g + "shu.png", PanelCover());
  out.Png(g + "emp1.png", EmpFlash());
  out.Png(g + "map.png", JumpMapBack());
  out.Png(g + "pointer.png", Pointer());
  // Toggle pictures by their row of the right column.
  const char* const toggles[10] = {
      "s.png",  "m.png",   "a.png",      "ral.png",  "str.png",
      "mc.png", "ran.png", "fflags.png", "staw.png", "he.png"};
  // The array index is the row passed to Toggle, so each file gets the picture of its own row.
  for (int n = 0; n < 10; ++n) out.Png(g + toggles[n], Toggle(n));
  out.Png(g + "reminder.png",
          Reminder("COMPUTER FIRED - SPACE/LEFT CLICK: GO ON   "
                   "ENTER/RIGHT CLICK: NO MORE PAUSES",
                   Rgb(60, 24, 20)));
  out.Png(g + "reminder2.png",
          Reminder("OPPORTUNITY FIRE - SPACE/LEFT CLICK: GO ON  "
                   "ENTER/RIGHT CLICK: NO MORE PAUSES",
                   Rgb(70, 48, 10)));
  // mark.png holds mark 1 and mark2 to mark6 the rest, all 8x8.
  out.Png(g + "mark.png", Mark(1));
  for (int n = 2; n <= 6; ++n)
    out.Png(g + "mark" + std::to_string(n) + ".png", Mark(n));
  out.Png(g + "don2.png", ToggleOn());
  out.Png(g + "vp.png", ReportBack());
  out.Png(g + "temp2.png", Badge("TEM+2", Rgb(30, 84, 36)));
  out.Png(g + "temp1.png", Badge("TEM+1", Rgb(104, 116, 40)));
  out.Png(g + "temm2.png", Badge("TEM-2", Rgb(40, 130, 140)));
  out.Png(g + "temm1.png", Badge("TEM-1", Rgb(170, 140, 60)));
  out.Png(g + "nolos.png", Badge("NO LOS", Rgb(120, 80, 40)));
  // Second batch.
  out.Png(g + "mbasehex.PNG", BaseHex(true));
  out.Png(g + "mbasehex2.PNG", BaseHex(false));
  out.Png(g + "yesnodone.PNG", YesNo());
  out.Png(g + "select.PNG", EditorButton("UNITS", 0));
  out.Png(g + "groundicon.PNG", EditorButton("GRND", 1));
  out.Png(g + "tiles.PNG", EditorButton("TILES", 2));
  out.Png(g + "drop.PNG", Backdrop(true));
  out.Png(g + "bacdrop.PNG", Backdrop(false));
  out.Png(g + "doze.PNG", EditorButton("ERASE", 3));
  out.Png(g + "save.PNG", Button(45, 30, Rgb(50, 90, 130), {"SAVE"}));
  out.Png(g + "load.PNG", Button(45, 29, Rgb(50, 90, 130), {"LOAD"}));
  out.Png(g + "done.PNG", Button(45, 30, Rgb(40, 140, 60), {"DONE"}));
  out.Png(g + "swords.PNG", SwordsPicture(25, 21, 1.0, 0, 0));
  out.Png(g + "swordsmess.PNG",
          SwordsMessage("COMPUTER", "ATTACKS", Rgb(120, 36, 28)));
  out.Png(g + "swordsmess2.PNG",
          SwordsMessage("OPPORTUNITY", "FIRE!", Rgb(130, 88, 20)));
  out.Png(g + "sp.png", MenuSlot());
}

}  // namespace gen
