// The range outline: its four lines as the canvas shows them.
#include <climits>
#include <set>
#include <utility>

#include "panels_fixture.h"

namespace game {
namespace {

using Pixels = std::set<std::pair<int, int>>;

struct Line {
  int x1, y1, x2, y2;
};

// The pixels of axis-parallel lines, both ends included.
Pixels Expected(std::initializer_list<Line> lines) {
  Pixels out;
  for (const Line& l : lines)
    for (int x = std::min(l.x1, l.x2); x <= std::max(l.x1, l.x2); ++x)
      for (int y = std::min(l.y1, l.y2); y <= std::max(l.y1, l.y2); ++y)
        out.insert({x, y});
  return out;
}

class RangeBox : public PanelsTest {
 protected:
  Pixels Drawn(int c, int r, int range) {
    NewGame();
    g_->showRangeBox = 1;
    g_->selCol = c;
    g_->selRow = r;
    g_->viewValues(c, r, slot::range) = range;
    DrawRangeBox(*g_, *p_);
    Pixels out;
    for (int y = 0; y < 768; ++y)
      for (int x = 0; x < 1024; ++x)
        if (At(x, y) == kWhite) out.insert({x, y});
    return out;
  }
};

TEST_F(RangeBox, OutlineAroundTheSelectedHexClampedToTheMapArea) {
  const struct {
    int c, r, range;
    Pixels lines;
  } cases[] = {
      {10, 10, 40,
       Expected({{195, 195, 275, 195},
                 {275, 195, 275, 270},
                 {195, 195, 195, 270},
                 {195, 270, 275, 270}})},
      // odd columns: five pixels lower
      {11, 10, 40,
       Expected({{215, 200, 295, 200},
                 {295, 200, 295, 275},
                 {215, 200, 215, 275},
                 {215, 275, 295, 275}})},
      {0, 0, 100,
       Expected({{1, 1, 135, 1},
                 {135, 1, 135, 130},
                 {1, 1, 1, 130},
                 {1, 130, 135, 130}})},
      {47, 32, 100,
       Expected({{875, 580, 1023, 580},
                 {1023, 580, 1023, 690},
                 {875, 580, 875, 690},
                 {875, 690, 1023, 690}})},
      // no range: a stroke of six pixels
      {10, 10, 0, Expected({{235, 230, 235, 235}})},
      {11, 10, 0, Expected({{255, 235, 255, 240}})},
      // bottom above top: drawn as computed
      {10, 10, 1,
       Expected({{234, 234, 236, 234},
                 {236, 234, 236, 231},
                 {234, 234, 234, 231},
                 {234, 231, 236, 231}})},
      // a range from a file beyond any screen: the border of the map area
      {10, 10, INT_MAX,
       Expected({{1, 1, 1023, 1},
                 {1023, 1, 1023, 690},
                 {1, 1, 1, 690},
                 {1, 690, 1023, 690}})},
      {10, 10, INT_MIN,
       Expected({{1, 690, 1023, 690},
                 {1023, 690, 1023, 1},
                 {1, 690, 1, 1},
                 {1, 1, 1023, 1}})},
  };
  for (const auto& t : cases)
    EXPECT_EQ(Drawn(t.c, t.r, t.range), t.lines)
        << t.c << "," << t.r << " range " << t.range;
}

TEST_F(RangeBox, NothingWhileTheToggleIsOff) {
  g_->selCol = g_->selRow = 10;
  g_->viewValues(10, 10, slot::range) = 40;
  DrawRangeBox(*g_, *p_);
  EXPECT_EQ(At(195, 195), kBlack);
}

}  // namespace
}  // namespace game
