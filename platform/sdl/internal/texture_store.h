#pragma once
// The pictures of sprite sets and raw images as textures of one SDL renderer,
// loaded on first use and kept while their Texture lives. Each picture also
// gets smaller copies (half, quarter, ...) so a card drawn at a third of its
// size is filtered from a copy near that size instead of skipping pixels.

#include <SDL.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/ui/texture.h"

namespace Platform::Internal {

struct LoadedTexture {
  // Level 0 is the picture itself, level n is 2^n times smaller.
  std::vector<SDL_Texture*> levels;
  int width = 0;
  int height = 0;
  bool failed = false;  // could not be decoded; drawn as nothing
};

class TextureStore {
 public:
  // `onFree` hears of every texture freed while the store lives, so copies
  // made from it can go too.
  TextureStore(SDL_Renderer* renderer, std::function<void(SDL_Texture*)> onFree)
      : _renderer(renderer), _onFree(std::move(onFree)) {}
  ~TextureStore();
  TextureStore(const TextureStore&) = delete;
  TextureStore& operator=(const TextureStore&) = delete;

  // Null when the picture cannot be read (logged once per picture).
  const LoadedTexture* Get(const std::shared_ptr<const Texture>& texture);
  // Drops textures whose Texture is gone.
  void Prune();

 private:
  struct Entry {
    std::weak_ptr<const Texture> owner;
    LoadedTexture loaded;
  };
  void Free(LoadedTexture& loaded, bool tell = true);

  SDL_Renderer* _renderer;
  std::function<void(SDL_Texture*)> _onFree;
  std::map<const Texture*, Entry> _entries;
};

// Halves an ARGB8888 surface with a 2x2 box filter weighted by alpha, so
// transparent pixels do not darken the edges. The caller frees the result.
SDL_Surface* HalveSurface(SDL_Surface* source);

}  // namespace Platform::Internal
