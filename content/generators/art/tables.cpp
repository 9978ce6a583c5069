#include "content/generators/art/tables.h"

#include <cmath>

#include "content/generators/art/noise.h"

namespace ArtGen {
namespace {

enum class Surface { Felt, Wood, Pattern };

struct TableTheme {
  Color centre;   // the lit middle of the table
  Color edge;     // the shaded rim
  Surface surface;
  Color bar;      // the top bar's main colour
};

TableTheme Theme(int index) {
  switch (index) {
    case 0: return {Hex(0x2A8A4A), Hex(0x0E4A25), Surface::Felt, Hex(0x0B3B1E)};     // green felt
    case 1: return {Hex(0x2F6DB5), Hex(0x12305E), Surface::Felt, Hex(0x0F2A52)};     // blue felt
    case 2: return {Hex(0x9E2B3A), Hex(0x4C0F19), Surface::Felt, Hex(0x420C15)};     // red felt
    case 3: return {Hex(0x9A6438), Hex(0x4E2E15), Surface::Wood, Hex(0x3A220F)};     // wood
    case 4: return {Hex(0x6A3F98), Hex(0x2C1646), Surface::Pattern, Hex(0x26133D)};  // purple
    default: return {Hex(0x3A424D), Hex(0x15191E), Surface::Pattern, Hex(0x111418)}; // slate
  }
}

Color FeltAt(const TableTheme& t, float x, float y, std::uint32_t seed) {
  const float grain = HashNoise(static_cast<int>(x), static_cast<int>(y), seed) - 0.5f;
  const float cloud = FractalNoise(x, y, 90.0f, seed + 7u) - 0.5f;
  return Shade(t.centre, 1.0f + grain * 0.06f + cloud * 0.10f);
}

Color WoodAt(const TableTheme& t, float x, float y, std::uint32_t seed) {
  // Planks running down the table, each with its own grain and tone. The grain
  // lines wander sideways slowly along the plank and quickly across it.
  constexpr float plank = 124.2f;
  const int index = static_cast<int>(std::floor(x / plank));
  const float local = x - static_cast<float>(index) * plank;
  const std::uint32_t plankSeed = seed + static_cast<std::uint32_t>(index) * 31u;
  const float wander = (FractalNoise(x * 3.0f, y * 0.35f, 120.0f, plankSeed) - 0.5f) * 36.0f;
  const float rings = 0.5f + 0.5f * std::sin((local + wander) * 0.32f + static_cast<float>(index) * 1.7f);
  const float streaks = FractalNoise(x * 6.0f, y * 0.08f, 24.0f, plankSeed + 5u);
  const float tone = 0.88f + HashNoise(index, 0, seed) * 0.22f;
  Color c = Mix(t.centre, Shade(t.centre, 0.7f), rings * rings * 0.6f);
  c = Shade(c, tone * (0.9f + streaks * 0.2f) + (HashNoise(static_cast<int>(x), static_cast<int>(y), seed) - 0.5f) * 0.04f);
  const float seam = std::min(local, plank - local);
  return Mix(Shade(t.edge, 0.7f), c, SmoothStep(0.0f, 2.0f, seam));
}

Color PatternAt(const TableTheme& t, float x, float y, std::uint32_t seed) {
  // Fine diagonal weave under a soft cloud.
  const float u = (x + y) * 0.7071f, v = (x - y) * 0.7071f;
  const float weave = 0.5f + 0.25f * (std::sin(u * 0.9f) + std::sin(v * 0.9f));
  const float cloud = FractalNoise(x, y, 120.0f, seed) - 0.5f;
  return Shade(t.centre, 0.94f + weave * 0.08f + cloud * 0.12f);
}

// The surface as it looks at the rim: each channel scaled from the centre's
// colour to the edge's, so the texture carries on into the shade.
Color TowardsRim(const TableTheme& t, Color surface) {
  auto channel = [](float value, float centre, float edge) { return value * edge / std::max(centre, 0.02f); };
  return {channel(surface.r, t.centre.r, t.edge.r), channel(surface.g, t.centre.g, t.edge.g),
          channel(surface.b, t.centre.b, t.edge.b), 1.0f};
}

}  // namespace

Canvas DrawTable(int index) {
  const TableTheme theme = Theme(index);
  const std::uint32_t seed = 1234u + static_cast<std::uint32_t>(index) * 101u;
  Canvas canvas(kTableWidth, kTableHeight);
  const Vec centre{kTableWidth * 0.5f, kTableHeight * 0.45f};
  const float reach = Length(Vec{kTableWidth * 0.5f, kTableHeight * 0.55f});
  for (int y = 0; y < kTableHeight; ++y) {
    for (int x = 0; x < kTableWidth; ++x) {
      const float fx = static_cast<float>(x) + 0.5f, fy = static_cast<float>(y) + 0.5f;
      Color surface;
      switch (theme.surface) {
        case Surface::Felt: surface = FeltAt(theme, fx, fy, seed); break;
        case Surface::Wood: surface = WoodAt(theme, fx, fy, seed); break;
        case Surface::Pattern: surface = PatternAt(theme, fx, fy, seed); break;
      }
      // A light from above: bright in the middle, darker towards the rim.
      const float falloff = SmoothStep(0.25f, 1.05f, Length(Vec{fx, fy} - centre) / reach);
      canvas.Blend(x, y, Mix(surface, TowardsRim(theme, surface), falloff * 0.8f), 1.0f);
    }
  }
  return canvas;
}

Canvas DrawTopBar(int index) {
  const TableTheme theme = Theme(index);
  Canvas canvas(kTopBarWidth, kTopBarHeight);
  for (int y = 0; y < kTopBarHeight; ++y) {
    const float t = static_cast<float>(y) / static_cast<float>(kTopBarHeight - 1);
    Color c = Mix(Shade(theme.bar, 0.8f), Mix(theme.bar, theme.centre, 0.35f), t);
    // A bright rim along the bottom and a dark line under it, as if the bar sat on the table.
    if (y >= kTopBarHeight - 5) c = Mix(c, Mix(theme.centre, Hex(0xFFFFFF), 0.35f), 0.8f);
    if (y >= kTopBarHeight - 2) c = Shade(theme.edge, 0.6f);
    for (int x = 0; x < kTopBarWidth; ++x) {
      const float sheen = (HashNoise(x, y, 99u + static_cast<std::uint32_t>(index)) - 0.5f) * 0.03f;
      canvas.Blend(x, y, Shade(c, 1.0f + sheen), 1.0f);
    }
  }
  return canvas;
}

}  // namespace ArtGen
