#pragma once
// What a request's caller is told: the resend policy it asked for, and the
// outcome class and result code of its answer.

#include <cstdint>

namespace Protocol {

// What a transport failure (no connection, a timeout, a status that is not
// 2xx, an unusable answer) leads to.
enum class RetryState : std::int32_t {
  Fource = 0,  // send again, with back-off between attempts, until the transport succeeds
  Retry = 1,   // send once more; a second failure is reported
  Break = 2,   // report the failure at once
};

enum class EMessageState : std::int32_t {
  Success = 0,            // the server answered with result code 0
  Success_CodeError = 1,  // the server answered with another result code
  Failed = 2,             // no usable answer
};

// Handed to every request callback. `code` is the server's result code, or
// -1 when no usable answer came.
struct MsgState {
  std::int32_t state = 0;  // an EMessageState value
  std::int32_t code = 0;
  bool operator==(const MsgState&) const = default;
};

inline constexpr std::int32_t kNoAnswerCode = -1;

}  // namespace Protocol
