/*
 * Keeps copies of sprite regions already scaled to an exact pixel size, so a sprite drawn at that
 * size again is not rescaled. Get renders a missing copy into a target texture and stamps it with
 * the current frame on each use. EndFrame advances the frame count and now and then drops copies
 * left unused, while ForgetSource drops those of one source texture. _pixels follows the total
 * area of the copies, so entries must leave through Drop.
 */
#include "platform/sdl/internal/scaled_sprite_cache.h"

#include <climits>
#include <cstdint>
#include <iterator>

namespace Platform::Internal {

ScaledSpriteCache::~ScaledSpriteCache() {
  for (auto& [key, entry] : _entries) SDL_DestroyTexture(entry.texture);
}

SDL_Texture* ScaledSpriteCache::Get(SDL_Texture* source, const SDL_Rect& from, int width, int height, bool& made) {
  made = false;
  const Key key{source, from.x, from.y, from.w, from.h, width, height};
  if (auto it = _entries.find(key); it != _entries.end()) {
    it->second.lastUsed = _frame;
    return it->second.texture;
  }
  const long long pixels = static_cast<long long>(width) * height;
  // A full budget refuses the new copy and evicts nothing; the caller has to draw from the source
  // instead.
  if (width <= 0 || height <= 0 || _pixels + pixels > kMaxPixels || !SDL_RenderTargetSupported(_renderer)) {
    return nullptr;
  }
  SDL_Texture* copy = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (copy == nullptr) return nullptr;
  made = true;
  SDL_Texture* target = SDL_GetRenderTarget(_renderer);
  SDL_SetRenderTarget(_renderer, copy);
  SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
  SDL_RenderClear(_renderer);
  // Copied, not blended, so the copy keeps the sprite's own alpha.
  SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(source, 255, 255, 255);
  SDL_SetTextureAlphaMod(source, 255);
  SDL_RenderCopy(_renderer, source, &from, nullptr);
  SDL_SetTextureBlendMode(source, SDL_BLENDMODE_BLEND);
  SDL_SetRenderTarget(_renderer, target);
  SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(copy, SDL_ScaleModeLinear);
  _entries.emplace(key, Entry{copy, _frame});
  _pixels += pixels;
  return copy;
}

void ScaledSpriteCache::Drop(std::map<Key, Entry>::iterator it) {
  // Key elements 5 and 6 are the copy's width and height: a 200 x 100 copy gives back 20000
  // pixels.
  _pixels -= static_cast<long long>(std::get<5>(it->first)) * std::get<6>(it->first);
  SDL_DestroyTexture(it->second.texture);
  _entries.erase(it);
}

void ScaledSpriteCache::EndFrame() {
  ++_frame;
  if (_frame % 30 != 0) return;
  for (auto it = _entries.begin(); it != _entries.end();) {
    auto next = std::next(it);
    if (_frame - it->second.lastUsed > kKeepFrames) Drop(it);
    it = next;
  }
}

void ScaledSpriteCache::ForgetSource(SDL_Texture* source) {
  // Keys sort by their source first, so its copies sit together.
  auto it = _entries.lower_bound(Key{source, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN});
  while (it != _entries.end() && std::get<0>(it->first) == source) {
    auto next = std::next(it);
    Drop(it);
    it = next;
  }
}

}  // namespace Platform::Internal
