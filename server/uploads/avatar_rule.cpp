/*
 * Decides if an avatar text may be set: empty or built-in passes at once, and the rest must be an
 * address the picture store can bind.
 */
#include "server/uploads/avatar_rule.h"

namespace Server {

namespace {

bool IsBuiltIn(std::string_view avatar) {
  // The leading zero is refused, so "07" is no second spelling of "7".
  if (avatar.empty() || avatar.size() > 2 || avatar.front() == '0') return false;
  int number = 0;
  for (char c : avatar) {
    if (c < '0' || c > '9') return false;
    number = number * 10 + (c - '0');
  }
  return number >= 1 && number <= kBuiltInAvatars;
}

}  // namespace

Platform::Result<bool> AcceptAvatar(std::string_view avatar, PictureStore* pictures, std::int64_t nowMs) {
  if (avatar.empty() || IsBuiltIn(avatar)) return true;
  if (pictures == nullptr) return false;
  return pictures->Bind(avatar, nowMs);
}

}  // namespace Server
