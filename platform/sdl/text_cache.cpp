/*
 * Renders a line of text once and keeps it as a texture, keyed by face, pixel size and the text
 * itself. Get stamps a line with the current frame whenever it is asked for, and EndFrame destroys
 * those unused for too long. The cache owns the textures, so a returned TextLine should be drawn
 * at once and not kept over frames. Failures are not stored; the next call tries again.
 */
#include "platform/sdl/internal/text_cache.h"

#include <SDL_ttf.h>

#include "platform/sdl/internal/font_cache.h"

namespace Platform::Internal {

TextCache::~TextCache() {
  for (auto& [key, entry] : _entries) SDL_DestroyTexture(entry.line.texture);
}

TextLine TextCache::Get(std::string_view face, int pixelSize, std::string_view line) {
  if (line.empty()) return {};
  // Looked up by views: a line drawn every frame costs no allocation.
  if (auto it = _entries.find(std::make_tuple(face, pixelSize, line)); it != _entries.end()) {
    it->second.lastUsed = _frame;
    return it->second.line;
  }
  Key key{std::string(face), pixelSize, std::string(line)};
  TTF_Font* font = OpenFont(face, pixelSize);
  if (font == nullptr) return {};
  // Rendered in white so that colour modulation can give it any tint and one texture serves all
  // colours.
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, std::get<2>(key).c_str(), SDL_Color{255, 255, 255, 255});
  if (rendered == nullptr) return {};
  Entry entry;
  entry.line.texture = SDL_CreateTextureFromSurface(_renderer, rendered);
  entry.line.width = rendered->w;
  entry.line.height = rendered->h;
  SDL_FreeSurface(rendered);
  if (entry.line.texture == nullptr) return {};
  SDL_SetTextureBlendMode(entry.line.texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(entry.line.texture, SDL_ScaleModeLinear);
  entry.lastUsed = _frame;
  return _entries.emplace(std::move(key), entry).first->second.line;
}

void TextCache::EndFrame() {
  ++_frame;
  if (_frame % 30 != 0) return;
  for (auto it = _entries.begin(); it != _entries.end();) {
    if (_frame - it->second.lastUsed > kKeepFrames) {
      SDL_DestroyTexture(it->second.line.texture);
      it = _entries.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace Platform::Internal
