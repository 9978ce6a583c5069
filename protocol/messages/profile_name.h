#pragma once
// The rule for a profile name, shared by account/edit on the server and the
// name editor on the client (whose Apply stays grey for a name the server
// would refuse).

#include <optional>
#include <string>
#include <string_view>

namespace GameMessage {

inline constexpr std::size_t kMostNameCodePoints = 24;

// The name as it is stored: trimmed of spaces at either end, valid UTF-8 of
// 1 to kMostNameCodePoints code points, none of them a control character
// (C0, DEL, C1). Nothing for any other text.
std::optional<std::string> CleanProfileName(std::string_view name);

}  // namespace GameMessage
