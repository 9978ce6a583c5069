#pragma once
// Open TTF fonts by face and pixel size, kept for the life of the process so
// text drawn every frame never reopens a file. Main thread only.

#include <SDL_ttf.h>

#include <string>
#include <string_view>

namespace Platform::Internal {

// Initialises SDL_ttf on first use. Returns null (and logs once per face)
// when the face's file is missing or unreadable.
TTF_Font* OpenFont(std::string_view face, int pixelSize);

}  // namespace Platform::Internal
