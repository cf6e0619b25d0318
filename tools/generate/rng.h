// The generator's own fixed-seed random numbers and value noise, so every
// build writes the same bytes whatever the game's generator does.
#pragma once

#include <cmath>
#include <cstdint>

namespace gen {

class Rng {
 public:
  explicit Rng(uint64_t seed) : s_(seed * 0x9E3779B97F4A7C15ull + 1) {}
  uint64_t Next() {  // splitmix64
    uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Integer in [a, b].
  int Range(int a, int b) {
    return a + static_cast<int>(Next() % static_cast<uint64_t>(b - a + 1));
  }
  double Real() { return (Next() >> 11) * (1.0 / 9007199254740992.0); }
  bool Chance(double p) { return Real() < p; }

 private:
  uint64_t s_;
};

inline uint32_t Hash3(int x, int y, uint32_t seed) {
  uint32_t h = seed * 0x27d4eb2du ^ static_cast<uint32_t>(x) * 0x85ebca6bu ^
               static_cast<uint32_t>(y) * 0xc2b2ae35u;
  h ^= h >> 15;
  h *= 0x2c1b3c6du;
  h ^= h >> 12;
  h *= 0x297a2d39u;
  h ^= h >> 15;
  return h;
}

// Smooth value noise in [0, 1] on a lattice of the given cell size.
inline double ValueNoise(double x, double y, double cell, uint32_t seed) {
  const double fx = x / cell, fy = y / cell;
  const int ix = static_cast<int>(std::floor(fx)),
            iy = static_cast<int>(std::floor(fy));
  const double tx = fx - ix, ty = fy - iy;
  auto v = [&](int a, int b) { return (Hash3(a, b, seed) & 0xFFFF) / 65535.0; };
  auto s = [](double t) { return t * t * (3 - 2 * t); };
  const double a = v(ix, iy), b = v(ix + 1, iy), c = v(ix, iy + 1),
               d = v(ix + 1, iy + 1);
  const double u = s(tx), w = s(ty);
  return (a + (b - a) * u) * (1 - w) + (c + (d - c) * u) * w;
}

// Three octaves of value noise, in [0, 1].
inline double Fractal(double x, double y, double cell, uint32_t seed) {
  return (ValueNoise(x, y, cell, seed) * 4 +
          ValueNoise(x, y, cell / 2, seed + 1) * 2 +
          ValueNoise(x, y, cell / 4, seed + 2)) /
         7.0;
}

}  // namespace gen
