// END TURN of the two-player program: the board goes to the other side by
// exchanging unit ids and objective codes, so the side about to move is
// always side 0 of the shared rules.
#include "editions/editions.h"
#include "orders/orders.h"

namespace game {

namespace {

// 214 is no ground frame: it holds side 0's objectives while side 1's
// become side 0's.
constexpr int kParked = 214;

void ExchangeObjectivesIn(HexTable& map, HexTable& values, int cols, int rows) {
  for (HexTable* t : {&map, &values}) {
    for (int c = 0; c < cols; ++c)
      for (int r = 0; r < rows; ++r) {
        int& code = t->at(c, r, slot::ground);
        if (code == ground::kObjective0)
          code = kParked;
        else if (code == ground::kObjective1)
          code = ground::kObjective0;
      }
    for (int c = 0; c < cols; ++c)
      for (int r = 0; r < rows; ++r) {
        int& code = t->at(c, r, slot::ground);
        if (code == kParked) code = ground::kObjective1;
      }
  }
}

void MirrorId(int& id) {
  if (id >= unit::kFirst0 && id <= unit::kLast1) id = unit::kMirror - id;
}

void ExchangeIdsIn(HexTable& map, HexTable& values, int cols, int rows) {
  for (int c = 0; c < cols; ++c)
    for (int r = 0; r < rows; ++r) {
      MirrorId(map.at(c, r, slot::unitId));
      MirrorId(values.at(c, r, slot::unitIdCopy));
    }
}

bool IsUnitOfSideMoved(int id) { return unit::IsSide0Shooter(id); }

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
