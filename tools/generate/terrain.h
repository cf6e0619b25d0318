// Hex-tile and ground-overlay codes of our artwork, and their pictures.
#pragma once

#include "shell/codes.h"
#include "tools/generate/raster.h"

namespace gen {

// Frames of hextiles.PNG (80x64 cells, 12 to a row, 96 cells).
// The codes the rules read come from the game's own table.
namespace tile {
namespace rules = game::tile;
constexpr int kSelect = 1, kTarget = 2, kPlain = rules::kPlain, kDirt = 4;
// Terrain effect classes, three tiles each.
constexpr int kMarsh = rules::kFirstTemMinus2, kShallows = kMarsh + 1,
              kIce = kMarsh + 2;
constexpr int kSand = rules::kFirstTemMinus1, kStubble = kSand + 1,
              kHeath = kSand + 2;
constexpr int kScrub = rules::kFirstTemPlus1, kBrush = kScrub + 1,
              kOrchard = kScrub + 2;
constexpr int kWoods = rules::kFirstTemPlus2, kForest = kWoods + 1,
              kTown = kWoods + 2;
static_assert(rules::TemClass(kIce) == -2 && rules::TemClass(kHeath) == -1 &&
              rules::TemClass(kOrchard) == 1 && rules::TemClass(kTown) == 2);
// No line of sight.
constexpr int kHill = rules::kFirstNoSight, kHighHill = kHill + 1,
              kRocks = kHill + 2, kCity = kHill + 3, kCrag = kHill + 4;
static_assert(kCrag == rules::kLastNoSight);
// Pictures only: lines through hex edges, one frame per pair of edges.
constexpr int kRoad0 = 22, kRiver0 = 37, kWall0 = 52;
// Road over a straight river: 67 river N-S with road SW-SE, 68 river N-S
// with road NW-NE, 69 river SW-SE with road N-S, 70 river NW-NE with road
// N-S.
constexpr int kBridge0 = 67;
// The editor's scatter keys paint these over the map.
constexpr int kBoulder = rules::kBoulder, kRocksScatter = rules::kRocksScatter,
              kFlowers = rules::kFlowers, kStones = rules::kStones,
              kBush = rules::kBush, kStumps = rules::kStumps;
constexpr int kPloughed = 72, kCraters = 73, kFarm = 74, kChurch = 75,
              kCamp = 79, kDepot = 81, kRunway = 82, kHangar = 83, kLake = 84,
              kBeach = 85, kRuins = 86, kTrench = 87, kHedge = 88, kCrops = 89,
              kCemetery = 90, kSnow = 91, kTower = 93, kRail = 94, kPond = 95;
}  // namespace tile

// Hex edges: 0 N, 1 NE, 2 SE, 3 S, 4 SW, 5 NW.
// Index 0..14 of an unordered pair of different edges.
int EdgePairIndex(int a, int b);
// The neighbour of view or world hex (c, r) across edge e (odd columns lie
// half a hex lower).
void Neighbour(int c, int r, int e, int& nc, int& nr);

// Frames of 55x55ground.PNG (55x55 cells, 10 to a row, 100 cells).
namespace ground {
namespace rules = game::ground;
constexpr int kMarker = 1, kRough = rules::kRough,
              kVeryRough = rules::kVeryRough, kRoad = rules::kRoad,
              kWall = rules::kWall, kNoSight = rules::kNoSight;
constexpr int kCrater = 7, kBushes = 8, kTree = 9, kRocks = 10, kWire = 11;
constexpr int kObjective0 = rules::kObjective0,
              kObjective1 = rules::kObjective1;
constexpr int kSandbags = 14, kTankTrap = 15, kMines = 16, kTent = 17,
              kDrums = 18, kCrates = 19, kSign = 20, kShellHoles = 21,
              kTracks = 22, kFoxhole = 23;
constexpr int kWreck = rules::kWreck;
}  // namespace ground

Raster HexTileSheet();  // 960x512
Raster GroundSheet();   // 550x550

// The colour a tile shows most, for small maps.
Argb TileColour(const Raster& sheet, int frame);

}  // namespace gen
