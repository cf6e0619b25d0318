// Hex-tile and ground-overlay codes of our artwork, and their pictures.
#pragma once

#include "tools/generate/raster.h"

namespace gen {

// Frames of hextiles.PNG (80x64 cells, 12 to a row, 96 cells).
namespace tile {
constexpr int kSelect = 1, kTarget = 2, kPlain = 3, kDirt = 4;
// Terrain effect classes the rules know by number.
constexpr int kMarsh = 5, kShallows = 6, kIce = 7;         // TEM-2
constexpr int kSand = 8, kStubble = 9, kHeath = 10;        // TEM-1
constexpr int kScrub = 11, kBrush = 12, kOrchard = 13;     // TEM+1
constexpr int kWoods = 14, kForest = 15, kTown = 16;       // TEM+2
constexpr int kHill = 17, kHighHill = 18, kRocks = 19, kCity = 20,
              kCrag = 21;                                  // no line of sight
// Pictures only: lines through hex edges, one frame per pair of edges.
constexpr int kRoad0 = 22, kRiver0 = 37, kWall0 = 52;
// Road over a straight river: 67 river N-S with road SW-SE, 68 river N-S
// with road NW-NE, 69 river SW-SE with road N-S, 70 river NW-NE with road
// N-S.
constexpr int kBridge0 = 67;
// The editor's scatter keys paint these over the map.
constexpr int kBoulder = 71, kRocksScatter = 76, kFlowers = 77, kStones = 78,
              kBush = 80, kStumps = 92;
constexpr int kPloughed = 72, kCraters = 73, kFarm = 74, kChurch = 75,
              kCamp = 79, kDepot = 81, kRunway = 82, kHangar = 83,
              kLake = 84, kBeach = 85, kRuins = 86, kTrench = 87,
              kHedge = 88, kCrops = 89, kCemetery = 90, kSnow = 91,
              kTower = 93, kRail = 94, kPond = 95;
}  // namespace tile

// Hex edges: 0 N, 1 NE, 2 SE, 3 S, 4 SW, 5 NW.
// Index 0..14 of an unordered pair of different edges.
int EdgePairIndex(int a, int b);
// The neighbour of view or world hex (c, r) across edge e (odd columns lie
// half a hex lower).
void Neighbour(int c, int r, int e, int& nc, int& nr);

// Frames of 55x55ground.PNG (55x55 cells, 10 to a row, 100 cells).
namespace ground {
constexpr int kMarker = 1, kRough = 2, kVeryRough = 3, kRoad = 4, kWall = 5,
              kNoSight = 6;
constexpr int kCrater = 7, kBushes = 8, kTree = 9, kRocks = 10, kWire = 11;
constexpr int kObjective0 = 12, kObjective1 = 13;
constexpr int kSandbags = 14, kTankTrap = 15, kMines = 16, kTent = 17,
              kDrums = 18, kCrates = 19, kSign = 20, kShellHoles = 21,
              kTracks = 22, kFoxhole = 23;
constexpr int kWreck = 24;
}  // namespace ground

Raster HexTileSheet();  // 960x512
Raster GroundSheet();   // 550x550

// The colour a tile shows most, for small maps.
Argb TileColour(const Raster& sheet, int frame);

}  // namespace gen
