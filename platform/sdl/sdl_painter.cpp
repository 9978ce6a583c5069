/*
 * Draws a scene, or one object tree, through an SDL renderer. Paint and PaintObject share
 * PaintWith, which clears the target, runs the walk and then closes the frame for the caches; the
 * walk gets the painter itself as its visitor. The Visit methods find a texture, apply the clip
 * and pass local rectangles to DrawQuad or DrawFan, which map them to the screen through the
 * DrawState. The clip last sent to SDL is remembered in _clip and _clipSet, so a step that moves
 * the render target must clear _clipSet before the next ApplyClip.
 */
#include "platform/sdl/internal/sdl_painter.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/ttf_text_measurer.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"

namespace Platform::Internal {
namespace {

constexpr float kEpsilon = 1e-4f;

// Clamping comes first so that a value outside 0 to 1 cannot wrap round in the byte; 0.5 gives
// 127.5, which rounds to 128.
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

SDL_Color ToSdl(const Color& c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

// How the rectangle's axes land on the screen.
enum class Placement { AxisAligned, Rotated, Skewed };

// A mirrored but unturned rectangle still counts as AxisAligned, and DrawQuad handles it with flip
// flags. A quarter turn with a = d = 0 and b = c = 1 has square axes and determinant -1, so it is
// Rotated; a turned and mirrored one has a positive determinant and ends as Skewed.
Placement Classify(const Affine& m) {
  const float a = m.m[0][0], b = m.m[0][1], c = m.m[1][0], d = m.m[1][1];
  if (std::abs(b) < kEpsilon && std::abs(c) < kEpsilon) return Placement::AxisAligned;
  // A turn keeps the axes square; screen y runs down, so an unmirrored
  // rectangle has a negative determinant.
  const bool square = std::abs(a * b + c * d) < kEpsilon * (a * a + c * c + b * b + d * d);
  return square && a * d - b * c < 0 ? Placement::Rotated : Placement::Skewed;
}

}  // namespace

// When the texture cache frees a texture, the callback makes _scaled forget what it holds for that
// pointer. The callback captures this, so the painter has to stay at one address.
SdlPainter::SdlPainter(SDL_Renderer* renderer)
    : _renderer(renderer),
      _scaled(renderer),
      _textures(renderer, [this](SDL_Texture* freed) { _scaled.ForgetSource(freed); }),
      _texts(renderer) {}

void SdlPainter::Paint(const Scene& scene) {
  PaintWith([&] { WalkScene(scene, *this); });
}

void SdlPainter::PaintObject(const SceneObject& root, float screenHeight) {
  PaintWith([&] { WalkObject(root, screenHeight, *this); });
}

// The clip is reset in SDL and in _clipSet together, because the caller may have switched render
// targets since the last frame and the remembered clip may no longer hold.
void SdlPainter::PaintWith(const std::function<void()>& walk) {
  SDL_RenderSetClipRect(_renderer, nullptr);
  _clipSet = false;
  SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
  SDL_RenderClear(_renderer);
  walk();
  SDL_RenderSetClipRect(_renderer, nullptr);
  _clipSet = false;
  _texts.EndFrame();
  _scaled.EndFrame();
  // The first prune comes at frame 600. It runs after the walk, when no LoadedTexture pointer from
  // this frame is still in use.
  if (++_frames % 600 == 0) _textures.Prune();
}

void SdlPainter::ApplyClip(const DrawState& state) {
  if (!state.clip) {
    if (_clipSet) SDL_RenderSetClipRect(_renderer, nullptr);
    _clipSet = false;
    return;
  }
  const Rect& c = *state.clip;
  // Edges round outwards so that partly covered pixels stay visible: x = 10.4 with width 20.2 ends
  // at 30.6, giving x = 10 and w = 31 - 10 = 21.
  const SDL_Rect wanted{static_cast<int>(std::floor(c.x)), static_cast<int>(std::floor(c.y)),
                        static_cast<int>(std::ceil(c.x + c.width) - std::floor(c.x)),
                        static_cast<int>(std::ceil(c.y + c.height) - std::floor(c.y))};
  if (_clipSet && wanted.x == _clip.x && wanted.y == _clip.y && wanted.w == _clip.w && wanted.h == _clip.h) return;
  SDL_RenderSetClipRect(_renderer, &wanted);
  _clip = wanted;
  _clipSet = true;
}

// Picks the smaller copy to sample and converts uv to that copy's pixels. A 512 pixel wide uv
// drawn 100 pixels wide has ratio 0.195; doubling gives 0.39, then 0.78, so level 2 is used and
// the uv width becomes 512 * 0.25 = 128. The axis that shrinks more decides, an empty uv stays at
// level 0, and the search ends at the last level. There must be at least one level.
SdlPainter::Source SdlPainter::PickLevel(const LoadedTexture& loaded, const Rect& uv, const Rect& local,
                                         const DrawState& state) const {
  // Screen pixels per texture pixel; below one half, a smaller copy filters better.
  const Vector2 scale = state.PixelScale();
  float ratio = 1.0f;
  if (uv.width > 0 && uv.height > 0) {
    ratio = std::min(local.width * scale.x / uv.width, local.height * scale.y / uv.height);
  }
  int level = 0;
  while (level + 1 < static_cast<int>(loaded.levels.size()) && ratio < 0.5f) {
    ratio *= 2.0f;
    ++level;
  }
  const float factor = 1.0f / static_cast<float>(1 << level);
  Source source;
  source.texture = loaded.levels[static_cast<std::size_t>(level)];
  source.uv = {uv.x * factor, uv.y * factor, uv.width * factor, uv.height * factor};
  // Halving can reach zero on a thin texture, and DrawQuad divides by these sizes.
  source.levelWidth = static_cast<float>(std::max(1, loaded.width >> level));
  source.levelHeight = static_cast<float>(std::max(1, loaded.height >> level));
  return source;
}

// Local y runs upwards, so the top corners are at y + height. Axis-aligned and rotated rectangles
// use SDL's rectangle calls where they can; everything else becomes two triangles at the end.
void SdlPainter::DrawQuad(const Source& source, const Rect& local, const DrawState& state) {
  const SDL_Color color = ToSdl(state.color);
  const Vector2 topLeft = state.ToScreen({local.x, local.y + local.height});
  const Vector2 topRight = state.ToScreen({local.x + local.width, local.y + local.height});
  const Vector2 bottomRight = state.ToScreen({local.x + local.width, local.y});
  const Vector2 bottomLeft = state.ToScreen({local.x, local.y});
  const Placement placement = Classify(state.localToScreen);
  const SDL_Rect src{static_cast<int>(std::lround(source.uv.x)), static_cast<int>(std::lround(source.uv.y)),
                     std::max(1, static_cast<int>(std::lround(source.uv.width))),
                     std::max(1, static_cast<int>(std::lround(source.uv.height)))};

  if (placement != Placement::Skewed) {
    SDL_FRect dst;
    double angle = 0.0;
    int flip = SDL_FLIP_NONE;
    if (placement == Placement::AxisAligned) {
      const float x0 = std::min(topLeft.x, bottomRight.x), x1 = std::max(topLeft.x, bottomRight.x);
      const float y0 = std::min(topLeft.y, bottomRight.y), y1 = std::max(topLeft.y, bottomRight.y);
      dst = {x0, y0, x1 - x0, y1 - y0};
      // The min and max above lose the corner order, so mirroring is read from the mapped corners
      // and passed on as a flip.
      if (topLeft.x > topRight.x) flip |= SDL_FLIP_HORIZONTAL;
      if (topLeft.y > bottomLeft.y) flip |= SDL_FLIP_VERTICAL;
    } else {
      // Draw unturned about the centre, then let SDL turn it (clockwise on screen).
      const float w = std::hypot(topRight.x - topLeft.x, topRight.y - topLeft.y);
      const float h = std::hypot(bottomLeft.x - topLeft.x, bottomLeft.y - topLeft.y);
      // Turning leaves the middle of the diagonal in place, and SDL turns about the middle of dst
      // when given no centre. With y running down, a top edge pointing straight down gives atan2 =
      // 90 degrees, a clockwise quarter turn.
      const Vector2 centre = (topLeft + bottomRight) * 0.5f;
      dst = {centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
      angle = std::atan2(topRight.y - topLeft.y, topRight.x - topLeft.x) * 180.0 / 3.14159265358979;
    }
    if (dst.w < 0.01f || dst.h < 0.01f) return;
    // SDL's rectangle fill cannot turn, so a rotated plain rectangle falls through to the
    // triangles below.
    if (source.texture == nullptr) {
      SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(_renderer, color.r, color.g, color.b, color.a);
      if (placement == Placement::AxisAligned) {
        SDL_RenderFillRectF(_renderer, &dst);
        return;
      }
    } else {
      SDL_Texture* texture = source.texture;
      SDL_Rect from = src;
      const int w = static_cast<int>(std::lround(dst.w)), h = static_cast<int>(std::lround(dst.h));
      // A copy made at the drawn size is shown one to one: a dst of 63.7 x 40.2 asks for 64 x 40,
      // and dst takes that size so SDL does not stretch it again. If there is no copy, the source
      // texture is stretched instead.
      if (source.fixedSize && (w != src.w || h != src.h)) {
        bool made = false;
        if (SDL_Texture* scaled = _scaled.Get(source.texture, src, w, h, made)) {
          texture = scaled;
          from = {0, 0, w, h};
          dst.w = static_cast<float>(w);
          dst.h = static_cast<float>(h);
        }
        if (made) {
          _clipSet = false;  // making the copy moved the render target: set the clip again
          ApplyClip(state);
        }
      }
      SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
      SDL_SetTextureAlphaMod(texture, color.a);
      if (angle == 0.0 && flip == SDL_FLIP_NONE) {
        SDL_RenderCopyF(_renderer, texture, &from, &dst);
      } else {
        SDL_RenderCopyExF(_renderer, texture, &from, &dst, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
      }
      return;
    }
  }
  // Squashed, mirrored or sheared (a card half way through a flip): two triangles.
  const Vector2 corners[4] = {topLeft, topRight, bottomRight, bottomLeft};
  const Vector2 uvs[4] = {{source.uv.x, source.uv.y},
                          {source.uv.x + source.uv.width, source.uv.y},
                          {source.uv.x + source.uv.width, source.uv.y + source.uv.height},
                          {source.uv.x, source.uv.y + source.uv.height}};
  _vertices.clear();
  for (int i = 0; i < 4; ++i) {
    SDL_Vertex v;
    v.position = {corners[i].x, corners[i].y};
    v.color = color;
    // SDL_RenderGeometry takes texture coordinates from 0 to 1, not pixels as the copy calls do:
    // 64 on a level 128 wide becomes 0.5.
    v.tex_coord = source.texture ? SDL_FPoint{uvs[i].x / source.levelWidth, uvs[i].y / source.levelHeight}
                                 : SDL_FPoint{0, 0};
    _vertices.push_back(v);
  }
  static const int kQuad[6] = {0, 1, 2, 0, 2, 3};
  if (source.texture) {
    // The vertices carry the colour here, so the tint left on the texture by an earlier copy is
    // set back to neutral.
    SDL_SetTextureColorMod(source.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(source.texture, 255);
  }
  SDL_RenderGeometry(_renderer, source.texture, _vertices.data(), 4, kQuad, 6);
}

// Every triangle shares the first vertex: five vertices give (0,1,2), (0,2,3) and (0,3,4). Fewer
// than three draw nothing. It samples the full-size level, so uv is divided by the full texture
// size.
void SdlPainter::DrawFan(const LoadedTexture* loaded, const std::vector<TexturedVertex>& fan, const DrawState& state) {
  if (fan.size() < 3) return;
  const SDL_Color color = ToSdl(state.color);
  SDL_Texture* texture = loaded ? loaded->levels.front() : nullptr;
  _vertices.clear();
  _indices.clear();
  for (const TexturedVertex& v : fan) {
    const Vector2 p = state.ToScreen(v.local);
    SDL_Vertex out;
    out.position = {p.x, p.y};
    out.color = color;
    out.tex_coord = loaded ? SDL_FPoint{v.uv.x / static_cast<float>(loaded->width), v.uv.y / static_cast<float>(loaded->height)}
                           : SDL_FPoint{0, 0};
    _vertices.push_back(out);
  }
  for (int i = 1; i + 1 < static_cast<int>(fan.size()); ++i) {
    _indices.insert(_indices.end(), {0, i, i + 1});
  }
  if (texture) {
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
  }
  SDL_RenderGeometry(_renderer, texture, _vertices.data(), static_cast<int>(_vertices.size()), _indices.data(),
                     static_cast<int>(_indices.size()));
}

// An image without a sprite is drawn as plain colour, while a sprite whose texture fails to load
// draws nothing. The level is picked for each quad, since quads of one mesh can be scaled
// differently.
void SdlPainter::VisitImage(const Image& image, const DrawState& state) {
  const SpritePtr& sprite = image.activeSprite();
  const LoadedTexture* loaded = sprite ? _textures.Get(sprite->texture) : nullptr;
  if (sprite && loaded == nullptr) return;  // an unreadable picture shows nothing
  ApplyClip(state);
  BuildImageMesh(image, state.rect, _mesh);
  for (const TexturedQuad& quad : _mesh.quads) {
    DrawQuad(loaded ? PickLevel(*loaded, quad.uv, quad.local, state) : Source{}, quad.local, state);
  }
  DrawFan(loaded, _mesh.fan, state);
}

void SdlPainter::VisitRawImage(const RawImage& image, const DrawState& state) {
  const LoadedTexture* loaded = _textures.Get(image.texture());
  if (loaded == nullptr) return;
  ApplyClip(state);
  const Rect& uv = image.uvRect();
  // uvRect counts from the bottom left, as texture coordinates do.
  const float w = static_cast<float>(loaded->width), h = static_cast<float>(loaded->height);
  // Flips y to count from the top: uv y = 0 and height 0.25 on a texture 200 high gives y = 150
  // and height 50, the bottom rows.
  const Rect pixels{uv.x * w, (1.0f - uv.y - uv.height) * h, uv.width * w, uv.height * h};
  DrawQuad(PickLevel(*loaded, pixels, state.rect, state), state.rect, state);
}

void SdlPainter::VisitText(const Text& text, const DrawState& state) {
  if (text.text().empty()) return;
  const float pixelsPerUnit = state.PixelScale().y;
  // Glyphs are rasterized at screen size and their sizes divided back into local units: font size
  // 20 at scale 1.5 is rasterized at 30, and a texture 90 pixels wide takes 60 units. The check
  // below also keeps a zero scale out of those divisions.
  const int rasterSize = static_cast<int>(std::lround(static_cast<float>(text.fontSize()) * pixelsPerUnit));
  if (rasterSize < 1) return;
  ApplyClip(state);
  const TextMeasurement measured = text.Measure();
  const float lineHeight = TtfTextMeasurer::LineHeight(text.fontSize(), text.bold()) * text.lineSpacing();
  const float blockHeight = lineHeight * static_cast<float>(measured.lines.size());
  const Rect& r = state.rect;
  const int anchor = static_cast<int>(text.alignment());
  // The anchor counts row by row: 5 gives row 1 and column 2, the middle right.
  const int row = anchor / 3, column = anchor % 3;  // row 0 upper, 1 middle, 2 lower
  float top = r.y + r.height;
  if (row == 1) top = r.y + r.height * 0.5f + blockHeight * 0.5f;
  if (row == 2) top = r.y + blockHeight;
  const std::string_view face = TtfTextMeasurer::FaceFor(text.bold());
  for (const std::string& line : measured.lines) {
    const TextLine drawn = _texts.Get(face, rasterSize, line);
    if (drawn.texture != nullptr) {
      const float w = static_cast<float>(drawn.width) / pixelsPerUnit;
      const float h = static_cast<float>(drawn.height) / pixelsPerUnit;
      float x = r.x;
      if (column == 1) x = r.x + (r.width - w) * 0.5f;
      if (column == 2) x = r.x + r.width - w;
      // Whole screen pixels keep small text sharp.
      const Vector2 snapped = state.ToScreen({x, top});
      const Vector2 rounded{std::round(snapped.x), std::round(snapped.y)};
      // Shifts a copy of the transform for this line alone: a start at 100.3 moves by -0.3 to 100.
      Affine snap = state.localToScreen;
      snap.t.x += rounded.x - snapped.x;
      snap.t.y += rounded.y - snapped.y;
      DrawState lineState = state;
      lineState.localToScreen = snap;
      Source source;
      source.texture = drawn.texture;
      source.uv = {0, 0, static_cast<float>(drawn.width), static_cast<float>(drawn.height)};
      source.levelWidth = static_cast<float>(drawn.width);
      source.levelHeight = static_cast<float>(drawn.height);
      source.fixedSize = false;  // drawn at its own size already
      // Centres the texture in its line: with top 100, line height 24 and h 20, y is 78, leaving 2
      // units above and below.
      DrawQuad(source, {x, top - (lineHeight + h) * 0.5f, w, h}, lineState);
    }
    // A line without a texture still takes up its height.
    top -= lineHeight;
  }
}

}  // namespace Platform::Internal
