#pragma once
// What an image covers, cut into pieces of its sprite: one quad for a simple
// image, nine for a nine-slice, a grid for a tiled one, a cropped quad for a
// linear fill and a fan for a radial fill. Local coordinates (y up, design
// units) pair with texture pixels (y down). Display-free.

#include <vector>

#include "platform/core/math.h"

namespace Platform {

class Image;

struct TexturedQuad {
  Rect local;  // in the image's rectangle space
  Rect uv;     // in texture pixels: x, y of the top-left corner, width, height
};

struct TexturedVertex {
  Vector2 local;
  Vector2 uv;
};

struct ImageMesh {
  std::vector<TexturedQuad> quads;
  // A polygon every point of which the first vertex sees: drawn as the
  // triangles (0, i, i + 1).
  std::vector<TexturedVertex> fan;

  void Clear() {
    quads.clear();
    fan.clear();
  }
};

// Fills `out` for `image` drawn in `rect` (its transform's rectangle). An image
// without a sprite yields one quad of the whole rectangle (a plain colour).
void BuildImageMesh(const Image& image, const Rect& rect, ImageMesh& out);

// The part of `rect` swept from `pivot` starting at `startDegrees` (0 points
// right, 90 up) through `sweepDegrees` (negative: clockwise), as a fan
// starting at the pivot. Appends nothing for a zero sweep.
void AppendSector(const Rect& rect, Vector2 pivot, float startDegrees, float sweepDegrees,
                  std::vector<Vector2>& out);

}  // namespace Platform
