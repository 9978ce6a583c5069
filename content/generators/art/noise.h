#pragma once
// Deterministic noise for felt and wood: the same picture on every build.

#include <cmath>
#include <cstdint>

namespace ArtGen {

// A well-mixed hash of a lattice point, in [0, 1).
inline float HashNoise(int x, int y, std::uint32_t seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8da6b343u ^ static_cast<std::uint32_t>(y) * 0xd8163841u ^
                    seed * 0xcb1ab31fu;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return static_cast<float>(h & 0xffffffu) / 16777216.0f;
}

// Smooth value noise in [0, 1) with lattice spacing `cell` pixels.
inline float ValueNoise(float x, float y, float cell, std::uint32_t seed) {
  const float fx = x / cell, fy = y / cell;
  const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
  const float tx = fx - static_cast<float>(ix), ty = fy - static_cast<float>(iy);
  const float sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
  const float a = HashNoise(ix, iy, seed), b = HashNoise(ix + 1, iy, seed);
  const float c = HashNoise(ix, iy + 1, seed), d = HashNoise(ix + 1, iy + 1, seed);
  return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

// A few octaves of value noise, in about [0, 1).
inline float FractalNoise(float x, float y, float cell, std::uint32_t seed) {
  float sum = 0, weight = 0, amplitude = 1;
  for (int octave = 0; octave < 4; ++octave) {
    sum += ValueNoise(x, y, cell, seed + static_cast<std::uint32_t>(octave) * 977u) * amplitude;
    weight += amplitude;
    amplitude *= 0.5f;
    cell *= 0.5f;
  }
  return sum / weight;
}

}  // namespace ArtGen
