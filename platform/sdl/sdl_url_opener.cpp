/*
 * Passes an address to SDL and reports its error as a failed Status.
 */
#include "platform/sdl/sdl_url_opener.h"

#include <SDL.h>

#include <string>

namespace Platform {

Status SdlUrlOpener::OpenChecked(std::string_view url) {
  // SDL needs a terminating zero, which a string_view does not promise.
  const std::string text(url);
  if (SDL_OpenURL(text.c_str()) != 0) return Status::Fail(std::string("the system did not open it: ") + SDL_GetError());
  return Status::Ok();
}

}  // namespace Platform
