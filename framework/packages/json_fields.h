#pragma once
// Typed reads of one field of a JSON object for the package files' parsers. A
// missing field, a field of another type and a value that is not an object
// all read as false, so each parser words its own error once.

#include <cstdint>
#include <string>

namespace ClientFramework {

// `Json` is nlohmann::json or nlohmann::ordered_json.
template <typename Json>
bool ReadString(const Json& object, const char* key, std::string& out) {
  const auto found = object.find(key);
  if (found == object.end() || !found->is_string()) return false;
  out = found->template get<std::string>();
  return true;
}

template <typename Json>
bool ReadUnsigned(const Json& object, const char* key, std::uint64_t max, std::uint64_t& out) {
  const auto found = object.find(key);
  if (found == object.end() || !found->is_number_unsigned()) return false;
  out = found->template get<std::uint64_t>();
  return out <= max;
}

}  // namespace ClientFramework
