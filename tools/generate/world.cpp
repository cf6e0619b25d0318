/*
 * Builds a scenario's world and fills it with terrain, line features, units and objectives. World
 * holds two HexTable layers, a board map and a value layer, and each setter writes both so they
 * stay equal. It also keeps per-hex road, river and wall bits and river edge pairs, and Painter
 * reads these to decide crossings. Lines should be painted before area terrain, because Patches
 * and Blob skip featured hexes. A river painted before a road lets the road bridge it, and Forces
 * must run last because Free reads ground, tiles and features. FileBytes writes map_ then values_
 * as the battlefield file.
 */
#include "tools/generate/world.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "tools/generate/terrain.h"

namespace gen {

namespace s = game::slot;

// features_ and riverPair_ are flat column-major arrays indexed c * kRows + r; features start at 0
// (none) and river pairs at -1 (none).
World::World()
    : features_(static_cast<size_t>(kCols) * kRows, 0),
      riverPair_(static_cast<size_t>(kCols) * kRows, -1) {}

int World::RiverPair(int c, int r) const {
  // Off-board reads give -1, the same as a hex with no river pair.
  if (!Inside(c, r)) return -1;
  return riverPair_[static_cast<size_t>(c) * kRows + r];
}

void World::SetRiverPair(int c, int r, int pair) {
  // Off-board writes are dropped, and the pair is narrowed to int8_t, so it must fit that range.
  if (Inside(c, r))
    riverPair_[static_cast<size_t>(c) * kRows + r] = static_cast<int8_t>(pair);
}

int World::Tile(int c, int r) const { return map_.get(c, r, s::hexTile); }
int World::Ground(int c, int r) const { return map_.get(c, r, s::ground); }
int World::Unit(int c, int r) const { return map_.get(c, r, s::unitId); }

// The board tile and its value-layer copy are written together so the two layers never disagree.
void World::SetTile(int c, int r, int t) {
  map_.at(c, r, s::hexTile) = t;
  values_.at(c, r, s::hexTileCopy) = t;
}

void World::SetGround(int c, int r, int g) {
  map_.at(c, r, s::ground) = g;
  values_.at(c, r, s::groundCopy) = g;
}

// The board layer gets the id and the *Copy stat slots, and the value layer gets the id copy and
// the stat slots. Moves and attacks fill both the left and max slots, so the unit starts fresh.
void World::PlaceUnit(int c, int r, int id, const Stats& st, int facing,
                      int rockets) {
  game::HexTable& b = map_;
  game::HexTable& v = values_;
  b.at(c, r, s::unitId) = id;
  v.at(c, r, s::unitIdCopy) = id;
  v.at(c, r, s::strength) = st.strength;
  v.at(c, r, s::armour) = st.armour;
  v.at(c, r, s::range) = st.range;
  v.at(c, r, s::antiArmour) = st.antiArmour;
  v.at(c, r, s::morale) = st.morale;
  v.at(c, r, s::movesLeft) = st.moves;
  v.at(c, r, s::attacksLeft) = st.attacks;
  v.at(c, r, s::maxAttacks) = st.attacks;
  v.at(c, r, s::maxMoves) = st.moves;
  v.at(c, r, s::orders) = st.orders;
  b.at(c, r, s::strengthCopy) = st.strength;
  b.at(c, r, s::armourCopy) = st.armour;
  b.at(c, r, s::rangeCopy) = st.range;
  b.at(c, r, s::antiArmourCopy) = st.antiArmour;
  b.at(c, r, s::moraleCopy) = st.morale;
  b.at(c, r, s::movesLeftCopy) = st.moves;
  b.at(c, r, s::attacksLeftCopy) = st.attacks;
  b.at(c, r, s::maxAttacksCopy) = st.attacks;
  b.at(c, r, s::maxMovesCopy) = st.moves;
  b.at(c, r, s::ordersCopy) = st.orders;
  for (int k : {s::shieldBottom, s::shieldTop, s::shieldLeft, s::shieldRight}) {
    b.at(c, r, k) = 4;
    v.at(c, r, k) = 4;  // the value layer's shield copies share the slots
  }
  // This inclusive range assumes the slots from shieldsHeld to hitsReceived are numbered
  // consecutively.
  for (int k = s::shieldsHeld; k <= s::hitsReceived; ++k) {
    b.at(c, r, k) = 0;
    v.at(c, r, k) = 0;
  }
  b.at(c, r, s::facing) = facing;
  v.at(c, r, s::facingCopy) = facing;
  b.at(c, r, s::rockets) = rockets;
  v.at(c, r, s::rocketsCopy) = rockets;
}

uint8_t World::Features(int c, int r) const {
  if (!Inside(c, r)) return 0;
  return features_[static_cast<size_t>(c) * kRows + r];
}

void World::AddFeature(int c, int r, uint8_t f) {
  // The bit is OR-ed in, so a hex crossed by both a road and a river keeps both flags.
  if (Inside(c, r)) features_[static_cast<size_t>(c) * kRows + r] |= f;
}

// Each int32 is written as four little-endian bytes, so 0x01020304 becomes 04 03 02 01 and -1
// becomes FF FF FF FF through the uint32 cast. The reserve counts the trailing side word.
std::vector<uint8_t> World::FileBytes() const {
  const auto& a = map_.raw();
  const auto& b = values_.raw();
  std::vector<uint8_t> out;
  out.reserve((a.size() + b.size() + 1) * 4);
  auto put = [&out](int32_t v) {
    const uint32_t u = static_cast<uint32_t>(v);
    out.push_back(static_cast<uint8_t>(u));
    out.push_back(static_cast<uint8_t>(u >> 8));
    out.push_back(static_cast<uint8_t>(u >> 16));
    out.push_back(static_cast<uint8_t>(u >> 24));
  };
  for (int32_t v : a) put(v);
  for (int32_t v : b) put(v);
  put(0);  // side to move; the game always starts with side 0 anyway
  return out;
}

// ---- geometry

int HexDistance(Hex a, Hex b) {
  // Converts offset coordinates, with odd columns half a hex lower, to cube coordinates. For
  // example, (2,0) gives x=2, z=-1, y=-1, so its distance from (0,0) is max(2,1,1)=2.
  auto cube = [](Hex h, int& x, int& y, int& z) {
    x = h.c;
    z = h.r - (h.c - (h.c & 1)) / 2;
    y = -x - z;
  };
  int ax, ay, az, bx, by, bz;
  cube(a, ax, ay, az);
  cube(b, bx, by, bz);
  return std::max({std::abs(ax - bx), std::abs(ay - by), std::abs(az - bz)});
}

double CentreX(Hex h) { return 20.0 * h.c; }
// Odd columns are pushed half a row (10) down, so hex (1,0) is centred at (20,10).
double CentreY(Hex h) { return 20.0 * h.r + ((h.c & 1) ? 10.0 : 0.0); }

Hex Step(Hex h, int edge) {
  Hex n{};
  Neighbour(h.c, h.r, edge, n.c, n.r);
  return n;
}

int EdgeTowards(Hex a, Hex b) {
  // A linear search over all six edges; both a non-neighbour and b == a give -1.
  for (int e = 0; e < 6; ++e)
    if (Step(a, e) == b) return e;
  return -1;
}

int FacingTowards(Hex from, Hex to) {
  const double dx = CentreX(to) - CentreX(from),
               dy = CentreY(to) - CentreY(from);
  // Ties go horizontal, so equal points give 0. From (0,0) to (1,0), dx=20 and dy=10, which gives
  // 0; to (0,1), dx=0 and dy=20, which gives 90.
  if (std::abs(dx) >= std::abs(dy)) return dx >= 0 ? 0 : 180;
  return dy > 0 ? 90 : 270;
}

// ---- painting

bool Painter::Plain(int c, int r) const {
  // Off-board hexes are never plain. Any ground code or line feature also disqualifies a hex.
  return w_.Inside(c, r) && w_.Tile(c, r) == tile::kPlain &&
         w_.Ground(c, r) == 0 && w_.Features(c, r) == 0;
}

void Painter::FillAll(int t) {
  for (int c = 0; c < kCols; ++c)
    for (int r = 0; r < kRows; ++r) {
      w_.SetTile(c, r, t);
      // Only tile and ground are reset; feature bits already recorded stay.
      w_.SetGround(c, r, 0);
    }
}

void Painter::Patches(int c0, int r0, int c1, int r1, double cell,
                      double threshold, int t, int ground, uint32_t salt,
                      bool overPlainOnly) {
  // The box is inclusive and clipped to the board, so boxes hanging off the edge are fine.
  for (int c = std::max(c0, 0); c <= std::min(c1, kCols - 1); ++c)
    for (int r = std::max(r0, 0); r <= std::min(r1, kRows - 1); ++r) {
      const Hex h{c, r};
      // The seed mixes the painter seed with salt, so calls with different salts give unrelated
      // patterns. The cell is scaled by 20 to match the pixel-based centres.
      const double n =
          Fractal(CentreX(h), CentreY(h), cell * 20, seed_ * 31 + salt);
      if (n <= threshold) continue;
      if (overPlainOnly && !Plain(c, r)) continue;
      // Hexes holding a road, river or wall are never repainted, even when overPlainOnly is false.
      if (w_.Features(c, r)) continue;
      w_.SetTile(c, r, t);
      w_.SetGround(c, r, ground);
    }
}

void Painter::Blob(Hex centre, int radius, int t, int ground, double ragged) {
  // The scan covers radius+2 around the centre because the noise term can pull hexes slightly
  // beyond radius into the disc.
  for (int c = centre.c - radius - 2; c <= centre.c + radius + 2; ++c)
    for (int r = centre.r - radius - 2; r <= centre.r + radius + 2; ++r) {
      if (!w_.Inside(c, r) || w_.Features(c, r)) continue;
      const Hex h{c, r};
      // The noise field uses the fixed seed_+77, so every blob from one painter shares it. With
      // radius 4 and ragged 0.35, the jitter is (n-0.5)*2.8. With radius 0 the jitter is 0, so
      // only the centre is painted.
      const double d = HexDistance(centre, h) +
                       (ValueNoise(c * 7.0, r * 7.0, 9, seed_ + 77) - 0.5) * 2 *
                           ragged * radius;
      if (d <= radius) {
        w_.SetTile(c, r, t);
        w_.SetGround(c, r, ground);
      }
    }
}

void Painter::Hill(Hex centre, int radius) {
  Blob(centre, radius, tile::kHill, 0, 0.3);
  // The inner blob has half the radius with rough ground. For radius 1 that is radius 0, so only
  // the centre becomes high hill.
  Blob(centre, std::max(0, radius / 2), tile::kHighHill, ground::kRough, 0.3);
  // Makes radius random tries; only hexes still plain hill, not high hill, turn to rocks.
  for (int k = 0; k < radius; ++k) {
    const Hex h{centre.c + rng_.Range(-radius, radius),
                centre.r + rng_.Range(-radius, radius)};
    if (w_.Inside(h.c, h.r) && w_.Tile(h.c, h.r) == tile::kHill)
      w_.SetTile(h.c, h.r, tile::kRocks);
  }
}

void Painter::Town(Hex centre, int radius, bool withCity) {
  Blob(centre, radius, tile::kTown, 0, 0.45);
  if (withCity) Blob(centre, std::max(0, radius / 2), tile::kCity, 0, 0.2);
  // The church goes on a random neighbour of the centre, and only for towns without a city. It is
  // set regardless of features.
  const Hex church = Step(centre, rng_.Range(0, 5));
  if (w_.Inside(church.c, church.r) && !withCity)
    w_.SetTile(church.c, church.r, tile::kChurch);
  // For radius 3, each of 5 tries walks 4 hexes in one random direction, just past the town's
  // edge. Plain rejects town, off-board or featured landings.
  for (int k = 0; k < radius + 2; ++k) {
    const int e = rng_.Range(0, 5);
    Hex h = centre;
    for (int s = 0; s < radius + 1; ++s) h = Step(h, e);
    if (Plain(h.c, h.r))
      w_.SetTile(h.c, h.r, rng_.Chance(0.5) ? tile::kFarm : tile::kCrops);
  }
}

std::vector<Hex> Painter::Path(const std::vector<Hex>& waypoints, double wiggle,
                               uint8_t avoid) {
  std::vector<Hex> path;
  if (waypoints.empty()) return path;
  path.push_back(waypoints[0]);
  for (size_t i = 1; i < waypoints.size(); ++i) {
    const Hex goal = waypoints[i];
    Hex cur = path.back();
    // Each leg is greedy and capped at 2000 steps.
    for (int guard = 0; guard < 2000 && !(cur == goal); ++guard) {
      const double d0 = std::hypot(CentreX(cur) - CentreX(goal),
                                   CentreY(cur) - CentreY(goal));
      struct Cand {
        Hex h;
        double d;
      };
      std::vector<Cand> cands;
      for (int e = 0; e < 6; ++e) {
        const Hex n = Step(cur, e);
        double d =
            std::hypot(CentreX(n) - CentreX(goal), CentreY(n) - CentreY(goal));
        // Only neighbours strictly closer to the goal are candidates, so the path cannot loop.
        if (d >= d0) continue;
        // The 60 penalty only reorders candidates. An avoided hex is still taken when it is the
        // only closer one, and the goal itself is never penalised.
        if (!(n == goal) && (w_.Features(n.c, n.r) & avoid)) d += 60;
        cands.push_back({n, d});
      }
      std::sort(cands.begin(), cands.end(),
                [](const Cand& a, const Cand& b) { return a.d < b.d; });
      // With probability wiggle, the second-best is taken when it is within 25 of the best. For
      // example, 100 vs 115 can wiggle, but 100 vs a penalised 160 cannot.
      const size_t pick = (cands.size() > 1 && rng_.Chance(wiggle) &&
                           cands[1].d < cands[0].d + 25)
                              ? 1
                              : 0;
      cur = cands[pick].h;
      path.push_back(cur);
    }
  }
  return path;
}

void Painter::LineTiles(const std::vector<Hex>& path, int family,
                        int groundCode) {
  const int n = static_cast<int>(path.size());
  if (n < 2) return;
  for (int i = 0; i < n; ++i) {
    const Hex h = path[i];
    if (!w_.Inside(h.c, h.r)) continue;
    // a and b are the edges towards the previous and next hexes; the tile shows the pair between
    // them.
    int a = i > 0 ? EdgeTowards(h, path[i - 1]) : -1;
    int b = i + 1 < n ? EdgeTowards(h, path[i + 1]) : -1;
    // End hexes borrow the edge opposite their one neighbour, so a first hex whose next is through
    // edge 1 gets a=4 and the line runs straight out.
    if (a < 0) a = (b + 3) % 6;
    if (b < 0) b = (a + 3) % 6;
    // a == b happens when the path doubles back through the same neighbour; that hex is left
    // alone.
    if (a == b) continue;
    const int pair = EdgePairIndex(a, b);
    const int t = w_.Tile(h.c, h.r);
    const uint8_t f = w_.Features(h.c, h.r);
    if (family == World::kRoadF) {
      // Roads leave town and city tiles and hexes that already carry a road untouched.
      if (t == tile::kTown || t == tile::kCity || (f & World::kRoadF)) continue;
      if (f & World::kRiverF) {
        // A bridge where a straight river meets a straight road.
        const int river = w_.RiverPair(h.c, h.r);
        int bridge = -1;
        // Only these four river/road pair combinations get a bridge tile, kBridge0 to kBridge0+3.
        if (river == EdgePairIndex(0, 3) && pair == EdgePairIndex(2, 4))
          bridge = tile::kBridge0;
        if (river == EdgePairIndex(0, 3) && pair == EdgePairIndex(1, 5))
          bridge = tile::kBridge0 + 1;
        if (river == EdgePairIndex(2, 4) && pair == EdgePairIndex(0, 3))
          bridge = tile::kBridge0 + 2;
        if (river == EdgePairIndex(1, 5) && pair == EdgePairIndex(0, 3))
          bridge = tile::kBridge0 + 3;
        if (bridge > 0) {
          w_.SetTile(h.c, h.r, bridge);
          w_.SetGround(h.c, h.r, ground::kRoad);
          w_.AddFeature(h.c, h.r, World::kRoadF);
        }
        // Skipping also bypasses the ground and feature writes below, so a ford keeps the river's
        // ground and gets no road flag.
        continue;  // otherwise a ford: the river stays
      }
      w_.SetTile(h.c, h.r, tile::kRoad0 + pair);
    } else if (family == World::kRiverF) {
      // A river meeting an existing road or river is skipped, so painting a river after roads
      // leaves those roads without bridges.
      if (f & (World::kRiverF | World::kRoadF)) continue;
      w_.SetTile(h.c, h.r, tile::kRiver0 + pair);
    } else {
      if (f) continue;  // a gate where a road or river passes
      w_.SetTile(h.c, h.r, tile::kWall0 + pair);
    }
    w_.SetGround(h.c, h.r, groundCode);
    w_.AddFeature(h.c, h.r, static_cast<uint8_t>(family));
    // Only rivers remember their pair, because later roads read it to choose a bridge.
    if (family == World::kRiverF) w_.SetRiverPair(h.c, h.r, pair);
  }
}

void Painter::Road(const std::vector<Hex>& waypoints, double wiggle) {
  // Roads get the 60 penalty for river and wall hexes, so they cross them only when no closer
  // alternative exists.
  LineTiles(Path(waypoints, wiggle, World::kRiverF | World::kWallF),
            World::kRoadF, ground::kRoad);
}

void Painter::River(const std::vector<Hex>& waypoints, double wiggle) {
  LineTiles(Path(waypoints, wiggle, World::kRoadF), World::kRiverF,
            ground::kVeryRough);
}

void Painter::Wall(const std::vector<Hex>& waypoints, int gapEvery) {
  // Walls take straight greedy paths with no wiggle and no avoidance.
  std::vector<Hex> path = Path(waypoints, 0.0, 0);
  if (gapEvery <= 0) {
    LineTiles(path, World::kWallF, ground::kWall);
    return;
  }
  // Pieces with gaps between them, so the computer's units find a way.
  std::vector<Hex> piece;
  for (size_t i = 0; i < path.size(); ++i) {
    // Every gapEvery-th hex is dropped and closes the current piece. With 4, hexes 0-2 form a
    // piece, 3 is a gap, 4-6 form a piece, and so on. With 1 or 2, pieces have fewer than two
    // hexes and LineTiles draws nothing.
    if (i % gapEvery == static_cast<size_t>(gapEvery - 1)) {
      LineTiles(piece, World::kWallF, ground::kWall);
      piece.clear();
      continue;
    }
    piece.push_back(path[i]);
  }
  LineTiles(piece, World::kWallF, ground::kWall);
}

void Painter::ScatterDecor(int c0, int r0, int c1, int r1, double density) {
  static const int kinds[] = {tile::kBoulder, tile::kRocksScatter,
                              tile::kFlowers, tile::kStones,
                              tile::kBush,    tile::kStumps};
  // Each plain hex in the clipped box is tested independently, getting one of six decor tiles with
  // probability density.
  for (int c = std::max(c0, 0); c <= std::min(c1, kCols - 1); ++c)
    for (int r = std::max(r0, 0); r <= std::min(r1, kRows - 1); ++r)
      if (Plain(c, r) && rng_.Chance(density))
        w_.SetTile(c, r, kinds[rng_.Range(0, 5)]);
}

void Painter::GroundDecor(int c0, int r0, int c1, int r1, double density,
                          const std::vector<int>& frames) {
  // Only ground is set, on hexes with no ground, no features and no city tile. frames must not be
  // empty.
  for (int c = std::max(c0, 0); c <= std::min(c1, kCols - 1); ++c)
    for (int r = std::max(r0, 0); r <= std::min(r1, kRows - 1); ++r)
      if (w_.Ground(c, r) == 0 && w_.Features(c, r) == 0 &&
          w_.Tile(c, r) != tile::kCity && rng_.Chance(density))
        w_.SetGround(
            c, r, frames[rng_.Range(0, static_cast<int>(frames.size()) - 1)]);
}

// ---- forces

Stats StatsOf(Unit kind, const Quality& q) {
  Stats s{};
  // Each row follows the Stats field order: strength, armour, range, antiArmour, morale, moves,
  // attacks, orders.
  switch (kind) {
    case Unit::Leader: s = {70, 5, 41, 0, 100, 5, 1, 200}; break;
    case Unit::Infantry: s = {80, 0, 41, 6, 80, 4, 2, 160}; break;
    case Unit::Armour: s = {130, 20, 81, 16, 90, 6, 1, 160}; break;
    case Unit::Artillery: s = {60, 0, 161, 4, 70, 2, 1, 160}; break;
    case Unit::Recon: s = {60, 6, 61, 4, 80, 8, 1, 180}; break;
    case Unit::Support: s = {70, 2, 101, 24, 70, 3, 1, 160}; break;
  }
  // Infantry with q.strength 0.8 gets lround(64)=64. The floor of 10 keeps weak qualities from
  // zeroing a unit.
  s.strength =
      std::max(10, static_cast<int>(std::lround(s.strength * q.strength)));
  s.morale = std::max(10, static_cast<int>(std::lround(s.morale * q.morale)));
  // Orders are shifted and clamped, so 160 - 200 becomes 20; leaders always end at 200.
  s.orders = std::clamp(s.orders + q.orders, 20, 200);
  if (kind == Unit::Leader) s.orders = 200;
  return s;
}

bool Forces::Free(int c, int r) const {
  // Column 0, row 0, the last 6 columns and the last 9 rows are never free.
  if (c < 1 || r < 1 || c >= kCols - 6 || r >= kRows - 9) return false;
  if (w_.Unit(c, r) != 0) return false;
  const int g = w_.Ground(c, r);
  if (g == ground::kWall || g == ground::kObjective0 ||
      g == ground::kObjective1)
    return false;
  // River and wall hexes are refused, but road hexes are allowed.
  if (w_.Features(c, r) & (World::kRiverF | World::kWallF)) return false;
  const int t = w_.Tile(c, r);
  return t != tile::kLake && t != tile::kPond;
}

int Forces::NextId(int side, Unit kind) {
  static const int first[6] = {1, 2, 10, 20, 30, 40};
  static const int span[6] = {1, 8, 10, 10, 10, 9};
  const int k = static_cast<int>(kind);
  // Each kind cycles through its own id span, so infantry gets 2..9 and the ninth reuses 2. The
  // counter is per kind and shared by both sides. Side 1 mirrors ids as 100-id, so infantry ids
  // run 98..91.
  const int id = first[k] + (next_[k]++ % span[k]);
  return side == 0 ? id : 100 - id;
}

namespace {
// A unit or objective meant for the first window stays inside the part of
// it the computer scans (columns 1..46, rows 1..31), so the single-screen
// program plays it too.
bool SameWindowSide(Hex want, int c, int r) {
  const bool wantIn = want.c <= 46 && want.r <= 31;
  const bool in = c >= 1 && c <= 46 && r >= 1 && r <= 31;
  const bool inWindow = c < game::kWindowCols && r < game::kWindowRows;
  // A want inside the scanned box must land inside it. Any other want must land outside the first
  // window, even if a nearer hex lies inside it.
  return wantIn ? in : !inWindow;
}
}  // namespace

Hex Forces::Place(int side, Unit kind, Hex want, int facing, const Quality& q,
                  int rockets) {
  // Searches square rings of column/row offsets out to 8, taking the first acceptable cell in
  // dc-then-dr order.
  for (int rad = 0; rad <= 8; ++rad)
    for (int dc = -rad; dc <= rad; ++dc)
      for (int dr = -rad; dr <= rad; ++dr) {
        // Only the ring's border is kept, so each offset is tested once; ring 1 has 8 cells.
        if (std::max(std::abs(dc), std::abs(dr)) != rad) continue;
        const int c = want.c + dc, r = want.r + dr;
        if (!Free(c, r) || !SameWindowSide(want, c, r)) continue;
        // NextId is called only on success, so failed searches consume no ids.
        w_.PlaceUnit(c, r, NextId(side, kind), StatsOf(kind, q), facing,
                     rockets);
        ++count_[side];
        return {c, r};
      }
  return {-1, -1};
}

void Forces::Group(int side, Unit kind, int count, Hex centre, int spread,
                   int facing, const Quality& q, int rockets) {
  for (int i = 0; i < count; ++i) {
    // A failed Place is dropped silently, so fewer than count units may appear; count(side) tracks
    // only units actually placed.
    const Hex want{centre.c + rng_.Range(-spread, spread),
                   centre.r + rng_.Range(-spread, spread)};
    Place(side, kind, want, facing, q, rockets);
  }
}

Hex Forces::Objective(int side, Hex want) {
  for (int rad = 0; rad <= 8; ++rad)
    for (int dc = -rad; dc <= rad; ++dc)
      for (int dr = -rad; dr <= rad; ++dr) {
        if (std::max(std::abs(dc), std::abs(dr)) != rad) continue;
        const int c = want.c + dc, r = want.r + dr;
        if (!Free(c, r) || !SameWindowSide(want, c, r)) continue;
        // Objectives also avoid crags, on top of the Free and window rules that units follow.
        if (w_.Tile(c, r) == tile::kCrag) continue;
        // The objective ground makes Free refuse this hex afterwards, so later units and
        // objectives never land on it.
        w_.SetGround(c, r,
                     side == 0 ? ground::kObjective0 : ground::kObjective1);
        return {c, r};
      }
  return {-1, -1};
}

}  // namespace gen
