#pragma once
// Standard Base64 (RFC 4648 alphabet with "+" and "/", "=" padding, no line
// breaks), the text form of every encrypted message.

#include <string>
#include <string_view>

#include "platform/core/result.h"

namespace Platform::Base64 {

std::string Encode(std::string_view bytes);
// The same into `out`, reusing its storage.
void EncodeInto(std::string_view bytes, std::string& out);

// ASCII white space anywhere is ignored (peers may wrap or end the text with a
// line break); anything else outside the alphabet, a length that is not a
// multiple of four once white space is gone, or "=" before the end is refused.
Result<std::string> Decode(std::string_view text);

}  // namespace Platform::Base64
