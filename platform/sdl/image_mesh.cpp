/*
 * Turns an image and its rectangle into quads or a triangle fan, each piece pairing a local area
 * with the sprite pixels shown there. BuildImageMesh clears the output and picks one path by image
 * type, fill method and whether there is a sprite. Radial fills go through AppendSector, which
 * traces the swept outline in local space before the points are mapped to the texture. Since local
 * y runs up and texture y runs down, each path flips the vertical axis itself.
 */
#include "platform/sdl/image_mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/ui/image.h"

namespace Platform {
namespace {

// Degrees per radian: multiply to get degrees, divide to get radians.
constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;
// A tiled image stops after this many tiles; a tiny sprite on a huge rectangle
// would otherwise cost a frame its budget.
constexpr int kMaxTiles = 4096;

Rect SpriteUv(const Sprite& sprite) { return {sprite.rect.x, sprite.rect.y, sprite.rect.width, sprite.rect.height}; }

// The sprite's aspect kept inside `rect`, placed by the pivot as the rectangle's own content is.
Rect FitAspect(const Rect& rect, Vector2 spriteSize, Vector2 pivot) {
  // Guards the divisions below; a degenerate size returns the rectangle unchanged.
  if (spriteSize.x <= 0 || spriteSize.y <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
  const float spriteRatio = spriteSize.x / spriteSize.y;
  Rect out = rect;
  // The rectangle is wider than the sprite, so the height is kept and the width shrinks. A 50x100
  // sprite in a 200x100 rectangle becomes 50 wide, and pivot.x 0.5 moves it right by 75.
  if (rect.width / rect.height > spriteRatio) {
    out.width = rect.height * spriteRatio;
    out.x += (rect.width - out.width) * pivot.x;
  } else {
    out.height = rect.width / spriteRatio;
    out.y += (rect.height - out.height) * pivot.y;
  }
  return out;
}

// Local x/y to texture pixels over a whole sprite spread on `local`.
Vector2 UvAt(const Rect& local, const Rect& uv, Vector2 p) {
  // A flat rectangle maps to the sprite's left or top edge rather than dividing by zero.
  const float fx = local.width != 0 ? (p.x - local.x) / local.width : 0.0f;
  const float fy = local.height != 0 ? (local.y + local.height - p.y) / local.height : 0.0f;
  return {uv.x + fx * uv.width, uv.y + fy * uv.height};
}

void AppendSliced(const Sprite& sprite, const Rect& rect, ImageMesh& out) {
  const SpriteBorder& b = sprite.border;
  // Borders keep their size in design units (one sprite pixel is one unit),
  // shrunk together when the rectangle is smaller than both borders.
  const float sx = (b.left + b.right > rect.width && b.left + b.right > 0) ? rect.width / (b.left + b.right) : 1.0f;
  // Each axis shrinks on its own. With borders of 20 and 40 on a rectangle 30 wide, sx is 0.5: the
  // left part takes 10, the right part 20, and the middle column vanishes. The texture cuts below
  // stay unscaled, so the whole border art is squeezed in.
  const float sy = (b.bottom + b.top > rect.height && b.bottom + b.top > 0) ? rect.height / (b.bottom + b.top) : 1.0f;
  const float xs[4] = {rect.x, rect.x + b.left * sx, rect.x + rect.width - b.right * sx, rect.x + rect.width};
  const float ys[4] = {rect.y, rect.y + b.bottom * sy, rect.y + rect.height - b.top * sy, rect.y + rect.height};
  const Rect s = SpriteUv(sprite);
  const float us[4] = {s.x, s.x + b.left, s.x + s.width - b.right, s.x + s.width};
  // Texture rows run downwards, local rows upwards.
  const float vs[4] = {s.y + s.height, s.y + s.height - b.bottom, s.y + b.top, s.y};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      const Rect local{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
      // Row 0 is the bottom one and `vs` descends, so vs[row + 1] is the upper texture edge of the
      // cell and the height comes out positive.
      const Rect uv{us[col], vs[row + 1], us[col + 1] - us[col], vs[row] - vs[row + 1]};
      // Drops cells without area, such as those of a zero border or a middle squeezed away.
      if (local.width <= 0 || local.height <= 0 || uv.width <= 0 || uv.height <= 0) continue;
      out.quads.push_back({local, uv});
    }
  }
}

void AppendTiled(const Sprite& sprite, const Rect& rect, ImageMesh& out) {
  const Rect s = SpriteUv(sprite);
  // A step of zero would keep the loops below from advancing.
  if (s.width <= 0 || s.height <= 0) return;
  int tiles = 0;
  for (float y = rect.y; y < rect.y + rect.height && tiles < kMaxTiles; y += s.height) {
    // The last row and column are cut to fit: a 40-unit tile across 100 units gives widths 40, 40
    // and 20.
    const float h = std::min(s.height, rect.y + rect.height - y);
    for (float x = rect.x; x < rect.x + rect.width && tiles < kMaxTiles; x += s.width, ++tiles) {
      const float w = std::min(s.width, rect.x + rect.width - x);
      // A cut tile keeps its left and bottom part.
      out.quads.push_back({{x, y, w, h}, {s.x, s.y + s.height - h, w, h}});
    }
  }
}

// Crops the rectangle and the sprite by the same fraction, so the picture is revealed rather than
// stretched. A horizontal fill of 0.25 on a width of 200 covers the left 50 units, or starts at x
// + 150 when the origin is 1.
void AppendLinearFill(const Image& image, const Sprite* sprite, const Rect& rect, ImageMesh& out) {
  const float amount = image.fillAmount();
  if (amount <= 0.0f) return;
  const Rect s = sprite ? SpriteUv(*sprite) : Rect{};
  Rect local = rect, uv = s;
  if (image.fillMethod() == FillMethod::Horizontal) {
    local.width = rect.width * amount;
    uv.width = s.width * amount;
    if (image.fillOrigin() == 1) {
      local.x = rect.x + rect.width - local.width;
      uv.x = s.x + s.width - uv.width;
    }
  } else {
    local.height = rect.height * amount;
    uv.height = s.height * amount;
    if (image.fillOrigin() == 1) {
      local.y = rect.y + rect.height - local.height;
    } else {
      uv.y = s.y + s.height - uv.height;  // filling from the bottom shows the sprite's lower part
    }
  }
  out.quads.push_back({local, uv});
}

void AppendRadialFill(const Image& image, const Sprite* sprite, const Rect& rect, ImageMesh& out) {
  const float amount = image.fillAmount();
  if (amount <= 0.0f) return;
  // A full fill needs no fan, and the plain quad avoids a sweep whose start and end rays coincide.
  if (amount >= 1.0f) {
    out.quads.push_back({rect, sprite ? SpriteUv(*sprite) : Rect{}});
    return;
  }
  // Keeps the origin within 0..3, as it indexes the four-element tables below.
  const int origin = image.fillOrigin() & 3;
  const float direction = image.fillClockwise() ? -1.0f : 1.0f;
  Vector2 pivot;
  float start = 0.0f, sweep = 0.0f;
  const Vector2 centre = rect.center();
  switch (image.fillMethod()) {
    case FillMethod::Radial90: {
      // The pivot is a corner: 0 bottom left, 1 top left, 2 top right, 3 bottom right.
      const Vector2 corners[4] = {{rect.x, rect.y},
                                  {rect.x, rect.y + rect.height},
                                  {rect.x + rect.width, rect.y + rect.height},
                                  {rect.x + rect.width, rect.y}};
      pivot = corners[origin];
      // Origins 0, 1, 2, 3 give 0, 270, 180, 90 degrees. From the top left corner the inside lies
      // between 270 (down) and 360 (right), so a clockwise fill of 0.5 starts at 360 and sweeps
      // -45.
      const float low = 90.0f * static_cast<float>(origin == 0 ? 0 : (origin == 1 ? 3 : (origin == 2 ? 2 : 1)));
      // The quarter facing into the rectangle runs from `low` to `low + 90`.
      start = direction < 0 ? low + 90.0f : low;
      sweep = 90.0f * amount * direction;
      break;
    }
    case FillMethod::Radial180: {
      // The pivot is the middle of an edge: 0 bottom, 1 right, 2 top, 3 left.
      const Vector2 edges[4] = {{centre.x, rect.y}, {rect.x + rect.width, centre.y}, {centre.x, rect.y + rect.height},
                                {rect.x, centre.y}};
      pivot = edges[origin];
      const float inward = 90.0f + 90.0f * static_cast<float>(origin);  // bottom edge looks up, right edge left, ...
      // Starts a quarter turn before the inward direction, so the half turn is centred on it.
      // Clockwise from the bottom edge that is 90 + 90 = 180: from the left, over the top, to the
      // right.
      start = inward - 90.0f * direction;
      sweep = 180.0f * amount * direction;
      break;
    }
    default: {
      // From the middle, starting towards 0 bottom, 1 right, 2 top, 3 left.
      pivot = centre;
      start = -90.0f + 90.0f * static_cast<float>(origin);
      sweep = 360.0f * amount * direction;
      break;
    }
  }
  std::vector<Vector2> points;
  AppendSector(rect, pivot, start, sweep, points);
  const Rect s = sprite ? SpriteUv(*sprite) : Rect{};
  // Mapped over the whole rectangle, not the swept part, so the sprite stays still while the fill
  // grows. Without a sprite the uv is zero throughout.
  for (const Vector2& p : points) out.fan.push_back({p, UvAt(rect, s, p)});
}

// Where the ray from `from` at `degrees` leaves `rect`.
Vector2 Exit(const Rect& rect, Vector2 from, float degrees) {
  const Vector2 d{std::cos(degrees / kDegrees), std::sin(degrees / kDegrees)};
  // Takes the nearest of the sides the ray heads towards. Near-zero components are skipped to
  // avoid dividing by them, and a start on a side facing outwards gives t = 0, the start itself.
  float t = 1e30f;
  if (d.x > 1e-6f) t = std::min(t, (rect.x + rect.width - from.x) / d.x);
  if (d.x < -1e-6f) t = std::min(t, (rect.x - from.x) / d.x);
  if (d.y > 1e-6f) t = std::min(t, (rect.y + rect.height - from.y) / d.y);
  if (d.y < -1e-6f) t = std::min(t, (rect.y - from.y) / d.y);
  if (t > 1e29f || t < 0) t = 0;
  return from + d * t;
}

}  // namespace

void AppendSector(const Rect& rect, Vector2 pivot, float startDegrees, float sweepDegrees, std::vector<Vector2>& out) {
  if (sweepDegrees == 0.0f) return;
  const float direction = sweepDegrees < 0 ? -1.0f : 1.0f;
  const float span = std::abs(sweepDegrees);
  struct Corner {
    // Degrees from the start ray, measured in the direction of the sweep.
    float along;
    Vector2 point;
  };
  std::vector<Corner> passed;
  const Vector2 corners[4] = {{rect.x, rect.y},
                              {rect.x + rect.width, rect.y},
                              {rect.x + rect.width, rect.y + rect.height},
                              {rect.x, rect.y + rect.height}};
  for (const Vector2& c : corners) {
    const Vector2 d = c - pivot;
    // A corner that is the pivot has no angle, and it is already the fan's first point.
    if (d.SqrMagnitude() < 1e-8f) continue;  // the pivot itself
    float along = (std::atan2(d.y, d.x) * kDegrees - startDegrees) * direction;
    // The double fmod brings negative angles into 0..360: -90 becomes 270.
    along = std::fmod(std::fmod(along, 360.0f) + 360.0f, 360.0f);
    // Strict bounds leave out corners lying on the start or end ray, since Exit supplies those
    // points.
    if (along > 0.0f && along < span) passed.push_back({along, c});
  }
  // Corners must follow the sweep, or the fan's triangles would overlap. In a 100x100 square at
  // the origin, pivot (50, 50), start 90 and sweep -90 give the pivot, (50, 100), the corner (100,
  // 100) and (100, 50).
  std::sort(passed.begin(), passed.end(), [](const Corner& a, const Corner& b) { return a.along < b.along; });
  out.push_back(pivot);
  out.push_back(Exit(rect, pivot, startDegrees));
  for (const Corner& c : passed) out.push_back(c.point);
  out.push_back(Exit(rect, pivot, startDegrees + sweepDegrees));
}

void BuildImageMesh(const Image& image, const Rect& rect, ImageMesh& out) {
  // Every path below appends, so pieces from an earlier draw have to go first.
  out.Clear();
  const Sprite* sprite = image.activeSprite().get();
  if (sprite == nullptr) {
    if (image.type() == ImageType::Filled) {
      if (image.fillMethod() == FillMethod::Horizontal || image.fillMethod() == FillMethod::Vertical) {
        AppendLinearFill(image, nullptr, rect, out);
      } else {
        AppendRadialFill(image, nullptr, rect, out);
      }
      return;
    }
    out.quads.push_back({rect, {}});
    return;
  }
  const Vector2 spriteSize{sprite->rect.width, sprite->rect.height};
  const Vector2 pivot = image.transform().pivot();
  switch (image.type()) {
    case ImageType::Sliced:
      // A sliced sprite without borders leaves the switch and is drawn as a simple quad, which
      // also honours preserveAspect.
      if (image.hasBorder()) {
        AppendSliced(*sprite, rect, out);
        return;
      }
      break;
    case ImageType::Tiled:
      AppendTiled(*sprite, rect, out);
      return;
    case ImageType::Filled: {
      // The fitted area replaces the rectangle for the whole fill, so fractions, pivots and uv all
      // refer to the visible sprite and not to the empty margins.
      const Rect area = image.preserveAspect() ? FitAspect(rect, spriteSize, pivot) : rect;
      if (image.fillMethod() == FillMethod::Horizontal || image.fillMethod() == FillMethod::Vertical) {
        AppendLinearFill(image, sprite, area, out);
      } else {
        AppendRadialFill(image, sprite, area, out);
      }
      return;
    }
    case ImageType::Simple:
      break;
  }
  out.quads.push_back({image.preserveAspect() ? FitAspect(rect, spriteSize, pivot) : rect, SpriteUv(*sprite)});
}

}  // namespace Platform
