#pragma once
// Which avatars a profile edit may set: the empty text (keep the current
// one), a built-in avatar "1" to "30", or the address of a picture this
// server issued, which the edit then binds so it is kept.

#include <cstdint>
#include <string_view>

#include "platform/core/result.h"
#include "server/uploads/picture_store.h"

namespace Server {

inline constexpr int kBuiltInAvatars = 30;

// True when the avatar may be set (binding an issued picture); false for
// anything else. `pictures` may be null: then only the built-in ones pass.
Platform::Result<bool> AcceptAvatar(std::string_view avatar, PictureStore* pictures, std::int64_t nowMs);

}  // namespace Server
