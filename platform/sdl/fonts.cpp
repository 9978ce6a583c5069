/*
 * Finds font files by face name and turns a line of text into a coverage mask. RasterizeText gets
 * its font from the shared cache, which calls back into FindFontFile here when the face is not
 * open yet. SDL_ttf draws the line in white, and the alpha channel of that picture becomes the
 * mask.
 */
#include "platform/sdl/fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <filesystem>

#include "platform/sdl/internal/font_cache.h"

namespace Platform {

std::vector<std::string> FontSearchFolders() {
  std::vector<std::string> folders;
  if (const char* env = std::getenv("FENNIC_FONT_DIR"); env != nullptr) {
    std::string_view list(env);
    // Empty entries are skipped: "a::b:" yields "a" and "b".
    while (!list.empty()) {
      const auto colon = list.find(':');
      const auto entry = list.substr(0, colon);
      if (!entry.empty()) folders.emplace_back(entry);
      if (colon == std::string_view::npos) break;
      list.remove_prefix(colon + 1);
    }
  }
  folders.emplace_back("/usr/share/fonts/truetype/dejavu");
  return folders;
}

std::optional<std::string> FindFontFile(std::string_view face) {
  for (const auto& folder : FontSearchFolders()) {
    std::filesystem::path candidate = std::filesystem::path(folder) / (std::string(face) + ".ttf");
    // The error_code overload reports an unreadable folder as false instead of throwing, so the
    // search moves on to the next one.
    std::error_code error;
    if (std::filesystem::is_regular_file(candidate, error)) return candidate.string();
  }
  return std::nullopt;
}

Result<CoverageMask> RasterizeText(std::string_view face, int pixelSize, std::string_view utf8) {
  TTF_Font* font = Internal::OpenFont(face, pixelSize);
  if (font == nullptr) return Result<CoverageMask>::Fail("font face " + std::string(face) + " is not available");
  CoverageMask mask;
  mask.ascent = TTF_FontAscent(font);
  // An empty line keeps the font's height and ascent with width 0 and no alpha, so it still takes
  // up a row in a layout.
  if (utf8.empty()) {
    mask.height = TTF_FontHeight(font);
    return mask;
  }
  // SDL_ttf needs a terminated string, which a string_view does not promise.
  const std::string text(utf8);
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (rendered == nullptr) return Result<CoverageMask>::Fail(std::string("cannot draw text: ") + TTF_GetError());
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(rendered);
  if (argb == nullptr) return Result<CoverageMask>::Fail(std::string("cannot convert text: ") + SDL_GetError());
  mask.width = argb->w;
  mask.height = argb->h;
  mask.alpha.resize(static_cast<std::size_t>(mask.width) * mask.height);
  SDL_LockSurface(argb);
  for (int y = 0; y < argb->h; ++y) {
    // Rows are stepped by pitch in bytes, since a surface may pad its rows beyond width * 4.
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                                      static_cast<std::ptrdiff_t>(y) * argb->pitch);
    for (int x = 0; x < argb->w; ++x) {
      // ARGB8888 holds alpha in the top eight bits: 0x80FFFFFF gives 128.
      mask.alpha[static_cast<std::size_t>(y) * mask.width + x] = static_cast<std::uint8_t>(row[x] >> 24);
    }
  }
  SDL_UnlockSurface(argb);
  SDL_FreeSurface(argb);
  return mask;
}

}  // namespace Platform
