#pragma once
// Sprites drawn at the same size frame after frame (every card on a table)
// are scaled once into a texture of exactly that size and then only copied:
// a software renderer scales pixel by pixel every time otherwise. Sizes not
// drawn for a while (a card flip's passing widths) are freed.

#include <SDL.h>

#include <cstdint>
#include <map>
#include <tuple>

namespace Platform::Internal {

class ScaledSpriteCache {
 public:
  explicit ScaledSpriteCache(SDL_Renderer* renderer) : _renderer(renderer) {}
  ~ScaledSpriteCache();
  ScaledSpriteCache(const ScaledSpriteCache&) = delete;
  ScaledSpriteCache& operator=(const ScaledSpriteCache&) = delete;

  // `source` cut to `from` and scaled to width x height pixels, or null when
  // the cache is full or the renderer cannot draw into textures (the caller
  // then scales as it draws). Changes the render target and clip while it
  // makes a new copy; the caller sets its clip again when `made` says so.
  SDL_Texture* Get(SDL_Texture* source, const SDL_Rect& from, int width, int height, bool& made);
  void EndFrame();
  // Drops every copy made from `source` (it is being freed; its address may
  // come back as another texture).
  void ForgetSource(SDL_Texture* source);

  static constexpr std::uint64_t kKeepFrames = 120;
  static constexpr long long kMaxPixels = 8LL * 1024 * 1024;  // 32 MB of copies at most

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    std::uint64_t lastUsed = 0;
  };
  using Key = std::tuple<SDL_Texture*, int, int, int, int, int, int>;

  SDL_Renderer* _renderer;
  void Drop(std::map<Key, Entry>::iterator it);

  std::map<Key, Entry> _entries;
  long long _pixels = 0;
  std::uint64_t _frame = 0;
};

}  // namespace Platform::Internal
