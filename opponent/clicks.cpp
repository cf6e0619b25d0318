// The computer's select and target clicks, on hexes named by coordinates:
// the player's clicks without the mouse, the target moving with the
// selection or the "TRY AGAIN" panel.
#include "opponent/opponent.h"
#include "orders/orders.h"

namespace game {
namespace {

// The editor's brush stays off: a chit, ground, tile or eraser the player
// carries must not act on the hexes the computer names.
constexpr ClickRules kComputerClick{
    .selectMovesTarget = false, .editorBrush = false, .selectPanel = 2};
constexpr ClickRules kSilentClick{
    .selectMovesTarget = false, .editorBrush = false, .selectPanel = 0};

void Click(GameState& g, Platform& p, const ClickRules& rules) {
  if (g.clickMode == click::kSelect)
    SelectClickHex(g, p, g.clickSelCol, g.clickSelRow, rules);
  else if (g.clickMode == click::kTarget)
    TargetClickHex(g, g.clickTgtCol, g.clickTgtRow);
}

}  // namespace

void ComputerClickHex(GameState& g, Platform& p) {
  Click(g, p, kComputerClick);
  SaveWindow(g);
}

void SilentClickHex(GameState& g, Platform& p) { Click(g, p, kSilentClick); }

}  // namespace game
