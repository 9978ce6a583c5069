#pragma once
// A picture being drawn: premultiplied float RGBA, so shapes, masks and
// patterns composite with the usual "over" rule and edges stay smooth.

#include <vector>

#include "content/generators/art/geometry.h"
#include "platform/sdl/fonts.h"
#include "platform/core/rgba_image.h"

namespace ArtGen {

// Maps canvas pixels to the source pixels of a mask or a picture being drawn.
struct Affine {
  // source = origin + x * axisX + y * axisY for the canvas pixel centre (x, y)
  Vec origin;
  Vec axisX{1, 0};
  Vec axisY{0, 1};
  Vec Apply(Vec p) const { return origin + axisX * p.x + axisY * p.y; }
};

class Canvas {
 public:
  Canvas(int width, int height);

  int Width() const { return _width; }
  int Height() const { return _height; }

  // Composites `color` with the given coverage (0..1) over the pixel.
  void Blend(int x, int y, Color color, float coverage);
  Color At(int x, int y) const;

  // Fills the pixels of `bounds` whose signed distance `sdf(pixel centre)` is
  // negative, with an anti-aliased edge; `paint(pixel centre)` gives the colour.
  template <typename Sdf, typename Paint>
  void Fill(Box bounds, Sdf&& sdf, Paint&& paint) {
    const int x0 = std::max(0, static_cast<int>(std::floor(bounds.x0 - 1)));
    const int y0 = std::max(0, static_cast<int>(std::floor(bounds.y0 - 1)));
    const int x1 = std::min(_width, static_cast<int>(std::ceil(bounds.x1 + 1)));
    const int y1 = std::min(_height, static_cast<int>(std::ceil(bounds.y1 + 1)));
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        const Vec centre{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
        const float coverage = CoverageFromDistance(sdf(centre));
        if (coverage > 0.0f) Blend(x, y, paint(centre), coverage);
      }
    }
  }

  // Draws a coverage mask in `color`; `toMask` maps canvas pixels into the
  // mask (bilinear sampling), so masks can be scaled and turned.
  void DrawMask(const Platform::CoverageMask& mask, Box bounds, const Affine& toMask, Color color);
  // Copies another canvas in at (x, y), replacing what is there.
  void Paste(const Canvas& source, int x, int y);

  Platform::RgbaImage ToImage() const;

 private:
  int _width;
  int _height;
  std::vector<float> _pixels;  // premultiplied RGBA
};

}  // namespace ArtGen
