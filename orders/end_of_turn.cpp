// The end of the player's turn over the whole world: moves and attacks
// back, shields, removal of the destroyed, leaders' orders, morale.
#include <algorithm>

#include "orders/orders.h"

namespace game {

namespace {

// Visits the world hexes of the square of half-size `half` around (c, r),
// clipped to the world.
template <typename F>
void ForEachInSquare(int c, int r, int half, F&& f) {
  const int c0 = std::max(c - half, 0), c1 = std::min(c + half, kWorldCols - 1);
  const int r0 = std::max(r - half, 0), r1 = std::min(r + half, kWorldRows - 1);
  for (int x = c0; x <= c1; ++x)
    for (int y = r0; y <= r1; ++y) f(x, y);
}

// Adds 30 and caps the total at 200: 185 becomes 200, and a value already above 200 drops to 200.
void GiveOrders(int& orders) { orders = std::min(AddClamped(orders, 30), 200); }

bool AnyInSquare(const GameState& g, int c, int r, int lo, int hi) {
  bool found = false;
  // Half-size 3 searches the 7 by 7 square, clipped at the world's edges.
  ForEachInSquare(c, r, 3, [&](int x, int y) {
    const int id = g.worldMap(x, y, slot::unitId);
    if (id >= lo && id <= hi) found = true;
  });
  return found;
}

void RecoverMorale(GameState& g, int lo, int hi, int enemyLo, int enemyHi) {
  for (int c = 0; c < kWorldCols; ++c)
    for (int r = 0; r < kWorldRows; ++r) {
      const int id = g.worldMap(c, r, slot::unitId);
      if (id < lo || id > hi) continue;
      // noEnemyNear keeps the value for the last unit visited.
      g.noEnemyNear = AnyInSquare(g, c, r, enemyLo, enemyHi) ? 0 : 1;
      int& morale = g.worldValues(c, r, slot::morale);
      // Only units under 31 gain, so morale reaches at most 40 this way: 30 becomes 40, and 31 is
      // left unchanged.
      if (g.noEnemyNear == 1 && morale < 31) morale += 10;
    }
}

}  // namespace

void EndTurnRefresh(GameState& g, Platform& p) {
  p.DrawImageFrame(g.imgPointer, p.PointerX(), p.PointerY(), 0);
  p.PresentFrame(-1);

  // Clears the carried items, open palettes, picks, erase mode and every pending order, so the new
  // turn starts with nothing in hand.
  for (int* v : {&g.chitCarried, &g.groundCarried, &g.tileCarried,
                 &g.chitPaletteOpen, &g.groundPaletteOpen, &g.tilePaletteOpen,
                 &g.pickedChit, &g.pickedGround, &g.pickedTile, &g.eraseMode,
                 &g.awaitingTarget, &g.orderMode, &g.attackArmed})
    *v = 0;

  HexTable& map = g.worldMap;
  HexTable& val = g.worldValues;
  for (int c = 0; c < kWorldCols; ++c)
    for (int r = 0; r < kWorldRows; ++r) {
      // Both tables get their moves and attacks back from their maxima.
      val(c, r, slot::movesLeft) = val(c, r, slot::maxMoves);
      val(c, r, slot::attacksLeft) = val(c, r, slot::maxAttacks);
      map(c, r, slot::movesLeftCopy) = map(c, r, slot::maxMovesCopy);
      map(c, r, slot::attacksLeftCopy) = map(c, r, slot::maxAttacksCopy);
    }

  // One draw per world hex, empty or not.
  for (int c = 0; c < kWorldCols; ++c)
    for (int r = 0; r < kWorldRows; ++r) {
      // Each shield side gains 0 or 1 and is capped at 4. The same gain applies to all four sides
      // of a hex.
      const int gain = p.RandomInRange(1, 2) == 2 ? 1 : 0;
      for (int k = slot::shieldBottom; k <= slot::shieldRight; ++k)
        map(c, r, k) = std::min(AddClamped(map(c, r, k), gain), 4);
      // A hex with strength below 1 is wiped, except for its ground slots, so a wreck left by an
      // attack stays.
      if (val(c, r, slot::strength) < 1) {
        for (int k = 0; k <= 24; ++k)
          if (k != slot::ground) map(c, r, k) = 0;
        for (int k = 0; k <= 29; ++k)
          if (k != slot::groundCopy) val(c, r, k) = 0;
      }
    }

  for (int c = 0; c < kWorldCols; ++c)
    for (int r = 0; r < kWorldRows; ++r) {
      // A side-0 leader is set to 200 orders and gives +30 to the side-0 units above it in id
      // within its 19 by 19 square.
      if (map(c, r, slot::unitId) != unit::kLeader0) continue;
      val(c, r, slot::orders) = 200;
      ForEachInSquare(c, r, 9, [&](int x, int y) {
        const int id = map(x, y, slot::unitId);
        if (id > unit::kLeader0 && id <= unit::kLast0)
          GiveOrders(val(x, y, slot::orders));
      });
    }

  // Bonus and minimum in one pass: the pass order decides which comes
  // first for a unit.
  for (int c = 0; c < kWorldCols; ++c)
    for (int r = 0; r < kWorldRows; ++r) {
      const int id = map(c, r, slot::unitId);
      if (id == unit::kLeader1) {
        val(c, r, slot::orders) = 200;
        // A side-1 leader reaches much farther, over a 59 by 59 square, and gives the bonus to any
        // side-1 unit there.
        ForEachInSquare(c, r, 29, [&](int x, int y) {
          const int other = map(x, y, slot::unitId);
          if (unit::IsSide1(other)) GiveOrders(val(x, y, slot::orders));
        });
      }
      if (unit::IsSide1(id) && val(c, r, slot::orders) < 50)
        val(c, r, slot::orders) = 50;
    }

  // The side-0 id range stops before kRocketChit, so ids from there on never recover morale.
  RecoverMorale(g, unit::kFirst0, unit::kRocketChit - 1, unit::kFirst1,
                unit::kLast1);
  RecoverMorale(g, unit::kFirst1, unit::kLast1, unit::kFirst0, unit::kLast0);

  LoadWindow(g);
}

void EndTurn(GameState& g, Platform& p) {
  EndTurnRefresh(g, p);
  // The turn passes to side 1, the computer.
  g.side = 1;
  SetMessage(g, "TURN ENDED....", "==============", "  COMPUTERS", "    TURN",
             "");
}

}  // namespace game
