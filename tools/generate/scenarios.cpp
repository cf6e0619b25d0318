/*
 * Builds the fixed list of scenarios the generator writes: each entry pairs a folder, a name, a
 * task line, a large flag and three rule flags with a build function. A build function first
 * paints a background over the whole world through the Painter, adds its own roads, rivers, towns
 * and single hexes, and then places both sides' units and objectives through Forces. Make
 * assembles the list in a set order, AllScenarios creates it once on first use and hands out the
 * same copy afterwards, and OptionFile turns one scenario's rule flags into the text of its option
 * file.
 */
#include "tools/generate/scenarios.h"

#include <cmath>

#include "tools/generate/terrain.h"

namespace gen {

namespace {

// Facings.
constexpr int E = 0, S = 90, W = 180, N = 270;
// Side indices, passed as the first argument of every Place, Group and Objective call.
constexpr int kBlue = 0, kRed = 1;

// Unit quality presets. kRegular takes the Quality defaults and is passed where a later argument
// must be given; kVeteran and kGreen set all three fields, the veteran ones raised (factors above
// 1, a positive third field) and the green ones lowered.
const Quality kRegular{};
const Quality kVeteran{1.15, 1.2, 20};
const Quality kGreen{0.85, 0.85, -30};

using U = Unit;

// ---- backgrounds: the whole world gets terrain, so scrolling anywhere
// shows a map.

void Temperate(Painter& p, double woods = 0.63, double scrub = 0.67,
               double fields = 0.69) {
  // Every background starts from a full fill, so no hex is left without a tile before the patch
  // passes run over the whole map, 0..kCols-1 by 0..kRows-1.
  p.FillAll(tile::kPlain);
  p.Patches(0, 0, kCols - 1, kRows - 1, 7, woods, tile::kWoods, ground::kRough,
            1);
  // The forest pass reuses the woods size 7 and seed number 1, with a threshold 0.07 above the
  // woods one; scenarios therefore tune both through the single woods argument.
  p.Patches(0, 0, kCols - 1, kRows - 1, 7, woods + 0.07, tile::kForest,
            ground::kVeryRough, 1, false);
  // The scrub and field passes add 0.03 to their arguments, so a caller's scrub 0.62 reaches
  // Patches as 0.65.
  p.Patches(0, 0, kCols - 1, kRows - 1, 5, scrub + 0.03, tile::kScrub, 0, 2);
  p.Patches(0, 0, kCols - 1, kRows - 1, 8, fields + 0.03, tile::kStubble, 0, 3);
  p.Patches(0, 0, kCols - 1, kRows - 1, 6, 0.72, tile::kCrops, 0, 4);
  p.Patches(0, 0, kCols - 1, kRows - 1, 4, 0.77, tile::kBrush, 0, 5);
  // Scattered decoration comes last, after all the tile passes have run.
  p.ScatterDecor(0, 0, kCols - 1, kRows - 1, 0.035);
}

// Dry background with no decoration pass; every Patches call here passes false as its last
// argument and seed numbers 11 to 15.
void Arid(Painter& p) {
  p.FillAll(tile::kPlain);
  p.Patches(0, 0, kCols - 1, kRows - 1, 9, 0.42, tile::kSand, 0, 11, false);
  p.Patches(0, 0, kCols - 1, kRows - 1, 6, 0.60, tile::kHeath, 0, 12, false);
  p.Patches(0, 0, kCols - 1, kRows - 1, 5, 0.70, tile::kDirt, 0, 13, false);
  p.Patches(0, 0, kCols - 1, kRows - 1, 4, 0.73, tile::kRocks, ground::kRough,
            14, false);
  p.Patches(0, 0, kCols - 1, kRows - 1, 5, 0.72, tile::kScrub, 0, 15, false);
}

void Wetland(Painter& p) {
  p.FillAll(tile::kPlain);
  p.Patches(0, 0, kCols - 1, kRows - 1, 6, 0.55, tile::kMarsh, ground::kRough,
            21);
  p.Patches(0, 0, kCols - 1, kRows - 1, 6, 0.66, tile::kShallows,
            ground::kVeryRough, 21, false);
  p.Patches(0, 0, kCols - 1, kRows - 1, 5, 0.64, tile::kBrush, 0, 22);
  p.Patches(0, 0, kCols - 1, kRows - 1, 7, 0.68, tile::kWoods, ground::kRough,
            23);
  p.ScatterDecor(0, 0, kCols - 1, kRows - 1, 0.02);
}

// Snow replaces the plain as the base tile, and only forest, ice and rocks are laid over it, with
// seed numbers 31 to 33.
void Winter(Painter& p) {
  p.FillAll(tile::kSnow);
  p.Patches(0, 0, kCols - 1, kRows - 1, 7, 0.62, tile::kForest,
            ground::kVeryRough, 31, false);
  p.Patches(0, 0, kCols - 1, kRows - 1, 6, 0.63, tile::kIce, 0, 32, false);
  p.Patches(0, 0, kCols - 1, kRows - 1, 5, 0.70, tile::kRocks, ground::kRough,
            33, false);
}

// A hedge line: hedge tiles that block the line of sight, with gaps.
void Hedge(Painter& p, const std::vector<Hex>& waypoints, int gapEvery) {
  // The hedge follows the same path the Painter would find between the waypoints for a road
  // (World::kRoadF), walked hex by hex.
  const std::vector<Hex> path = p.Path(waypoints, 0.0, World::kRoadF);
  for (size_t i = 0; i < path.size(); ++i) {
    // Leaves every gapEvery-th hex of the path untouched: with gapEvery 6 the indices 5, 11, 17
    // and so on become gaps. A gapEvery of 0 or less gives an unbroken hedge.
    if (gapEvery > 0 && i % gapEvery == static_cast<size_t>(gapEvery - 1))
      continue;
    const Hex h = path[i];
    // Hexes outside the world and hexes that already carry features keep what they have, so a
    // hedge never overwrites them.
    if (!p.world().Inside(h.c, h.r) || p.world().Features(h.c, h.r)) continue;
    p.world().SetTile(h.c, h.r, tile::kHedge);
    // The ground code is what stops the line of sight; the hedge tile alone sets only the look of
    // the hex.
    p.world().SetGround(h.c, h.r, ground::kNoSight);
  }
}

// Paints a tile (and ground) on one hex.
void Put(Painter& p, Hex h, int t, int g = 0) {
  // Off-map hexes are ignored, so scenario code can name hexes near the edges without checking
  // them.
  if (!p.world().Inside(h.c, h.r)) return;
  // Both tile and ground are overwritten, so a Put onto a woods hex without a ground argument
  // leaves ground 0 there.
  p.world().SetTile(h.c, h.r, t);
  p.world().SetGround(h.c, h.r, g);
}

// ---- the scenarios

void BorderSkirmish(Painter& p, Forces& f) {
  // Opening skirmish on one screen: units and objectives all stay within columns 7 to 33.
  Temperate(p, 0.66, 0.62, 0.64);
  p.Blob({19, 9}, 2, tile::kWoods, ground::kRough);
  p.Blob({18, 23}, 2, tile::kWoods, ground::kRough);
  p.Road({{0, 16}, {14, 15}, {30, 17}, {47, 15}});
  p.Town({33, 8}, 1, false);
  f.Place(kBlue, U::Leader, {7, 16}, E);
  f.Group(kBlue, U::Infantry, 4, {10, 16}, 4, E);
  f.Place(kBlue, U::Armour, {9, 20}, E);
  f.Place(kBlue, U::Recon, {11, 11}, E);
  f.Place(kRed, U::Leader, {31, 16}, W);
  f.Group(kRed, U::Infantry, 5, {27, 16}, 4, W);
  f.Place(kRed, U::Armour, {28, 11}, W);
  f.Objective(kBlue, {8, 12});
  f.Objective(kBlue, {18, 16});
  f.Objective(kRed, {32, 9});
  f.Objective(kRed, {30, 21});
}

void RiverCrossing(Painter& p, Forces& f) {
  Temperate(p, 0.64, 0.65, 0.64);
  // The river keeps to column 22 at rows 7 to 9 and 23 to 25, where the two roads below cross it.
  p.River({{22, 0},
           {23, 6},
           {22, 7},
           {22, 8},
           {22, 9},
           {23, 14},
           {22, 23},
           {22, 24},
           {22, 25},
           {24, 32},
           {26, 60},
           {20, 106}});
  // Both roads pass straight through the hexes (21..23, 8) and (21..23, 24), crossing the river at
  // (22, 8) and (22, 24), the two crossings the task names.
  p.Road({{0, 8}, {20, 9}, {21, 8}, {22, 8}, {23, 8}, {47, 9}});
  p.Road({{0, 25}, {20, 24}, {21, 24}, {22, 24}, {23, 24}, {40, 22}, {47, 24}});
  p.Town({32, 8}, 2, false);
  p.Town({30, 24}, 1, false);
  f.Place(kBlue, U::Leader, {8, 16}, E);
  f.Group(kBlue, U::Infantry, 5, {12, 16}, 6, E);
  f.Group(kBlue, U::Armour, 2, {10, 9}, 2, E, kRegular, 1);
  f.Place(kBlue, U::Artillery, {5, 17}, E);
  f.Place(kBlue, U::Support, {12, 24}, E, kRegular, 1);
  f.Place(kRed, U::Leader, {34, 16}, W);
  f.Group(kRed, U::Infantry, 6, {27, 16}, 7, W);
  f.Group(kRed, U::Support, 2, {26, 9}, 2, W);
  f.Place(kRed, U::Artillery, {38, 16}, W);
  f.Objective(kBlue, {9, 12});
  f.Objective(kBlue, {14, 24});
  f.Objective(kRed, {25, 8});
  f.Objective(kRed, {25, 24});
  f.Objective(kRed, {32, 16});
}

void VillageDefence(Painter& p, Forces& f) {
  Temperate(p, 0.68, 0.66, 0.60);
  // Orchards are limited to the block from (4, 4) to (40, 30), with seed number 41.
  p.Patches(4, 4, 40, 30, 4, 0.66, tile::kOrchard, 0, 41);
  p.Town({16, 16}, 3, false);
  // The three roads stop short of the village centre at (16, 16), ending at (13, 14), (19, 17) and
  // (16, 12), and the wall runs west of the village from (11, 12) to (12, 21).
  p.Road({{0, 10}, {13, 14}});
  p.Road({{19, 17}, {33, 18}, {47, 20}});
  p.Road({{16, 0}, {16, 12}});
  p.Wall({{11, 12}, {12, 21}}, 4);
  f.Place(kBlue, U::Leader, {15, 16}, E);
  f.Group(kBlue, U::Infantry, 5, {17, 16}, 3, E, kVeteran);
  f.Place(kBlue, U::Support, {18, 13}, E, kRegular, 1);
  f.Place(kBlue, U::Artillery, {12, 17}, E);
  f.Place(kRed, U::Leader, {38, 16}, W);
  f.Group(kRed, U::Infantry, 7, {31, 16}, 7, W);
  f.Group(kRed, U::Armour, 2, {33, 20}, 3, W);
  f.Place(kRed, U::Artillery, {40, 12}, W);
  f.Objective(kBlue, {16, 15});
  f.Objective(kBlue, {18, 18});
  f.Objective(kBlue, {14, 19});
  f.Objective(kRed, {38, 19});
}

void ForestRoad(Painter& p, Forces& f) {
  Temperate(p, 0.48, 0.6, 0.75);
  // A winding road with a trailing 0.3 argument; scenarios that pass no such value use the
  // Painter's default.
  p.Road({{0, 22}, {10, 20}, {18, 12}, {28, 14}, {36, 8}, {47, 10}}, 0.3);
  p.Blob({24, 24}, 3, tile::kPloughed, 0);
  f.Place(kBlue, U::Leader, {12, 10}, E);
  f.Group(kBlue, U::Infantry, 5, {17, 8}, 4, S);
  f.Group(kBlue, U::Support, 2, {21, 17}, 2, N, kRegular, 1);
  f.Place(kRed, U::Leader, {40, 10}, W);
  f.Group(kRed, U::Armour, 3, {31, 12}, 3, W);
  f.Group(kRed, U::Support, 2, {36, 9}, 2, W);
  f.Group(kRed, U::Infantry, 3, {34, 16}, 3, W);
  f.Objective(kBlue, {8, 20});
  f.Objective(kBlue, {16, 14});
  f.Objective(kRed, {38, 12});
  f.Objective(kRed, {44, 9});
}

void HillBattle(Painter& p, Forces& f) {
  Temperate(p, 0.70, 0.62, 0.64);
  // A large central hill at (24, 16), which is also a red objective, and a smaller one in the blue
  // north-west.
  p.Hill({24, 16}, 5);
  p.Hill({8, 4}, 2);
  p.Road({{0, 28}, {20, 26}, {47, 28}});
  f.Place(kBlue, U::Leader, {8, 16}, E);
  f.Group(kBlue, U::Infantry, 4, {12, 16}, 5, E);
  f.Group(kBlue, U::Armour, 2, {11, 24}, 2, E);
  f.Place(kBlue, U::Artillery, {6, 12}, E);
  f.Place(kRed, U::Leader, {36, 16}, W);
  f.Group(kRed, U::Infantry, 5, {30, 14}, 4, W);
  f.Place(kRed, U::Armour, {33, 22}, W);
  f.Place(kRed, U::Artillery, {40, 18}, W);
  f.Objective(kBlue, {17, 17});
  f.Objective(kBlue, {10, 10});
  f.Objective(kRed, {24, 16});
  f.Objective(kRed, {26, 13});
}

void WalledFarms(Painter& p, Forces& f) {
  Temperate(p, 0.74, 0.66, 0.58);
  p.Road({{0, 16}, {47, 16}}, 0.2);
  // Three north-south walls at columns 10, 20 and 30, each from row 2 to row 30, dividing the map
  // into the fields the task speaks of.
  for (int c : {10, 20, 30}) p.Wall({{c, 2}, {c, 30}}, 5);
  // Two east-west hedges at rows 8 and 24, with every sixth hex left open.
  Hedge(p, {{2, 8}, {44, 8}}, 6);
  Hedge(p, {{2, 24}, {44, 24}}, 6);
  p.Town({15, 12}, 0, false);
  // Single farm hexes are placed last, so they overwrite whatever the background, walls or hedges
  // left there.
  Put(p, {25, 20}, tile::kFarm);
  Put(p, {35, 11}, tile::kFarm);
  f.Place(kBlue, U::Leader, {5, 16}, E);
  f.Group(kBlue, U::Infantry, 6, {7, 16}, 6, E);
  f.Place(kBlue, U::Support, {4, 12}, E, kRegular, 1);
  f.Place(kRed, U::Leader, {26, 15}, W);
  f.Group(kRed, U::Infantry, 6, {24, 16}, 6, W);
  f.Place(kRed, U::Support, {27, 20}, W);
  f.Objective(kBlue, {7, 12});
  f.Objective(kBlue, {15, 20});
  f.Objective(kRed, {25, 11});
  f.Objective(kRed, {27, 22});
}

void TankPlain(Painter& p, Forces& f) {
  Arid(p);
  p.Patches(0, 0, kCols - 1, kRows - 1, 8, 0.58, tile::kStubble, 0, 51, false);
  // The roads reach column 140 and row 106, far past the first window, so the eastern and southern
  // fronts have roads too.
  p.Road({{0, 12}, {60, 14}, {140, 10}});
  p.Road({{30, 0}, {34, 50}, {30, 106}});
  p.Town({34, 14}, 1, false);
  // First window.
  f.Place(kBlue, U::Leader, {6, 16}, E);
  f.Group(kBlue, U::Armour, 4, {10, 16}, 5, E, kRegular, 1);
  f.Place(kBlue, U::Recon, {13, 8}, E);
  f.Place(kBlue, U::Infantry, {8, 22}, E);
  f.Place(kRed, U::Leader, {38, 18}, W);
  f.Group(kRed, U::Armour, 5, {26, 16}, 5, W);
  f.Place(kRed, U::Support, {30, 22}, W);
  f.Objective(kBlue, {12, 12});
  f.Objective(kBlue, {18, 20});
  f.Objective(kRed, {34, 16});
  f.Objective(kRed, {40, 10});
  // The northern plain, two windows east.
  f.Group(kBlue, U::Armour, 3, {60, 14}, 3, E);
  f.Group(kRed, U::Armour, 3, {70, 16}, 3, W);
  f.Place(kRed, U::Recon, {74, 10}, W);
  f.Objective(kBlue, {62, 18});
  f.Objective(kRed, {76, 14});
  // The southern flank.
  f.Group(kBlue, U::Armour, 2, {26, 50}, 2, E);
  f.Place(kBlue, U::Recon, {22, 46}, E);
  f.Group(kRed, U::Armour, 3, {36, 52}, 3, W);
  f.Objective(kBlue, {28, 46});
  f.Objective(kRed, {40, 55});
}

void MarshCauseway(Painter& p, Forces& f) {
  Wetland(p);
  // A wide marsh blob over the centre, painted before the rivers and the causeway so that those
  // lie on top of it.
  p.Blob({24, 16}, 9, tile::kMarsh, ground::kRough, 0.3);
  // Two rivers: the western one keeps to column 18 at rows 14 to 16, the eastern one runs from
  // south to north and keeps to column 30 at rows 15 to 17.
  p.River({{18, 0}, {18, 14}, {18, 15}, {18, 16}, {18, 30}, {20, 40}});
  p.River({{30, 32}, {30, 17}, {30, 16}, {30, 15}, {31, 6}, {31, 0}});
  // The causeway crosses the rivers at (17..19, 15) and (29..31, 16), where each river runs
  // straight.
  p.Road({{0, 16},
          {16, 16},
          {17, 15},
          {18, 15},
          {19, 15},
          {29, 16},
          {30, 16},
          {31, 16},
          {47, 16}},
         0.0);
  // A small town blob ends the causeway at its east end, on the red objective (41, 15).
  p.Blob({41, 15}, 2, tile::kTown, 0);
  f.Place(kBlue, U::Leader, {6, 16}, E);
  f.Group(kBlue, U::Infantry, 5, {10, 16}, 4, E);
  f.Group(kBlue, U::Armour, 2, {12, 15}, 1, E);
  f.Place(kBlue, U::Artillery, {5, 20}, E);
  f.Place(kRed, U::Leader, {42, 16}, W);
  f.Group(kRed, U::Infantry, 5, {34, 16}, 5, W);
  f.Place(kRed, U::Support, {32, 14}, W);
  f.Place(kRed, U::Artillery, {43, 20}, W);
  f.Objective(kBlue, {13, 19});
  f.Objective(kBlue, {22, 15});
  f.Objective(kRed, {34, 15});
  f.Objective(kRed, {41, 15});
}

void NightRaid(Painter& p, Forces& f) {
  Temperate(p, 0.56, 0.62, 0.7);
  // Two depots and a camp form the raid target, with a road from the depot east to column 47.
  // Blue's veterans face red's green troops.
  Put(p, {34, 14}, tile::kDepot);
  Put(p, {35, 15}, tile::kDepot);
  Put(p, {33, 16}, tile::kCamp);
  p.Road({{34, 14}, {47, 6}});
  f.Place(kBlue, U::Leader, {9, 16}, E);
  f.Group(kBlue, U::Recon, 3, {13, 16}, 4, E, kVeteran);
  f.Group(kBlue, U::Infantry, 3, {11, 20}, 3, E, kVeteran);
  f.Place(kRed, U::Leader, {38, 18}, W);
  f.Group(kRed, U::Infantry, 4, {30, 15}, 4, W, kGreen);
  f.Place(kRed, U::Armour, {36, 10}, W, kGreen);
  f.Objective(kBlue, {8, 20});
  f.Objective(kBlue, {20, 14});
  f.Objective(kRed, {34, 15});
  f.Objective(kRed, {36, 16});
}

void TrainingGround(Painter& p, Forces& f) {
  // Bands are laid on a bare plain, with no background passes.
  p.FillAll(tile::kPlain);
  // Bands of every kind of terrain, so each can be tried.
  const int bands[] = {tile::kSand, tile::kScrub,   tile::kWoods, tile::kMarsh,
                       tile::kHill, tile::kStubble, tile::kTown};
  // Seven bands, one per entry of bands[]; the count 7 must change with the array. Band i takes
  // columns 14+3i and 15+3i, leaving every third column plain, so the bands sit at columns 14 to
  // 33.
  for (int i = 0; i < 7; ++i) {
    const int c = 14 + i * 3;
    for (int r = 2; r <= 30; ++r)
      if ((r / 5) % 2 == i % 2) {
        // Put writes ground 0, so these band hexes get no rough ground even for woods and marsh.
        Put(p, {c, r}, bands[i]);
        Put(p, {c + 1, r}, bands[i]);
      }
  }
  p.Road({{0, 16}, {47, 16}}, 0.0);
  p.ScatterDecor(0, 0, kCols - 1, kRows - 1, 0.03);
  f.Place(kBlue, U::Leader, {6, 16}, E);
  f.Group(kBlue, U::Infantry, 3, {9, 12}, 3, E);
  f.Place(kBlue, U::Armour, {10, 20}, E, kRegular, 1);
  f.Place(kBlue, U::Artillery, {5, 10}, E);
  f.Place(kBlue, U::Recon, {9, 24}, E);
  f.Place(kRed, U::Leader, {42, 16}, W);
  f.Group(kRed, U::Infantry, 3, {38, 12}, 3, W);
  f.Place(kRed, U::Armour, {37, 20}, W);
  f.Place(kRed, U::Artillery, {43, 22}, W);
  f.Place(kRed, U::Recon, {38, 24}, W);
  f.Objective(kBlue, {8, 16});
  f.Objective(kBlue, {20, 8});
  f.Objective(kRed, {40, 16});
  f.Objective(kRed, {28, 24});
}

void LongValley(Painter& p, Forces& f) {
  Temperate(p, 0.62, 0.64, 0.64);
  // Sixteen hill pairs, at columns 2, 11, ... 137. Each pair has one hill in the north at row 4 +
  // c % 3 and one in the south four columns east at row 29 - c % 2; for c = 11 that gives (11, 6)
  // and (15, 28).
  for (int c = 2; c < 146; c += 9) {
    p.Hill({c, 4 + (c % 3)}, 3);
    p.Hill({c + 4, 29 - (c % 2)}, 3);
  }
  // River and road run the length of the valley between the hill rows, the river near row 19 and
  // the road near row 14.
  p.River({{0, 19}, {60, 20}, {146, 18}}, 0.4);
  p.Road({{0, 14}, {70, 15}, {145, 13}}, 0.2);
  p.Town({40, 14}, 2, false);
  // Only the middle town passes true as the last argument; the other two pass false.
  p.Town({86, 14}, 2, true);
  p.Town({128, 15}, 2, false);
  f.Place(kBlue, U::Leader, {6, 14}, E);
  f.Group(kBlue, U::Infantry, 5, {10, 14}, 4, E);
  f.Group(kBlue, U::Armour, 2, {8, 12}, 2, E, kRegular, 1);
  f.Place(kBlue, U::Artillery, {4, 16}, E);
  f.Place(kBlue, U::Recon, {13, 10}, E);
  f.Place(kRed, U::Leader, {38, 15}, W);
  f.Group(kRed, U::Infantry, 5, {27, 14}, 5, W);
  f.Place(kRed, U::Support, {30, 11}, W);
  f.Objective(kBlue, {10, 17});
  f.Objective(kBlue, {20, 13});
  f.Objective(kRed, {28, 14});
  f.Objective(kRed, {40, 13});
  // Further down the valley.
  f.Group(kBlue, U::Infantry, 3, {62, 14}, 3, E);
  f.Place(kBlue, U::Armour, {64, 12}, E);
  f.Group(kRed, U::Infantry, 4, {76, 14}, 4, W);
  f.Place(kRed, U::Armour, {84, 16}, W);
  f.Objective(kBlue, {66, 16});
  f.Objective(kRed, {86, 14});
  f.Group(kRed, U::Infantry, 3, {124, 15}, 3, W);
  f.Group(kBlue, U::Recon, 2, {112, 13}, 2, E);
  f.Objective(kBlue, {114, 17});
  f.Objective(kRed, {128, 15});
}

void TwoRivers(Painter& p, Forces& f) {
  Temperate(p, 0.66, 0.66, 0.62);
  // The first river keeps to column 20 at rows 11 to 13, where the road crosses it.
  p.River({{20, 0},
           {21, 10},
           {20, 11},
           {20, 12},
           {20, 13},
           {22, 26},
           {20, 50},
           {22, 106}});
  // The second river keeps to column 70 at rows 20 to 22.
  p.River({{70, 0}, {70, 20}, {70, 21}, {70, 22}, {70, 40}, {71, 106}});
  // One road crosses both rivers, at (19..21, 12) and at (69..71, 21), and then runs on to column
  // 140.
  p.Road({{0, 12},
          {18, 13},
          {19, 12},
          {20, 12},
          {21, 12},
          {45, 16},
          {68, 21},
          {69, 21},
          {70, 21},
          {71, 21},
          {140, 22}},
         0.0);
  p.Town({44, 16}, 2, false);
  p.Town({90, 20}, 3, true);
  f.Place(kBlue, U::Leader, {8, 14}, E);
  f.Group(kBlue, U::Infantry, 5, {12, 14}, 5, E);
  f.Group(kBlue, U::Armour, 2, {10, 10}, 2, E, kRegular, 1);
  f.Place(kBlue, U::Artillery, {6, 18}, E);
  f.Place(kRed, U::Leader, {36, 14}, W);
  f.Group(kRed, U::Infantry, 5, {26, 14}, 5, W);
  f.Place(kRed, U::Armour, {30, 20}, W);
  f.Objective(kBlue, {12, 18});
  f.Objective(kBlue, {16, 8});
  f.Objective(kRed, {23, 12});
  f.Objective(kRed, {32, 16});
  f.Group(kBlue, U::Infantry, 3, {58, 20}, 3, E);
  f.Group(kBlue, U::Armour, 2, {56, 16}, 2, E);
  f.Group(kRed, U::Infantry, 4, {76, 20}, 4, W, kVeteran);
  f.Place(kRed, U::Artillery, {84, 22}, W);
  f.Place(kRed, U::Support, {78, 16}, W);
  f.Objective(kBlue, {62, 22});
  f.Objective(kRed, {73, 21});
  f.Objective(kRed, {90, 20});
}

void CityOutskirts(Painter& p, Forces& f) {
  Temperate(p, 0.7, 0.64, 0.62);
  // A large town blob centred at (52, 20), with a trailing 0.3, then city blocks laid over it.
  p.Blob({52, 20}, 12, tile::kTown, 0, 0.3);
  // Fourteen city blocks; (k * 7) % 26 gives 14 different columns in 40..65 and (k * 5) % 20
  // cycles the rows through 10, 15, 20 and 25. For k = 4 that is (42, 10).
  for (int k = 0; k < 14; ++k)
    p.Blob({40 + (k * 7) % 26, 10 + (k * 5) % 20}, 1, tile::kCity, 0, 0.2);
  // Ruins are limited to columns 28 to 80 and rows 0 to 45.
  p.Patches(28, 0, 80, 45, 3, 0.62, tile::kRuins, ground::kRough, 61, false);
  p.Road({{0, 16}, {30, 16}});
  p.Road({{0, 30}, {32, 27}});
  p.Town({14, 6}, 1, false);
  f.Place(kBlue, U::Leader, {8, 18}, E);
  f.Group(kBlue, U::Infantry, 6, {13, 18}, 6, E);
  f.Group(kBlue, U::Armour, 2, {11, 26}, 2, E, kRegular, 1);
  f.Place(kBlue, U::Support, {10, 12}, E, kRegular, 1);
  f.Place(kRed, U::Leader, {42, 18}, W);
  f.Group(kRed, U::Infantry, 6, {30, 18}, 6, W);
  f.Place(kRed, U::Support, {33, 13}, W);
  f.Objective(kBlue, {12, 22});
  f.Objective(kBlue, {18, 12});
  f.Objective(kRed, {31, 16});
  f.Objective(kRed, {36, 24});
  // Red's veterans hold the city itself, and a second blue group comes in from the south facing
  // north, as the task's two directions.
  f.Group(kRed, U::Infantry, 5, {60, 18}, 5, W, kVeteran);
  f.Group(kBlue, U::Infantry, 3, {50, 34}, 3, N);
  f.Place(kBlue, U::Armour, {54, 36}, N);
  f.Objective(kBlue, {52, 38});
  f.Objective(kRed, {58, 22});
  f.Objective(kRed, {52, 20});
}

void DesertFlank(Painter& p, Forces& f) {
  Arid(p);
  // A second sand pass with a small size (3) and seed number 71, laid after the Arid background.
  p.Patches(0, 0, kCols - 1, kRows - 1, 3, 0.7, tile::kSand, 0, 71, false);
  p.Hill({24, 6}, 3);
  p.Hill({90, 40}, 4);
  p.Road({{0, 20}, {60, 24}, {140, 30}}, 0.25);
  Put(p, {40, 22}, tile::kCamp);
  Put(p, {96, 34}, tile::kDepot);
  f.Place(kBlue, U::Leader, {6, 18}, E);
  f.Group(kBlue, U::Armour, 3, {10, 18}, 4, E, kRegular, 1);
  f.Group(kBlue, U::Recon, 2, {12, 10}, 3, E);
  f.Place(kBlue, U::Support, {7, 24}, E);
  f.Place(kRed, U::Leader, {40, 20}, W);
  f.Group(kRed, U::Armour, 3, {28, 18}, 4, W);
  f.Group(kRed, U::Recon, 2, {30, 26}, 3, W);
  f.Objective(kBlue, {14, 22});
  f.Objective(kBlue, {24, 9});
  f.Objective(kRed, {38, 22});
  f.Objective(kRed, {32, 12});
  // The eastern fight, around columns 74 to 96, ends on the depot placed at (96, 34).
  f.Group(kBlue, U::Recon, 3, {74, 30}, 3, E);
  f.Place(kBlue, U::Armour, {76, 34}, E);
  f.Group(kRed, U::Armour, 3, {88, 34}, 3, W);
  f.Place(kRed, U::Artillery, {96, 36}, W);
  f.Objective(kBlue, {78, 38});
  f.Objective(kRed, {96, 34});
}

void CoastalRoad(Painter& p, Forces& f) {
  Temperate(p, 0.67, 0.62, 0.66);
  // Runs over every column. The shore row is 25 + int(3 sin(0.15 c)): at c = 0 it is 25, at c = 10
  // sin 1.5 is about 0.997 and the row is 27. Lake fills the shore row down to the last row, with
  // beach one row above it and sand two rows above.
  for (int c = 0; c < kCols; ++c) {
    const int shore = 25 + static_cast<int>(3 * std::sin(c * 0.15));
    for (int r = shore; r < kRows; ++r)
      Put(p, {c, r}, tile::kLake, ground::kVeryRough);
    Put(p, {c, shore - 1}, tile::kBeach);
    Put(p, {c, shore - 2}, tile::kSand);
  }
  // The coast road keeps to rows 17 to 19, north of the sand at row 23 or above.
  p.Road({{0, 18}, {50, 19}, {100, 17}, {146, 19}}, 0.3);
  p.Town({20, 19}, 1, false);
  p.Town({62, 18}, 2, false);
  p.Town({110, 18}, 2, true);
  f.Place(kBlue, U::Leader, {6, 16}, E);
  f.Group(kBlue, U::Infantry, 4, {10, 16}, 4, E);
  f.Group(kBlue, U::Armour, 2, {8, 12}, 2, E, kRegular, 1);
  f.Place(kBlue, U::Artillery, {4, 14}, E);
  f.Place(kRed, U::Leader, {38, 16}, W);
  f.Group(kRed, U::Infantry, 5, {27, 17}, 5, W);
  f.Place(kRed, U::Support, {30, 12}, W);
  f.Objective(kBlue, {12, 20});
  f.Objective(kBlue, {16, 12});
  f.Objective(kRed, {21, 19});
  f.Objective(kRed, {36, 14});
  f.Group(kBlue, U::Infantry, 3, {54, 16}, 3, E);
  f.Group(kRed, U::Infantry, 4, {64, 17}, 3, W);
  f.Place(kRed, U::Armour, {68, 14}, W);
  f.Objective(kBlue, {56, 20});
  f.Objective(kRed, {62, 18});
}

void PineRidge(Painter& p, Forces& f) {
  Temperate(p, 0.52, 0.6, 0.72);
  // Ten hills every 13 columns from column 12 to 129; (k % 3) * 6 - 6 steps the rows through 10,
  // 16 and 22.
  for (int k = 0; k < 10; ++k) p.Hill({12 + k * 13, 16 + (k % 3) * 6 - 6}, 3);
  p.Road({{0, 26}, {60, 28}, {140, 26}}, 0.35);
  f.Place(kBlue, U::Leader, {7, 18}, E);
  f.Group(kBlue, U::Infantry, 6, {11, 18}, 6, E);
  f.Place(kBlue, U::Support, {9, 24}, E, kRegular, 1);
  f.Place(kBlue, U::Artillery, {5, 12}, E);
  f.Place(kRed, U::Leader, {40, 18}, W);
  f.Group(kRed, U::Infantry, 6, {28, 16}, 6, W);
  f.Place(kRed, U::Artillery, {42, 12}, W);
  f.Objective(kBlue, {12, 12});
  f.Objective(kBlue, {16, 24});
  f.Objective(kRed, {25, 16});
  f.Objective(kRed, {38, 22});
  // Two more small fights: one around (48..60, 40..46), and one around column 96 where both sides
  // face north.
  f.Group(kBlue, U::Infantry, 3, {48, 42}, 3, E);
  f.Group(kRed, U::Infantry, 4, {58, 44}, 3, W);
  f.Objective(kBlue, {50, 46});
  f.Objective(kRed, {60, 40});
  f.Group(kBlue, U::Infantry, 2, {96, 60}, 2, N);
  f.Group(kRed, U::Infantry, 3, {96, 70}, 3, N);
  f.Objective(kBlue, {92, 58});
  f.Objective(kRed, {98, 72});
}

void Breakthrough(Painter& p, Forces& f) {
  Temperate(p, 0.68, 0.66, 0.62);
  p.Road({{0, 16}, {140, 16}}, 0.15);
  p.Road({{0, 60}, {140, 58}}, 0.15);
  // The fortified line: walls with gates, trenches behind them.
  p.Wall({{26, 1}, {27, 100}}, 7);
  p.Wall({{80, 1}, {81, 100}}, 8);
  // Trenches at every third row behind each wall: column 29 at rows 2, 5, ... 98 and column 83 at
  // rows 3, 6, ... 99.
  for (int r = 2; r < 100; r += 3) {
    Put(p, {29, r}, tile::kTrench);
    Put(p, {83, r + 1}, tile::kTrench);
  }
  // Ground decoration only across columns 20 to 36, around the western wall.
  p.GroundDecor(20, 0, 36, 100, 0.06, {ground::kWire, ground::kTankTrap, 21});
  f.Place(kBlue, U::Leader, {8, 16}, E);
  f.Group(kBlue, U::Infantry, 5, {15, 16}, 6, E);
  f.Group(kBlue, U::Armour, 3, {12, 22}, 3, E, kRegular, 1);
  f.Group(kBlue, U::Artillery, 2, {6, 12}, 2, E);
  f.Place(kRed, U::Leader, {38, 16}, W);
  f.Group(kRed, U::Infantry, 6, {31, 16}, 8, W, kVeteran);
  f.Group(kRed, U::Support, 2, {33, 24}, 3, W);
  f.Place(kRed, U::Artillery, {40, 10}, W);
  f.Objective(kBlue, {12, 12});
  f.Objective(kBlue, {20, 20});
  f.Objective(kRed, {32, 12});
  f.Objective(kRed, {34, 20});
  // A second fight on the southern road near row 60, west of the first wall.
  f.Group(kBlue, U::Infantry, 4, {16, 58}, 3, E);
  f.Place(kBlue, U::Armour, {18, 62}, E);
  f.Group(kRed, U::Infantry, 4, {32, 58}, 3, W, kVeteran);
  f.Objective(kBlue, {20, 56});
  f.Objective(kRed, {33, 60});
}

void FrozenLakes(Painter& p, Forces& f) {
  Winter(p);
  // Three ice blobs, the last at (70, 30) for the eastern fight.
  p.Blob({22, 10}, 4, tile::kIce, 0, 0.4);
  p.Blob({26, 24}, 3, tile::kIce, 0, 0.4);
  p.Blob({70, 30}, 6, tile::kIce, 0, 0.4);
  p.Town({36, 16}, 1, false);
  p.Road({{0, 17}, {34, 16}});
  f.Place(kBlue, U::Leader, {7, 16}, E);
  f.Group(kBlue, U::Infantry, 5, {11, 16}, 5, E);
  f.Place(kBlue, U::Armour, {9, 22}, E, kRegular, 1);
  f.Place(kBlue, U::Recon, {12, 6}, E);
  f.Place(kRed, U::Leader, {40, 17}, W);
  f.Group(kRed, U::Infantry, 5, {30, 16}, 5, W);
  f.Place(kRed, U::Armour, {32, 8}, W);
  f.Objective(kBlue, {10, 12});
  f.Objective(kBlue, {18, 18});
  f.Objective(kRed, {36, 16});
  f.Objective(kRed, {30, 26});
  f.Group(kBlue, U::Infantry, 3, {58, 30}, 3, E);
  f.Group(kRed, U::Infantry, 4, {80, 30}, 3, W);
  f.Place(kRed, U::Armour, {76, 26}, W);
  f.Objective(kBlue, {60, 34});
  f.Objective(kRed, {78, 34});
}

void LastStand(Painter& p, Forces& f) {
  Temperate(p, 0.66, 0.64, 0.64);
  // The roads stop at columns 18 and 26 and leave the hill at (22, 16) to itself.
  p.Hill({22, 16}, 4);
  p.Road({{0, 16}, {18, 16}});
  p.Road({{26, 16}, {70, 20}, {140, 18}});
  // The blue leader and the blue infantry group start from the same hex, the hill top.
  f.Place(kBlue, U::Leader, {22, 16}, E);
  f.Group(kBlue, U::Infantry, 5, {22, 16}, 3, E, kVeteran);
  f.Place(kBlue, U::Support, {20, 14}, N, kRegular, 1);
  f.Place(kBlue, U::Artillery, {21, 18}, E);
  f.Place(kRed, U::Leader, {40, 16}, W);
  f.Group(kRed, U::Infantry, 4, {34, 16}, 3, W);
  // Red closes in from the east and also from the north (facing south) and the south (facing
  // north).
  f.Group(kRed, U::Infantry, 3, {22, 4}, 3, S);
  f.Group(kRed, U::Infantry, 3, {22, 29}, 2, N);
  f.Group(kRed, U::Armour, 2, {36, 24}, 2, W);
  f.Objective(kBlue, {22, 15});
  f.Objective(kBlue, {23, 18});
  f.Objective(kBlue, {20, 17});
  f.Objective(kRed, {38, 20});
  // The relief column, far to the east.
  f.Group(kBlue, U::Armour, 3, {70, 20}, 3, W);
  f.Group(kBlue, U::Infantry, 2, {74, 18}, 2, W);
  f.Group(kRed, U::Infantry, 4, {60, 19}, 3, E);
  f.Place(kRed, U::Support, {58, 22}, E);
  f.Objective(kBlue, {72, 22});
  f.Objective(kRed, {56, 18});
}

void Crossroads(Painter& p, Forces& f) {
  Temperate(p, 0.66, 0.62, 0.64);
  // Each of the four roads ends three hexes from the town centre at (24, 16), along its own axis,
  // and the town covers the rest.
  p.Town({24, 16}, 2, false);
  p.Road({{0, 16}, {21, 16}});
  p.Road({{27, 16}, {47, 16}});
  p.Road({{24, 0}, {24, 13}});
  p.Road({{24, 19}, {24, 32}});
  f.Place(kBlue, U::Leader, {6, 16}, E);
  f.Group(kBlue, U::Infantry, 4, {10, 14}, 4, E);
  f.Place(kBlue, U::Armour, {9, 20}, E, kRegular, 1);
  f.Place(kBlue, U::Recon, {12, 10}, E);
  f.Place(kRed, U::Leader, {42, 16}, W);
  f.Group(kRed, U::Infantry, 4, {38, 18}, 4, W);
  f.Place(kRed, U::Armour, {37, 12}, W);
  f.Place(kRed, U::Recon, {36, 22}, W);
  f.Objective(kBlue, {23, 16});
  f.Objective(kBlue, {10, 18});
  f.Objective(kRed, {25, 17});
  f.Objective(kRed, {38, 14});
}

void OrchardFight(Painter& p, Forces& f) {
  Temperate(p, 0.72, 0.58, 0.7);
  // Orchards and brush are limited to columns 0 to 60 and rows 0 to 40, with seed numbers 81 and
  // 82.
  p.Patches(0, 0, 60, 40, 4, 0.5, tile::kOrchard, 0, 81);
  p.Patches(0, 0, 60, 40, 3, 0.64, tile::kBrush, 0, 82);
  p.Road({{0, 6}, {47, 8}}, 0.3);
  Put(p, {20, 14}, tile::kFarm);
  Put(p, {30, 22}, tile::kFarm);
  f.Place(kBlue, U::Leader, {6, 18}, E);
  f.Group(kBlue, U::Infantry, 6, {11, 18}, 6, E);
  f.Place(kBlue, U::Support, {8, 12}, E, kRegular, 1);
  f.Place(kRed, U::Leader, {40, 16}, W);
  f.Group(kRed, U::Infantry, 6, {28, 17}, 6, W);
  f.Place(kRed, U::Support, {33, 24}, W);
  f.Objective(kBlue, {12, 24});
  f.Objective(kBlue, {20, 14});
  f.Objective(kRed, {30, 22});
  f.Objective(kRed, {36, 12});
}

void RocketAlley(Painter& p, Forces& f) {
  Temperate(p, 0.7, 0.66, 0.64);
  // A town blob at the centre with single city hexes (radius 0, trailing 0.0) laid over it.
  p.Blob({24, 16}, 6, tile::kTown, 0, 0.25);
  // Northern blocks at columns 17, 21, 25 and 29 on row 10; the southern ones below start two
  // columns later (19 to 31 on row 22), so the rows are staggered.
  for (int c = 17; c <= 31; c += 4) p.Blob({c, 10}, 0, tile::kCity, 0, 0.0);
  for (int c = 19; c <= 31; c += 4) p.Blob({c, 22}, 0, tile::kCity, 0, 0.0);
  p.Road({{0, 16}, {47, 16}}, 0.0);
  f.Place(kBlue, U::Leader, {6, 16}, E);
  f.Group(kBlue, U::Support, 3, {12, 16}, 4, E, kRegular, 1);
  f.Group(kBlue, U::Infantry, 3, {14, 12}, 3, E, kRegular, 1);
  f.Place(kBlue, U::Armour, {10, 20}, E, kRegular, 1);
  f.Place(kRed, U::Leader, {38, 16}, W);
  f.Group(kRed, U::Armour, 3, {30, 16}, 4, W);
  f.Group(kRed, U::Infantry, 3, {28, 12}, 3, W);
  f.Objective(kBlue, {14, 16});
  f.Objective(kBlue, {20, 19});
  f.Objective(kRed, {28, 16});
  f.Objective(kRed, {34, 13});
}

void Hedgerows(Painter& p, Forces& f) {
  Temperate(p, 0.74, 0.66, 0.56);
  // Five east-west hedges at rows 4, 10, 16, 22 and 28, each sloping down one row and open every
  // fifth hex.
  for (int r = 4; r <= 28; r += 6) Hedge(p, {{1, r}, {46, r + 1}}, 5);
  // Five north-south hedges at columns 8 to 40, open every fourth hex; they are drawn after the
  // east-west ones.
  for (int c = 8; c <= 40; c += 8) Hedge(p, {{c, 1}, {c + 1, 31}}, 4);
  p.Road({{0, 14}, {47, 19}}, 0.3);
  f.Place(kBlue, U::Leader, {5, 16}, E);
  f.Group(kBlue, U::Infantry, 5, {10, 16}, 5, E);
  f.Place(kBlue, U::Armour, {6, 20}, E);
  f.Place(kBlue, U::Support, {12, 22}, E, kRegular, 1);
  f.Place(kRed, U::Leader, {40, 16}, W);
  f.Group(kRed, U::Infantry, 5, {28, 16}, 6, W);
  f.Place(kRed, U::Armour, {34, 10}, W);
  f.Objective(kBlue, {11, 12});
  f.Objective(kBlue, {18, 20});
  f.Objective(kRed, {27, 12});
  f.Objective(kRed, {35, 21});
}

void Quarry(Painter& p, Forces& f) {
  Arid(p);
  // A rough rock blob, then a dirt floor at its centre, then two single crags: the later blobs
  // cover the rock where they overlap.
  p.Blob({24, 16}, 6, tile::kRocks, ground::kVeryRough, 0.35);
  p.Blob({24, 16}, 2, tile::kDirt, 0, 0.2);
  p.Blob({20, 10}, 1, tile::kCrag, ground::kVeryRough, 0.0);
  p.Blob({29, 21}, 1, tile::kCrag, ground::kVeryRough, 0.0);
  // Both roads stop at the quarry's edge, at columns 18 and 30.
  p.Road({{0, 16}, {18, 16}});
  p.Road({{30, 16}, {47, 12}});
  f.Place(kBlue, U::Leader, {6, 16}, E);
  f.Group(kBlue, U::Infantry, 5, {12, 16}, 5, E);
  f.Place(kBlue, U::Artillery, {5, 20}, E);
  f.Place(kRed, U::Leader, {41, 14}, W);
  f.Group(kRed, U::Infantry, 5, {33, 16}, 5, W);
  f.Place(kRed, U::Artillery, {42, 20}, W);
  f.Objective(kBlue, {12, 20});
  f.Objective(kBlue, {24, 16});
  f.Objective(kRed, {25, 17});
  f.Objective(kRed, {36, 12});
}

void Airfield(Painter& p, Forces& f) {
  Temperate(p, 0.72, 0.64, 0.6);
  // The runway is 23 hexes, columns 18 to 40 on row 14, each given road ground.
  for (int c = 18; c <= 40; ++c) {
    Put(p, {c, 14}, tile::kRunway, ground::kRoad);
  }
  // Three hangars north of the runway, with a depot and the control tower to its south.
  Put(p, {26, 11}, tile::kHangar);
  Put(p, {30, 11}, tile::kHangar);
  Put(p, {34, 11}, tile::kHangar);
  Put(p, {28, 17}, tile::kDepot);
  Put(p, {38, 17}, tile::kTower);
  p.Road({{0, 22}, {26, 18}});
  f.Place(kBlue, U::Leader, {6, 20}, E);
  f.Group(kBlue, U::Infantry, 5, {11, 18}, 5, E);
  f.Group(kBlue, U::Armour, 2, {9, 24}, 2, E, kRegular, 1);
  f.Place(kRed, U::Leader, {40, 12}, W);
  f.Group(kRed, U::Infantry, 5, {30, 15}, 5, W);
  f.Place(kRed, U::Support, {36, 18}, W);
  f.Place(kRed, U::Armour, {24, 9}, W);
  f.Objective(kBlue, {12, 22});
  f.Objective(kBlue, {18, 16});
  f.Objective(kRed, {30, 12});
  f.Objective(kRed, {38, 16});
}

void ReconScreen(Painter& p, Forces& f) {
  Temperate(p, 0.64, 0.63, 0.62);
  // Two long roads cross near (71, 19), where the town lies.
  p.Road({{0, 16}, {150, 20}}, 0.3);
  p.Road({{70, 0}, {72, 100}}, 0.3);
  p.Town({72, 19}, 2, false);
  f.Place(kBlue, U::Leader, {7, 16}, E);
  f.Group(kBlue, U::Recon, 4, {12, 16}, 6, E);
  f.Place(kBlue, U::Armour, {9, 22}, E);
  f.Place(kRed, U::Leader, {40, 16}, W);
  f.Group(kRed, U::Recon, 4, {30, 16}, 6, W);
  f.Place(kRed, U::Infantry, {34, 24}, W);
  f.Objective(kBlue, {14, 12});
  f.Objective(kBlue, {20, 22});
  f.Objective(kRed, {30, 10});
  f.Objective(kRed, {34, 20});
  // Three more scout fights, each 30 columns east and 12 rows south of the one before: bases (52,
  // 40), (82, 52) and (112, 64). Red starts nine columns east of each blue base; for k = 1 blue is
  // at (82, 52), red at (91, 52), and the objectives at (84, 55) and (92, 49).
  for (int k = 0; k < 3; ++k) {
    const Hex b{52 + k * 30, 40 + k * 12};
    f.Group(kBlue, U::Recon, 2, b, 2, E);
    f.Group(kRed, U::Recon, 2, {b.c + 9, b.r}, 2, W);
    f.Objective(kBlue, {b.c + 2, b.r + 3});
    f.Objective(kRed, {b.c + 10, b.r - 3});
  }
}

void ArtilleryDuel(Painter& p, Forces& f) {
  Temperate(p, 0.7, 0.62, 0.64);
  // Each side's guns stand on its own hill, with a stream down column 24 between them.
  p.Hill({6, 16}, 3);
  p.Hill({42, 16}, 3);
  p.River({{24, 0}, {24, 32}}, 0.3);
  f.Place(kBlue, U::Leader, {8, 16}, E);
  f.Group(kBlue, U::Artillery, 3, {6, 16}, 3, E, kRegular);
  f.Group(kBlue, U::Infantry, 3, {14, 16}, 4, E);
  f.Place(kBlue, U::Recon, {16, 8}, E);
  f.Place(kRed, U::Leader, {40, 16}, W);
  f.Group(kRed, U::Artillery, 3, {42, 16}, 3, W);
  f.Group(kRed, U::Infantry, 4, {32, 16}, 4, W);
  f.Objective(kBlue, {10, 18});
  f.Objective(kBlue, {18, 14});
  f.Objective(kRed, {30, 18});
  f.Objective(kRed, {38, 14});
}

void Fortress(Painter& p, Forces& f) {
  Temperate(p, 0.7, 0.64, 0.62);
  // A walled square; the computer's units cannot cross walls, so they hold
  // it to the end.
  p.Wall({{28, 8}, {40, 8}});
  p.Wall({{40, 9}, {40, 24}});
  p.Wall({{40, 25}, {28, 25}});
  p.Wall({{28, 24}, {28, 9}});
  // The town blob comes first so that the tower Put afterwards replaces its centre hex.
  p.Blob({34, 16}, 3, tile::kTown, 0, 0.1);
  Put(p, {34, 16}, tile::kTower);
  // The road ends at column 27, just outside the western wall.
  p.Road({{0, 16}, {27, 16}});
  f.Place(kBlue, U::Leader, {8, 16}, E);
  f.Group(kBlue, U::Infantry, 6, {14, 16}, 6, E);
  f.Group(kBlue, U::Artillery, 2, {9, 12}, 2, E);
  f.Place(kBlue, U::Armour, {12, 22}, E, kRegular, 1);
  f.Place(kRed, U::Leader, {36, 16}, W);
  f.Group(kRed, U::Infantry, 6, {33, 16}, 4, W, kVeteran);
  f.Place(kRed, U::Support, {31, 12}, W);
  f.Group(kRed, U::Infantry, 2, {22, 10}, 2, W);
  f.Objective(kBlue, {14, 20});
  f.Objective(kBlue, {20, 16});
  f.Objective(kRed, {34, 15});
  f.Objective(kRed, {36, 20});
}

std::vector<Scenario> Make() {
  std::vector<Scenario> v;
  // Flags after the build function default to false, so a caller gives only what it turns on; to
  // set only a later flag it must give the earlier ones as false, as Rocket Alley and Hedgerows
  // do.
  auto add = [&v](std::string folder, std::string name, std::string task,
                  bool large, void (*build)(Painter&, Forces&),
                  bool shieldsOff = false, bool opFireOff = false,
                  bool facingOff = false) {
    Scenario s;
    s.folder = std::move(folder);
    s.name = std::move(name);
    s.task = std::move(task);
    s.large = large;
    s.build = build;
    s.shieldsOff = shieldsOff;
    s.opFireOff = opFireOff;
    s.facingOff = facingOff;
    v.push_back(std::move(s));
  };
  // The first nine scenarios go to folders modules/module1/userstuff to modules/module9/userstuff.
  const std::string m = "modules/module";
  add(m + "1/userstuff", "Border Skirmish",
      "Drive the enemy patrol off the border posts.", false, BorderSkirmish);
  add(m + "2/userstuff", "River Crossing",
      "Force the two bridges and take the east bank.", false, RiverCrossing);
  add(m + "3/userstuff", "Village Defence",
      "Hold the walled village until the attack breaks.", false,
      VillageDefence);
  add(m + "4/userstuff", "Forest Road",
      "Ambush the armoured column on the forest road.", false, ForestRoad);
  add(m + "5/userstuff", "Hill 112", "Take the summit and hold the slopes.",
      false, HillBattle);
  add(m + "6/userstuff", "Walled Farms",
      "Clear the walled fields one by one. Walls stop the enemy.", false,
      WalledFarms);
  add(m + "7/userstuff", "Tank Plain",
      "Armour against armour on three fronts of the plain.", true, TankPlain);
  add(m + "8/userstuff", "Marsh Causeway",
      "Push along the causeway through the marsh.", false, MarshCauseway);
  // The true after the build function turns shields off.
  add(m + "9/userstuff", "Night Raid",
      "Raid the fuel depot. No shields tonight.", false, NightRaid, true);
  // The second nine go to modules/moduleb1 to moduleb9.
  const std::string b = "modules/moduleb";
  add(b + "1/userstuff", "Long Valley",
      "Advance down the valley, town after town.", true, LongValley);
  add(b + "2/userstuff", "Two Rivers",
      "Cross the first river, then the second.", true, TwoRivers);
  add(b + "3/userstuff", "City Outskirts",
      "Fight into the city from the west and the south.", true, CityOutskirts);
  add(b + "4/userstuff", "Desert Flank",
      "Fast columns on open sand: strike the enemy flank.", true, DesertFlank);
  add(b + "5/userstuff", "Coastal Road", "Take the towns along the coast road.",
      true, CoastalRoad);
  add(b + "6/userstuff", "Pine Ridge",
      "Infantry battle in the pine forests and ridges.", true, PineRidge);
  add(b + "7/userstuff", "Breakthrough",
      "Break the fortified line. Enemy troops cannot cross walls.", true,
      Breakthrough);
  add(b + "8/userstuff", "Frozen Lakes",
      "Winter war across the ice. No shields in the cold.", true, FrozenLakes,
      true);
  add(b + "9/userstuff", "Last Stand",
      "Hold the hill until the relief column breaks through.", true, LastStand);
  // The third nine go to modules/modulec1 to modulec9.
  const std::string c = "modules/modulec";
  add(c + "1/userstuff", "Crossroads",
      "Both sides race for the crossroads town.", false, Crossroads);
  add(c + "2/userstuff", "Orchard Fight",
      "Light cover everywhere: close in through the orchards.", false,
      OrchardFight);
  add(c + "3/userstuff", "Rocket Alley",
      "Rockets against tanks in the streets. No reactive fire.", false,
      RocketAlley, false, true);
  add(c + "4/userstuff", "Hedgerows",
      "Hedges block the view. Facing does not count here.", false, Hedgerows,
      false, false, true);
  add(c + "5/userstuff", "The Quarry",
      "Rough rock and crags: take the quarry floor.", false, Quarry);
  add(c + "6/userstuff", "Airfield", "Seize the hangars and the control tower.",
      false, Airfield);
  add(c + "7/userstuff", "Recon Screen",
      "Fast scouts on a wide front: find and fix the enemy.", true,
      ReconScreen);
  add(c + "8/userstuff", "Artillery Duel",
      "Long guns on both hills; the infantry meets at the stream.", false,
      ArtilleryDuel);
  add(c + "9/userstuff", "The Fortress",
      "Storm the walled fortress. Its garrison cannot leave it.", false,
      Fortress);
  // The training ground is the only scenario written to the top userstuff folder.
  add("userstuff", "Training Ground",
      "Try every kind of terrain: each band gives other cover.", false,
      TrainingGround);
  // The list order is the order of the add calls above.
  return v;
}

}  // namespace

const std::vector<Scenario>& AllScenarios() {
  // Built on the first call only; a function-local static is initialised once, even across
  // threads, and the returned reference stays valid until the program ends.
  static const std::vector<Scenario> all = Make();
  return all;
}

std::string OptionFile(const Scenario& s) {
  // Three lines in fixed order, shields, then reactive fire, then facing, each ending in a
  // newline. For Night Raid this gives SHIELDS OFF, OPFIRE ON and FACING ON.
  std::string out;
  out += s.shieldsOff ? "SHIELDS OFF\n" : "SHIELDS ON\n";
  out += s.opFireOff ? "OPFIRE OFF\n" : "OPFIRE ON\n";
  out += s.facingOff ? "FACING OFF\n" : "FACING ON\n";
  return out;
}

}  // namespace gen
