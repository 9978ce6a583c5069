#pragma once
// The server result codes the client names; the `code` of every envelope.

#include <cstdint>

namespace GameMessage {

enum class EMessageErrorCode : std::int32_t {
  Success = 0,
  EmailNotRegister = 400,  // the client forgets the stored e-mail and password
  TokenExpires = 5001,
  UserBlocked = 5012,
  SignInPasswordError = 5016,
  AreaNotSupport = 5023,
  Temple_rewardHasClaimed = 6004,
};

constexpr std::int32_t CodeOf(EMessageErrorCode code) { return static_cast<std::int32_t>(code); }

}  // namespace GameMessage
