#pragma once
// The built-in player pictures: avatars 0-30 ("avator_0_<n>", 0 the neutral
// picture shown while nothing else is known, 24 the fox the first-time page
// offers) and the avatar frames 1-18 ("frame_1_<n>"), one ring each.

#include <vector>

#include "content/generators/art/sprite_sheet.h"

namespace ArtGen {

inline constexpr int kAvatarCount = 31;  // 0 ... 30
inline constexpr int kFoxAvatar = 24;
inline constexpr int kFrameCount = 18;   // 1 ... 18
inline constexpr int kAvatarSize = 128;
inline constexpr int kFrameSize = 160;   // the ring lies around a 128 px avatar

std::vector<NamedSprite> DrawAvatars();
std::vector<NamedSprite> DrawFrames();

}  // namespace ArtGen
