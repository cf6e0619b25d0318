// What the computer's turn does over the whole world around its passes:
// which windows it plays, the turning of its units and the rocket reload.
#include "opponent/opponent.h"

namespace game {
namespace {

bool IsPlayerUnit(int id) { return unit::IsSide0Shooter(id); }

// Turns the computer unit at world (x, y) towards the player unit met last
// in the smallest searched square that holds one.
void FaceNearestPlayer(GameState& g, int x, int y, int direction) {
  struct Square {
    int half, colLo, colHi, rowLo, rowHi;
  };
  static constexpr Square kSquares[] = {
      {9, 11, 140, 11, 94}, {7, 9, 141, 9, 97},  {5, 7, 143, 7, 99},
      {3, 5, 145, 5, 101},  {2, 4, 145, 4, 102}, {1, 2, 148, 2, 103}};
  for (const Square& s : kSquares) {
    if (x < s.colLo || x > s.colHi || y < s.rowLo || y > s.rowHi) continue;
    const int h = s.half;
    auto visit = [&](int tx, int ty) {
      if (!IsPlayerUnit(g.worldMap(tx, ty, slot::unitId))) return;
      int& facing = g.worldMap(x, y, slot::facing);
      if (tx < x)
        facing = 180;
      else if (tx > x)
        facing = 0;
      else if (ty < y)
        facing = 270;
      else if (ty > y)
        facing = 90;
    };
    if (direction == 1) {
      for (int tx = x - h; tx <= x + h; ++tx)
        for (int ty = y - h; ty <= y + h; ++ty) visit(tx, ty);
    } else {
      for (int tx = x + h; tx >= x - h; --tx)
        for (int ty = y + h; ty >= y - h; --ty) visit(tx, ty);
    }
  }
}

}  // namespace

void FaceAndReloadWorld(GameState& g, Platform& p) {
  for (int x = 0; x <= 150; ++x) {
    for (int y = 0; y < kWorldRows; ++y) {
      p.RandomInRange(1, 4);
      if (g.facingOff == 0 && g.worldMap(x, y, slot::unitId) > unit::kLast0) {
        p.RandomInRange(1, 4);
        FaceNearestPlayer(g, x, y, p.RandomInRange(1, 2));
      }
      if (p.RandomInRange(1, 2) == 1) {
        if (IsPlayerUnit(g.worldValues(x, y, slot::unitIdCopy)))
          g.worldValues(x, y, slot::rocketsCopy) = 1;
        if (IsPlayerUnit(g.worldMap(x, y, slot::unitId)))
          g.worldMap(x, y, slot::rockets) = 1;
      }
    }
  }
}

bool IsPassWindow(int col, int row) {
  const bool colHit =
      col == 0 || col == 24 || col == 48 || col == 72 || col == 98;
  const bool rowHit =
      row == 0 || row == 17 || row == 33 || row == 50 || row == 65;
  return colHit && rowHit;
}

}  // namespace game
