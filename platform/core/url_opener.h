#pragma once
// Opens an address in the system's browser or mail program. Only http,
// https and mailto addresses are opened, and callers hand over addresses
// built from the settings, never from a server's answer or a player's text.
// The desktop's opener is SDL's (platform/sdl); tests install a recording
// one. Until one is installed nothing opens and the refusal is logged.

#include <memory>
#include <string_view>

#include "platform/core/result.h"

namespace Platform {

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;

  // Checks the scheme, then hands the address to the backend.
  Status Open(std::string_view url);

  // Whether `url` starts with "http://", "https://" or "mailto:" (any letter
  // case) and holds no control characters or spaces.
  static bool IsOpenable(std::string_view url);

  static UrlOpener& Current();
  // Null restores the one that opens nothing.
  static void Install(std::shared_ptr<UrlOpener> opener);

 protected:
  virtual Status OpenChecked(std::string_view url) = 0;
};

}  // namespace Platform
