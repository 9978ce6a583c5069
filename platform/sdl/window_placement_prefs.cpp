/*
 * Stores a window's placement as five integer preferences, each named by the caller's prefix plus
 * a fixed word, so the prefix "Main" gives "MainX". Loading finds a placement only under the
 * prefix it was saved with.
 */
#include "platform/sdl/window_placement_prefs.h"

#include <string>

#include "platform/core/player_prefs.h"

namespace Platform {

namespace {
std::string Key(std::string_view prefix, std::string_view what) { return std::string(prefix) + std::string(what); }
}  // namespace

// All five keys must exist; if one is missing the result is nullopt, so a partly saved placement
// is not filled up with default numbers.
std::optional<WindowPlacement> LoadWindowPlacement(std::string_view prefix) {
  for (const char* what : {"X", "Y", "Width", "Height", "Fullscreen"})
    if (!PlayerPrefs::HasKey(Key(prefix, what))) return std::nullopt;
  WindowPlacement placement;
  placement.x = PlayerPrefs::GetInt(Key(prefix, "X"));
  placement.y = PlayerPrefs::GetInt(Key(prefix, "Y"));
  placement.width = PlayerPrefs::GetInt(Key(prefix, "Width"));
  placement.height = PlayerPrefs::GetInt(Key(prefix, "Height"));
  placement.fullscreen = PlayerPrefs::GetInt(Key(prefix, "Fullscreen")) != 0;
  return placement;
}

void SaveWindowPlacement(std::string_view prefix, const WindowPlacement& placement) {
  PlayerPrefs::SetInt(Key(prefix, "X"), placement.x);
  PlayerPrefs::SetInt(Key(prefix, "Y"), placement.y);
  PlayerPrefs::SetInt(Key(prefix, "Width"), placement.width);
  PlayerPrefs::SetInt(Key(prefix, "Height"), placement.height);
  PlayerPrefs::SetInt(Key(prefix, "Fullscreen"), placement.fullscreen ? 1 : 0);
}

}  // namespace Platform
