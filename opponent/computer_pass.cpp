// The computer's play over one window of the view: approach, close attack,
// range attack and objectives, each a scan of unit hexes and their boxes.
#include <algorithm>

#include "opponent/opponent.h"
#include "orders/orders.h"

namespace game {
namespace {

bool IsOwn(const GameState& g, int c, int r) {
  const int id = g.viewMap(c, r, slot::unitId);
  return unit::IsSide1(id);
}
bool IsEnemy(const GameState& g, int c, int r) {
  const int id = g.viewMap(c, r, slot::unitId);
  return unit::IsSide0(id);
}
bool Within(int c, int r, int tc, int tr, int n) {
  return c - n < tc && tc < c + n && r - n < tr && tr < r + n;
}

void ClearAiMoved(GameState& g) {
  for (int c = 0; c < kViewCols; ++c)
    for (int r = 0; r < kViewRows; ++r) g.viewMap(c, r, slot::aiMoved) = 0;
}

// An inclusive run of indices, walked up or down; lo > hi runs no times.
struct Span {
  int lo, hi;
  bool up;
  template <typename F>
  void ForEach(F&& f) const {
    if (up)
      for (int i = lo; i <= hi; ++i) f(i);
    else
      for (int i = hi; i >= lo; --i) f(i);
  }
};

// Visits the box of candidates of unit hex (c, r), column outer and row
// inner, polling Esc and clearing the click request at each one. Every
// test begins with a computer unit at (c, r) and nothing but an action of
// that unit changes the hex, so the box of a hex without one cannot act:
// it is passed over, Esc having been polled at the hex itself.
template <typename F>
void ScanBox(GameState& g, Platform& p, int c, int r, Span cols, Span rows,
             F&& visit) {
  if (!IsOwn(g, c, r)) {
    if (cols.lo <= cols.hi && rows.lo <= rows.hi) g.clickMode = click::kNone;
    return;
  }
  cols.ForEach([&](int tc) {
    rows.ForEach([&](int tr) {
      PollQuitKey(g, p);
      g.clickMode = click::kNone;
      visit(tc, tr);
    });
  });
}

// Unit hexes: the same scan shape, with a poll at every hex.
template <typename F>
void ScanUnits(GameState& g, Platform& p, Span cols, Span rows, F&& visit) {
  cols.ForEach([&](int c) {
    rows.ForEach([&](int r) {
      PollQuitKey(g, p);
      visit(c, r);
    });
  });
}

void SelectHex(GameState& g, Platform& p, int c, int r) {
  g.clickMode = click::kSelect;
  g.clickSelCol = c;
  g.clickSelRow = r;
  ComputerClickHex(g, p);
}

void TargetHex(GameState& g, Platform& p, int c, int r) {
  g.clickMode = click::kTarget;
  g.clickTgtCol = c;
  g.clickTgtRow = r;
  ComputerClickHex(g, p);
}

void StepTries(GameState& g, Platform& p) {
  for (int i = 0; i < 31; ++i) {
    g.aiStepDirection = p.RandomInRange(1, 4);
    if (g.orderMode == order::kMove) MoveStep(g, g.aiStepDirection);
    PresentBoardFrame(g, p);
  }
}

// A move order one column and one row off the enemy at (tc, tr).
void ApproachMove(GameState& g, Platform& p, int c, int r, int tc, int tr) {
  if (g.viewMap(c, r, slot::aiMoved) == 1) {
    PresentBoardFrame(g, p);
    return;
  }
  g.viewMap(c, r, slot::aiMoved) = 1;
  SelectHex(g, p, c, r);
  g.clickMode = click::kTarget;
  const int destCol = p.RandomInRange(1, 2) == 1 ? tc + 1 : tc - 1;
  const int destRow = p.RandomInRange(1, 2) == 1 ? tr + 1 : tr - 1;
  TargetHex(g, p, destCol, destRow);
  StepTries(g, p);
}

void ApproachPhase(GameState& g, Platform& p, int order) {
  if (order == 2) ClearAiMoved(g);
  const int lastCol = order == 1 ? 49 : 50, lastRow = order == 1 ? 34 : 35;
  ScanUnits(g, p, {0, lastCol, true}, {0, lastRow, true}, [&](int c, int r) {
    const int c0 = std::max(c - 6, 1), r0 = std::max(r - 6, 1);
    const int c1 = std::min(c0 + 12, 49), r1 = std::min(r0 + 12, 34);
    const int k = p.RandomInRange(1, 4);
    auto pass = [&](int radius, bool colsUp, bool rowsUp) {
      ScanBox(g, p, c, r, {c0, c1, colsUp}, {r0, r1, rowsUp},
              [&](int tc, int tr) {
                if (IsOwn(g, c, r) && Within(c, r, tc, tr, radius) &&
                    IsEnemy(g, tc, tr))
                  ApproachMove(g, p, c, r, tc, tr);
              });
    };
    // Order 2 mirrors every scan direction of order 1.
    const bool m = order == 2;
    switch (k) {
      case 1:
        for (int radius : {2, 3, 6}) pass(radius, m, m);
        break;
      case 2: pass(6, !m, !m); break;
      case 3: pass(6, !m, m); break;
      default: pass(6, m, !m); break;
    }
  });
}

void Attack(GameState& g, Platform& p, int c, int r, int tc, int tr) {
  SelectHex(g, p, c, r);
  TargetHex(g, p, tc, tr);
  if (g.orderMode == order::kAttack) ValidateAttack(g, p);
  if (g.selCol == g.tgtCol && g.selRow == g.tgtRow &&
      g.orderMode == order::kAttack)
    ResolveAttack(g, p);
  ComputerFireDisplay(g, p, g.imgSwordsMessage, g.imgReminder);
}

void AttackPhase(GameState& g, Platform& p, bool close, int scanSet) {
  p.ClearKeyboardState();
  Span unitCols{0, 49, true}, unitRows{0, 35, true};
  bool candColsUp = false, candRowsUp = scanSet == 2;
  if (close) {
    const bool up = scanSet == 1;
    unitCols = {0, 50, up};
    unitRows = {0, 35, up};
    candColsUp = true;
    candRowsUp = up;
  }
  ScanUnits(g, p, unitCols, unitRows, [&](int c, int r) {
    const int range = g.viewValues(c, r, slot::range) / 20;
    const int c0 = std::max(c - range, 1), r0 = std::max(r - range, 1);
    const int c1 = std::min(c + range, 49), r1 = std::min(r + range, 34);
    ScanBox(g, p, c, r, {c0, c1, candColsUp}, {r0, r1, candRowsUp},
            [&](int tc, int tr) {
              if (IsOwn(g, c, r) && (!close || Within(c, r, tc, tr, 2)) &&
                  g.viewValues(c, r, slot::attacksLeft) > 0 &&
                  IsEnemy(g, tc, tr))
                Attack(g, p, c, r, tc, tr);
            });
  });
}

void ObjectivePhase(GameState& g, Platform& p, int scanSet) {
  ClearAiMoved(g);
  if (scanSet == 1) p.ClearKeyboardState();
  const bool up = scanSet == 1;
  ScanUnits(g, p, {0, 49, true}, {0, 35, true}, [&](int c, int r) {
    const int c0 = std::max(c - 16, 1), r0 = std::max(r - 16, 1);
    const int c1 = std::min(c0 + 32, 49), r1 = std::min(r0 + 32, 34);
    ScanBox(g, p, c, r, {c0, c1, up}, {r0, r1, up}, [&](int tc, int tr) {
      if (!IsOwn(g, c, r) || !Within(c, r, tc, tr, 16) ||
          g.viewMap(tc, tr, slot::ground) != ground::kObjective0 ||
          g.viewMap(tc, tr, slot::unitId) != 0)
        return;
      if (g.viewMap(c, r, slot::aiMoved) == 1) return;
      g.viewMap(c, r, slot::aiMoved) = 1;
      SelectHex(g, p, c, r);
      TargetHex(g, p, tc, tr);
      StepTries(g, p);
    });
  });
}

}  // namespace

void ComputerTurnPass(GameState& g, Platform& p) {
  g.thinkFrame += 1;
  if (g.thinkFrame > 8) g.thinkFrame = 0;
  ClearAiMoved(g);

  int scanSet = 2;
  if (p.RandomInRange(1, 2) == 1) {
    ApproachPhase(g, p, 1);
    scanSet = p.RandomInRange(1, 2);
  } else {
    ApproachPhase(g, p, 2);
  }
  AttackPhase(g, p, /*close=*/true, scanSet);
  AttackPhase(g, p, /*close=*/false, scanSet);
  ObjectivePhase(g, p, scanSet);

  g.pauseAfterComputerFire = 1;
  p.ClearKeyboardState();
  p.ClearMouseState();
  SetMessage(g, "NOTHING TO DO....", "==============", "  COMPUTERS",
             " IS THINKING", "BUT NO ACTION");
  g.aiPassDone = 1;
}

}  // namespace game
