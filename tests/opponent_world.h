// Worlds for the computer-turn tests: a generated scenario when the build
// has made them, otherwise a fixture with units of both sides in several
// pass windows.
#pragma once

#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/platform.h"
#include "shell/game_state.h"
#include "shell/shell.h"

namespace game::test {

// Units of side 0 and of side 1 in the world.
inline std::pair<int, int> CountUnits(const GameState& g) {
  int player = 0, computer = 0;
  for (int x = 0; x < kWorldCols; ++x)
    for (int y = 0; y < kWorldRows; ++y) {
      const int id = g.worldMap(x, y, slot::unitId);
      player += id >= 1 && id <= 49;
      computer += id >= 50;
    }
  return {player, computer};
}

// Loads into the world the generated scenario with the fewest or the most
// units among those with units of both sides; false when there is none.
enum class Pick { kFewestUnits, kMostUnits };
inline bool LoadGeneratedScenario(GameState& g, platform::Platform& p,
                                  Pick pick) {
  static constexpr int kChoices[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,
                                     11, 12, 13, 14, 15, 16, 17, 18, 19,
                                     21, 22, 23, 24, 25, 26, 27, 28, 29};
  int best = -1, bestUnits = 0;
  for (int choice : kChoices) {
    const std::string path = ScenarioFolder(choice) + "savedata.dat";
    if (ReadBattlefieldFile(g, p, path) != BattlefieldRead::kRead) continue;
    const auto [player, computer] = CountUnits(g);
    if (player == 0 || computer == 0) continue;
    const int units = player + computer;
    if (best < 0 ||
        (pick == Pick::kMostUnits ? units > bestUnits : units < bestUnits)) {
      best = choice;
      bestUnits = units;
    }
  }
  if (best < 0) return false;
  return ReadBattlefieldFile(g, p, ScenarioFolder(best) + "savedata.dat") ==
         BattlefieldRead::kRead;
}

inline void PlaceUnit(GameState& g, int x, int y, int id) {
  auto& m = g.worldMap;
  auto& v = g.worldValues;
  m(x, y, slot::unitId) = id;
  v(x, y, slot::unitIdCopy) = id;
  const int values[][2] = {{slot::strength, 90},   {slot::armour, id % 3 * 5},
                           {slot::range, 60},      {slot::antiArmour, 5},
                           {slot::morale, 80},     {slot::movesLeft, 6},
                           {slot::attacksLeft, 2}, {slot::maxAttacks, 2},
                           {slot::maxMoves, 6},    {slot::orders, 120}};
  for (auto [k, value] : values) {
    v(x, y, k) = value;
    m(x, y, k) = value;  // the board layer's copies
  }
  for (int k = slot::shieldBottom; k <= slot::shieldRight; ++k) m(x, y, k) = 2;
}

// Clusters of both sides around a few points of the world, objectives
// beside the computer's units, and a unit outside every pass window.
inline void BuildFixtureWorld(GameState& g) {
  const int centres[][2] = {{12, 10}, {40, 25}, {90, 60}, {140, 20}};
  int id = 2;
  for (auto [cx, cy] : centres) {
    for (int i = 0; i < 4; ++i) {
      PlaceUnit(g, cx + i, cy, id);
      PlaceUnit(g, cx + i, cy + 5, 100 - id);
      g.worldMap(cx + i, cy + 8, slot::ground) = 12;
      id = id % 40 + 2;
    }
  }
  PlaceUnit(g, 149, 100, 70);
}

// What must hold of the world whatever the computer did: every unit's ids
// agree in both layers, no unit is left with strength 0, no computer unit
// is lost, changed or doubled, and no player unit appears from nowhere.
struct Census {
  std::map<std::tuple<int, int, int, int, int, int>, int> computerUnits;
  std::map<int, int> playerIds;
  int mismatched = 0, dead = 0;
};

inline Census TakeCensus(const GameState& g) {
  Census c;
  for (int x = 0; x < kWorldCols; ++x) {
    for (int y = 0; y < kWorldRows; ++y) {
      const int id = g.worldMap(x, y, slot::unitId);
      if (id <= 0) continue;
      const auto& v = g.worldValues;
      if (v(x, y, slot::unitIdCopy) != id) ++c.mismatched;
      if (v(x, y, slot::strength) < 1) ++c.dead;
      if (id >= 50)
        ++c.computerUnits[{id, v(x, y, slot::strength), v(x, y, slot::armour),
                           v(x, y, slot::range), v(x, y, slot::maxMoves),
                           v(x, y, slot::morale)}];
      else
        ++c.playerIds[id];
    }
  }
  return c;
}

}  // namespace game::test
