#pragma once
// Golden texts are written by hand over several lines for reading; this
// strips the layout (white space outside strings) so they compare with the
// compact text the writer produces.

#include <string>
#include <string_view>

namespace ProtocolTesting {

inline std::string Compact(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  bool inString = false;
  bool escaped = false;
  for (char c : text) {
    if (inString) {
      out += c;
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
    if (c == '"') inString = true;
    out += c;
  }
  return out;
}

}  // namespace ProtocolTesting
