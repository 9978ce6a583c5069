#pragma once
// UTF-8 checks shared by the JSON writer and the message cipher: text that
// leaves or enters the process is either valid UTF-8 or is refused/repaired,
// never passed on as arbitrary bytes.

#include <string>
#include <string_view>

namespace Platform::Utf8 {

// True when `text` is well-formed UTF-8 (no overlong forms, no surrogates,
// nothing above U+10FFFF).
bool IsValid(std::string_view text);

// A copy of `text` with every ill-formed sequence replaced by U+FFFD.
std::string Repaired(std::string_view text);

}  // namespace Platform::Utf8
