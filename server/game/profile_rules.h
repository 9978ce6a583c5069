#pragma once
// What a profile may hold: the checks of account/edit.

#include <optional>
#include <string>
#include <string_view>

namespace Server {

inline constexpr std::size_t kMostNameCodePoints = 24;
inline constexpr int kAvatarCount = 30;

// The name as it is stored: trimmed of spaces at either end, valid UTF-8 of
// 1 to kMostNameCodePoints code points, none of them a control character
// (C0, DEL, C1). Nothing for any other text.
std::optional<std::string> CleanProfileName(std::string_view name);

// A built-in avatar ("1" to "30", as written, no leading zero) or a picture
// address of this server: `publicBase` + "pictures/" + 32 lower-case hex
// digits + ".png".
bool IsProfileAvatar(std::string_view avatar, std::string_view publicBase);

}  // namespace Server
