#pragma once
// Draws a scene on an SDL renderer (a window's or a software surface's):
// sprites with tint, alpha, fill, nine-slices, rotation and scale, texts, and
// the clips of masks. One painter per renderer; it owns that renderer's
// textures.

#include <SDL.h>

#include <functional>
#include <vector>

#include "platform/core/scene.h"
#include "platform/sdl/image_mesh.h"
#include "platform/sdl/internal/scaled_sprite_cache.h"
#include "platform/sdl/internal/text_cache.h"
#include "platform/sdl/internal/texture_store.h"
#include "platform/sdl/scene_walk.h"

namespace Platform::Internal {

class SdlPainter final : public GraphicVisitor {
 public:
  explicit SdlPainter(SDL_Renderer* renderer);

  // Clears to black and draws the scene.
  void Paint(const Scene& scene);
  // Clears to black and draws `root` and what lies under it.
  void PaintObject(const SceneObject& root, float screenHeight);

  void VisitImage(const Image& image, const DrawState& state) override;
  void VisitRawImage(const RawImage& image, const DrawState& state) override;
  void VisitText(const Text& text, const DrawState& state) override;

 private:
  void PaintWith(const std::function<void()>& walk);
  // A texture picked for a draw: the level and the uv in that level's pixels.
  struct Source {
    SDL_Texture* texture = nullptr;
    Rect uv;  // in the level's pixels
    float levelWidth = 0, levelHeight = 0;
    bool fixedSize = true;  // a sprite (not a text line): worth a copy at its drawn size
  };
  Source PickLevel(const LoadedTexture& loaded, const Rect& uv, const Rect& local, const DrawState& state) const;
  void DrawQuad(const Source& source, const Rect& local, const DrawState& state);
  void DrawFan(const LoadedTexture* loaded, const std::vector<TexturedVertex>& fan, const DrawState& state);
  void ApplyClip(const DrawState& state);

  SDL_Renderer* _renderer;
  // Before the textures: the store tells it of every texture it frees.
  ScaledSpriteCache _scaled;
  TextureStore _textures;
  TextCache _texts;
  ImageMesh _mesh;  // reused every draw
  std::vector<SDL_Vertex> _vertices;
  std::vector<int> _indices;
  bool _clipSet = false;
  SDL_Rect _clip{};
  std::uint64_t _frames = 0;
};

}  // namespace Platform::Internal
