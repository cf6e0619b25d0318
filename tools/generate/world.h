// A scenario's world tables and the tools that paint maps and place
// forces on them. The tables are written as the battlefield file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shell/game_state.h"
#include "tools/generate/rng.h"

namespace gen {

constexpr int kCols = game::kWorldCols, kRows = game::kWorldRows;

struct Hex {
  int c, r;
  bool operator==(const Hex& o) const { return c == o.c && r == o.r; }
};

// Dial values of a unit, as the editor's two dial pages store them.
struct Stats {
  int strength, armour, range, antiArmour, morale, moves, attacks, orders;
};

// Where the unit boxes, jump map and previews look: a whole scenario.
class World {
 public:
  World();

  bool Inside(int c, int r) const {
    return c >= 0 && c < kCols && r >= 0 && r < kRows;
  }
  int Tile(int c, int r) const;
  int Ground(int c, int r) const;
  int Unit(int c, int r) const;

  // Terrain writes go to both layers, as the editor keeps them.
  void SetTile(int c, int r, int tile);
  void SetGround(int c, int r, int ground);

  // A unit with its values in both layers: the value layer as the dial
  // pages store them, the board layer's copies as a moved unit carries
  // them. facing is 0, 90, 180 or 270.
  void PlaceUnit(int c, int r, int id, const Stats& s, int facing,
                 int rockets = 0);

  // Line features, remembered per hex so crossings can be checked.
  enum Feature : uint8_t { kNone = 0, kRoadF = 1, kRiverF = 2, kWallF = 4 };
  uint8_t Features(int c, int r) const;
  void AddFeature(int c, int r, uint8_t f);
  // The edge pair a river tile shows, for bridges (-1: none).
  int RiverPair(int c, int r) const;
  void SetRiverPair(int c, int r, int pair);

  // The battlefield file: worldMap, worldValues, then the side (0).
  std::vector<uint8_t> FileBytes() const;

  const game::HexTable& map() const { return map_; }
  const game::HexTable& values() const { return values_; }

 private:
  game::HexTable map_{kCols, kRows, game::kWorldSlots};
  game::HexTable values_{kCols, kRows, game::kWorldSlots};
  std::vector<uint8_t> features_;
  std::vector<int8_t> riverPair_;
};

// ---- hex geometry (odd columns half a hex lower)
int HexDistance(Hex a, Hex b);
// Screen-like centre of a hex, 20 pixels per column and row.
double CentreX(Hex h);
double CentreY(Hex h);
// The edge (0 N, 1 NE, 2 SE, 3 S, 4 SW, 5 NW) from a to its neighbour b,
// or -1 when they do not touch.
int EdgeTowards(Hex a, Hex b);
Hex Step(Hex h, int edge);

// ---- painting
class Painter {
 public:
  Painter(World& w, uint32_t seed) : w_(w), rng_(seed), seed_(seed) {}
  World& world() { return w_; }
  Rng& rng() { return rng_; }

  void FillAll(int tile);
  // Noise patches: where the noise of this seed is above the threshold,
  // inside the box, the tile (and ground) is painted over plain hexes
  // (or over anything when overPlainOnly is false).
  void Patches(int c0, int r0, int c1, int r1, double cell, double threshold,
               int tile, int ground, uint32_t salt, bool overPlainOnly = true);
  // A rough disc of hexes around a centre.
  void Blob(Hex centre, int radius, int tile, int ground, double ragged = 0.35);
  // A hill: high ground in the middle, lower slopes around it.
  void Hill(Hex centre, int radius);
  void Town(Hex centre, int radius, bool withCity);
  // Greedy hex paths through the waypoints (each waypoint is visited).
  std::vector<Hex> Path(const std::vector<Hex>& waypoints, double wiggle,
                        uint8_t avoid);
  // Lines of road, river or wall tiles along a path; the ends run on
  // straight out of the path. Roads get ground 4, rivers ground 3 (very
  // rough), walls ground 5; a wall leaves a gap where a road crosses and a
  // road over a straight river becomes a bridge.
  void Road(const std::vector<Hex>& waypoints, double wiggle = 0.25);
  void River(const std::vector<Hex>& waypoints, double wiggle = 0.3);
  void Wall(const std::vector<Hex>& waypoints, int gapEvery = 0);
  // Decorative scatter tiles and ground decorations over plain hexes.
  void ScatterDecor(int c0, int r0, int c1, int r1, double density);
  void GroundDecor(int c0, int r0, int c1, int r1, double density,
                   const std::vector<int>& frames);

  bool Plain(int c, int r) const;

 private:
  void LineTiles(const std::vector<Hex>& path, int family, int ground);
  World& w_;
  Rng rng_;
  uint32_t seed_;
};

// ---- forces
enum class Unit { Leader, Infantry, Armour, Artillery, Recon, Support };

struct Quality {
  double strength = 1.0, morale = 1.0;
  int orders = 0;  // added to the orders dial
};

Stats StatsOf(Unit kind, const Quality& q);

class Forces {
 public:
  Forces(World& w, uint32_t seed) : w_(w), rng_(seed) {}
  // Places a unit of side 0 (ids 1..48) or side 1 (100 - those) at the
  // free hex nearest to the wanted one within the box; returns where, or
  // {-1, -1} when none was free.
  Hex Place(int side, Unit kind, Hex want, int facing,
            const Quality& q = Quality{}, int rockets = 0);
  // A group: several units of a kind spread around a centre.
  void Group(int side, Unit kind, int count, Hex centre, int spread, int facing,
             const Quality& q = Quality{}, int rockets = 0);
  // An objective (ground 12 for side 0, 13 for side 1) on the free,
  // passable hex nearest to the wanted one.
  Hex Objective(int side, Hex want);

  int count(int side) const { return count_[side]; }

 private:
  bool Free(int c, int r) const;
  int NextId(int side, Unit kind);
  World& w_;
  Rng rng_;
  int next_[6] = {0, 0, 0, 0, 0, 0};
  int count_[2] = {0, 0};
};

// Facing from one point towards another: 0 right, 90 down, 180 left,
// 270 up.
int FacingTowards(Hex from, Hex to);

}  // namespace gen
