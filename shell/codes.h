// The codes the rules read: hex tiles, ground overlays and unit ids. They
// are frames of the scenario pictures and values of the battlefield file,
// so they never change; the generator draws its pictures by these names.
#pragma once

namespace game {

// Frames of the hex-tile picture (`hexTile`).
namespace tile {
constexpr int kNone = 0;
constexpr int kPlain = 3;  // the editor's whole-map fill
// The four terrain effect classes, three tiles each.
constexpr int kFirstTemMinus2 = 5, kLastTemMinus2 = 7;
constexpr int kFirstTemMinus1 = 8, kLastTemMinus1 = 10;
constexpr int kFirstTemPlus1 = 11, kLastTemPlus1 = 13;
constexpr int kFirstTemPlus2 = 14, kLastTemPlus2 = 16;
// Tiles that block line of sight.
constexpr int kFirstNoSight = 17, kLastNoSight = 21;
// Painted by the editor's scatter keys.
constexpr int kBoulder = 71, kRocksScatter = 76, kFlowers = 77, kStones = 78,
              kBush = 80, kStumps = 92;

// The terrain effect class of a tile: -2, -1, +1 or +2, or 0 for a tile
// of none of the four.
constexpr int TemClass(int t) {
  if (t >= kFirstTemMinus2 && t <= kLastTemMinus2) return -2;
  if (t >= kFirstTemMinus1 && t <= kLastTemMinus1) return -1;
  if (t >= kFirstTemPlus1 && t <= kLastTemPlus1) return 1;
  if (t >= kFirstTemPlus2 && t <= kLastTemPlus2) return 2;
  return 0;
}
// The class as the panels write it, or nullptr.
constexpr const char* TemLabel(int t) {
  switch (TemClass(t)) {
    case -2: return "-2";
    case -1: return "-1";
    case 1: return "+1";
    case 2: return "+2";
    default: return nullptr;
  }
}
constexpr bool BlocksSight(int t) {
  return t >= kFirstNoSight && t <= kLastNoSight;
}
}  // namespace tile

// Frames of the ground-overlay picture (`ground`). 1 to 6 are rule codes
// shown only with the GND toggle; 7 and above are always drawn.
namespace ground {
constexpr int kNone = 0;
constexpr int kRough = 2, kVeryRough = 3;  // a step costs 2 or 3 moves
constexpr int kRoad = 4;                   // a step costs nothing
constexpr int kWall = 5;                   // the computer's units stay out
constexpr int kNoSight = 6;                // blocks line of sight
constexpr int kLastRuleCode = 6;
// Victory objectives, held by side 0 and by side 1.
constexpr int kObjective0 = 12, kObjective1 = 13;
constexpr int kWreck = 24;  // left on bare ground where a unit is destroyed
}  // namespace ground

// Unit ids, which are also the frames of the chit pictures. 1 to 49 are
// side 0's, 50 to 99 side 1's; 100 - id is the same kind on the other side.
namespace unit {
constexpr int kNone = 0;
constexpr int kFirst0 = 1, kLast0 = 49, kFirst1 = 50, kLast1 = 99;
constexpr int kLeader0 = 1, kLeader1 = 99;
constexpr int kRocketChit = 49;
constexpr int kNeutral = 50;  // moves with side 1; tallies count it for neither
constexpr int kMirror = 100;

constexpr bool IsSide0(int id) { return id >= kFirst0 && id <= kLast0; }
constexpr bool IsSide1(int id) { return id >= kFirst1 && id <= kLast1; }
// Side 0's units that hold and fire rockets: all but the rocket chit.
constexpr bool IsSide0Shooter(int id) {
  return id >= kFirst0 && id < kRocketChit;
}
}  // namespace unit

}  // namespace game
