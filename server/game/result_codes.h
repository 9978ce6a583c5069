#pragma once
// The result codes this server answers with. The system's own codes keep
// their meaning; 4000 and 4003 are this server's refusals, each sent with a
// plain English message.

#include <cstdint>

namespace Server::ResultCode {

inline constexpr std::int32_t Success = 0;
inline constexpr std::int32_t BadRequest = 4000;   // malformed or out of range
inline constexpr std::int32_t RuleRefused = 4003;  // a rule says no (balance, lock, limit)
inline constexpr std::int32_t TokenExpired = 5001;
inline constexpr std::int32_t UserBlocked = 5012;
inline constexpr std::int32_t WrongPassword = 5016;  // also for an unknown e-mail
inline constexpr std::int32_t RegionBlocked = 5023;

}  // namespace Server::ResultCode
