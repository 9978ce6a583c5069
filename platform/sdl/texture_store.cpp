/*
 * Loads pictures into SDL textures on first use, each with a chain of halved copies for drawing it
 * small. Entries are keyed by the Texture's address but hold it only weakly, so the store does not
 * keep pictures alive; Prune later frees the textures of those that are gone. A failed load is
 * stored as well, which keeps it from being decoded and logged again on every frame. Before a
 * texture is destroyed in normal running, _onFree is told, so that others can drop what they
 * derived from it.
 */
#include "platform/sdl/internal/texture_store.h"

#include <SDL_image.h>

#include "platform/core/log.h"

namespace Platform::Internal {
namespace {

// Copies stop once the picture is this small; nothing is drawn smaller in practice.
constexpr int kSmallestLevel = 32;
// Counts the full-size picture, so the smallest copy is one eighth of its width and height.
constexpr int kMaxLevels = 4;
// A picture stating more pixels than this (a broken or hostile download) is
// not decoded: it would take gigabytes before it could be refused.
constexpr long long kMaxPixels = 4096LL * 4096LL;

// Bytes in memory take precedence over the source path. The result is in ARGB8888, the layout
// HalveSurface takes apart by shifts, and belongs to the caller.
SDL_Surface* Decode(const Texture& texture) {
  SDL_Surface* decoded = nullptr;
  if (texture.encoded && !texture.encoded->empty()) {
    SDL_RWops* rw = SDL_RWFromConstMem(texture.encoded->data(), static_cast<int>(texture.encoded->size()));
    // The 1 makes SDL_image close rw, whether or not decoding succeeds.
    decoded = IMG_Load_RW(rw, 1);
  } else {
    decoded = IMG_Load(texture.source.c_str());
  }
  if (decoded == nullptr) return nullptr;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(decoded);
  return argb;
}

SDL_Texture* Upload(SDL_Renderer* renderer, SDL_Surface* surface) {
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  if (texture == nullptr) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

}  // namespace

// Makes each pixel from a 2 x 2 block of an ARGB8888 surface. Colours are weighted by alpha, so
// see-through pixels do not darken an edge. The caller owns the new surface; the source stays
// unchanged.
SDL_Surface* HalveSurface(SDL_Surface* source) {
  const int w = std::max(1, source->w / 2), h = std::max(1, source->h / 2);
  SDL_Surface* half = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (half == nullptr) return nullptr;
  SDL_LockSurface(source);
  SDL_LockSurface(half);
  for (int y = 0; y < h; ++y) {
    Uint32* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(half->pixels) + static_cast<std::ptrdiff_t>(y) * half->pitch);
    for (int x = 0; x < w; ++x) {
      Uint32 a = 0, r = 0, g = 0, b = 0;
      for (int dy = 0; dy < 2; ++dy) {
        // Clamped for sides of one pixel, where the block's second row or column would lie outside
        // the picture.
        const int sy = std::min(source->h - 1, y * 2 + dy);
        const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(source->pixels) +
                                                            static_cast<std::ptrdiff_t>(sy) * source->pitch);
        for (int dx = 0; dx < 2; ++dx) {
          const Uint32 p = row[std::min(source->w - 1, x * 2 + dx)];
          const Uint32 pa = p >> 24;
          a += pa;
          r += ((p >> 16) & 0xff) * pa;
          g += ((p >> 8) & 0xff) * pa;
          b += (p & 0xff) * pa;
        }
      }
      if (a == 0) {
        // Keep the colour of a see-through area, so filtering towards it stays clean.
        const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(source->pixels) +
                                                            static_cast<std::ptrdiff_t>(std::min(source->h - 1, y * 2)) * source->pitch);
        out[x] = row[std::min(source->w - 1, x * 2)] & 0x00ffffffu;
        continue;
      }
      // One opaque red pixel beside three clear ones: a is 255 and r 255 * 255 = 65025, giving
      // alpha 63 and red still 255. A plain average would have made the red 63.
      out[x] = ((a / 4) << 24) | ((r / a) << 16) | ((g / a) << 8) | (b / a);
    }
  }
  SDL_UnlockSurface(half);
  SDL_UnlockSurface(source);
  return half;
}

TextureStore::~TextureStore() {
  // Not told here, since the callback reaches into another object that may be going away along
  // with this one.
  for (auto& [key, entry] : _entries) Free(entry.loaded, /*tell=*/false);
}

void TextureStore::Free(LoadedTexture& loaded, bool tell) {
  for (SDL_Texture* level : loaded.levels) {
    // Told before the texture is destroyed, while its pointer still stands for this texture alone.
    if (tell && _onFree) _onFree(level);
    SDL_DestroyTexture(level);
  }
  loaded.levels.clear();
}

const LoadedTexture* TextureStore::Get(const std::shared_ptr<const Texture>& texture) {
  if (!texture) return nullptr;
  auto it = _entries.find(texture.get());
  if (it != _entries.end()) {
    // A freed Texture's address may be taken by a new one; then load afresh.
    if (it->second.owner.lock() == texture) return it->second.loaded.failed ? nullptr : &it->second.loaded;
    Free(it->second.loaded);
    _entries.erase(it);
  }
  Entry entry;
  entry.owner = texture;
  // Checked against the size the Texture states, before decoding takes any memory. The product is
  // widened first so that it cannot overflow an int.
  if (static_cast<long long>(texture->width) * texture->height > kMaxPixels) {
    Log::Error("Display", "picture ", texture->source, " is too large to show (", texture->width, " x ",
               texture->height, ")");
    entry.loaded.failed = true;
    _entries.emplace(texture.get(), std::move(entry));
    return nullptr;
  }
  SDL_Surface* surface = Decode(*texture);
  if (surface == nullptr) {
    Log::Error("Display", "cannot decode picture ", texture->source, ": ", IMG_GetError());
    entry.loaded.failed = true;
    _entries.emplace(texture.get(), std::move(entry));
    return nullptr;
  }
  entry.loaded.width = surface->w;
  entry.loaded.height = surface->h;
  SDL_Surface* level = surface;
  // A 256 x 128 picture gets 256 x 128, 128 x 64 and 64 x 32, then stops because half of 32 is
  // below the smallest level. If halving or an upload fails part way, the levels made so far are
  // kept; only an empty chain counts as failure.
  while (level != nullptr && static_cast<int>(entry.loaded.levels.size()) < kMaxLevels) {
    SDL_Texture* uploaded = Upload(_renderer, level);
    if (uploaded == nullptr) break;
    entry.loaded.levels.push_back(uploaded);
    if (level->w / 2 < kSmallestLevel || level->h / 2 < kSmallestLevel) break;
    SDL_Surface* next = HalveSurface(level);
    // The first surface is freed after the loop, so only the halved ones go here.
    if (level != surface) SDL_FreeSurface(level);
    level = next;
  }
  if (level != nullptr && level != surface) SDL_FreeSurface(level);
  SDL_FreeSurface(surface);
  if (entry.loaded.levels.empty()) {
    Log::Error("Display", "cannot upload picture ", texture->source, ": ", SDL_GetError());
    entry.loaded.failed = true;
  }
  auto placed = _entries.emplace(texture.get(), std::move(entry)).first;
  return placed->second.loaded.failed ? nullptr : &placed->second.loaded;
}

// Destroys textures that earlier Get calls handed out, so it must not run while a frame is still
// drawing from them.
void TextureStore::Prune() {
  for (auto it = _entries.begin(); it != _entries.end();) {
    if (it->second.owner.expired()) {
      Free(it->second.loaded);
      it = _entries.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace Platform::Internal
