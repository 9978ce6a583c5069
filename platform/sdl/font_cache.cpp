/*
 * Looks up an open SDL_ttf font by face and pixel size in one process-wide map, opening the file
 * through FindFontFile on a miss. The map owns the fonts, so a returned pointer is borrowed and
 * must not be closed by the caller. SDL_ttf is started lazily on the first miss, before a file is
 * touched.
 */
#include "platform/sdl/internal/font_cache.h"

#include <map>
#include <memory>
#include <set>
#include <utility>

#include "platform/core/log.h"
#include "platform/sdl/fonts.h"

namespace Platform::Internal {
namespace {

struct FontCloser {
  void operator()(TTF_Font* font) const {
    // Fonts are closed only while SDL_ttf is still up; at process exit the
    // library may already be gone.
    if (TTF_WasInit() != 0) TTF_CloseFont(font);
  }
};

struct FontCache {
  std::map<std::pair<std::string, int>, std::unique_ptr<TTF_Font, FontCloser>, std::less<>> fonts;
  std::set<std::string, std::less<>> reportedMissing;
};

FontCache& Cache() {
  static FontCache cache;
  return cache;
}

}  // namespace

TTF_Font* OpenFont(std::string_view face, int pixelSize) {
  // Clamped before the key is built, so sizes 0 and -3 share the entry for size 1.
  if (pixelSize <= 0) pixelSize = 1;
  FontCache& cache = Cache();
  auto key = std::make_pair(std::string(face), pixelSize);
  if (auto it = cache.fonts.find(key); it != cache.fonts.end()) return it->second.get();
  if (TTF_WasInit() == 0 && TTF_Init() != 0) {
    Log::Error("Fonts", "cannot start SDL_ttf: ", TTF_GetError());
    return nullptr;
  }
  const auto file = FindFontFile(face);
  TTF_Font* font = file ? TTF_OpenFont(file->c_str(), pixelSize) : nullptr;
  if (font == nullptr) {
    // Failures are not stored as fonts, so the next call searches again; the set only keeps the
    // log to one line per face.
    if (cache.reportedMissing.insert(std::string(face)).second) {
      Log::Error("Fonts", "font face ", face, file ? " cannot be opened: " : " not found in the font folders",
                 file ? TTF_GetError() : "");
    }
    return nullptr;
  }
  cache.fonts.emplace(std::move(key), std::unique_ptr<TTF_Font, FontCloser>(font));
  return font;
}

}  // namespace Platform::Internal
