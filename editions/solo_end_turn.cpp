// END TURN of the two-player program: the board goes to the other side by
// exchanging unit ids and objective codes, so the side about to move is
// always side 0 of the shared rules.
#include "editions/editions.h"
#include "orders/orders.h"

namespace game {

namespace {

// 214 is no ground frame: it holds the 12s while the 13s become 12.
constexpr int kParked = 214;

void ExchangeObjectivesIn(HexTable& map, HexTable& values, int cols,
                          int rows) {
  for (HexTable* t : {&map, &values}) {
    for (int c = 0; c < cols; ++c)
      for (int r = 0; r < rows; ++r) {
        int& code = t->at(c, r, slot::ground);
        if (code == 12)
          code = kParked;
        else if (code == 13)
          code = 12;
      }
    for (int c = 0; c < cols; ++c)
      for (int r = 0; r < rows; ++r) {
        int& code = t->at(c, r, slot::ground);
        if (code == kParked) code = 13;
      }
  }
}

void MirrorId(int& id) {
  if (id >= 1 && id <= 99) id = 100 - id;
}

void ExchangeIdsIn(HexTable& map, HexTable& values, int cols, int rows) {
  for (int c = 0; c < cols; ++c)
    for (int r = 0; r < rows; ++r) {
      MirrorId(map.at(c, r, slot::unitId));
      MirrorId(values.at(c, r, slot::unitIdCopy));
    }
}

bool IsUnitOfSideMoved(int id) { return id >= 1 && id <= 48; }

}  // namespace

void ExchangeObjectiveCodes(GameState& g) {
  ExchangeObjectivesIn(g.worldMap, g.worldValues, kWorldCols, kWorldRows);
  ExchangeObjectivesIn(g.viewMap, g.viewValues, kViewCols, kViewRows);
}

void ReloadRocketsOfSideMoved(GameState& g, Platform& p) {
  for (int c = 0; c <= 150; ++c)
    for (int r = 0; r < kWorldRows; ++r) {
      if (p.RandomInRange(1, 2) != 1) continue;
      if (IsUnitOfSideMoved(g.worldValues(c, r, slot::unitIdCopy)))
        g.worldValues(c, r, slot::rocketsCopy) = 1;
      if (IsUnitOfSideMoved(g.worldMap(c, r, slot::unitId)))
        g.worldMap(c, r, slot::rockets) = 1;
    }
}

void ExchangeUnitIds(GameState& g) {
  ExchangeIdsIn(g.viewMap, g.viewValues, kWindowCols, kWindowRows);
  ExchangeIdsIn(g.worldMap, g.worldValues, kWorldCols, kWorldRows);
}

void SoloEndTurn(GameState& g, Platform& p) {
  EndTurnRefresh(g, p);
  g.activeSideAB = g.activeSideAB + 1 >= 2 ? 0 : g.activeSideAB + 1;
  SetMessage(g, "TURN ENDED....", "==============", "YOU NOW PLAY",
             g.activeSideAB == 0 ? "SIDE A" : "SIDE B", "");
  ExchangeUnitIds(g);
}

}  // namespace game
