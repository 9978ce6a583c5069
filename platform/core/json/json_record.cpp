/*
 * Reads and writes the single values that the record templates are built from, and words the
 * errors. A reader asks the value for the form it wants and, if that fails, leaves a message with
 * an empty path. The container and record templates then add keys and indexes while the failure
 * returns outwards, so a path grows from its innermost part.
 */
#include "platform/core/json/json_record.h"

#include <cmath>
#include <limits>

#include "platform/core/log.h"

namespace Platform::Json {
namespace {

bool Fail(ReadError& error, std::string message) {
  error.path.clear();
  error.message = std::move(message);
  return false;
}

// An index attaches without a dot, a key needs one: "amount" becomes "[2].amount" after
// PrependIndex(2), then "items[2].amount" after PrependKey("items").
bool StartsPath(const std::string& path) { return path.empty() || path.front() == '['; }

}  // namespace

void ReadError::PrependKey(std::string_view key) { path = std::string(key) + (StartsPath(path) ? "" : ".") + path; }

void ReadError::PrependIndex(std::size_t index) {
  path = "[" + std::to_string(index) + "]" + (StartsPath(path) ? "" : ".") + path;
}

void WriteValue(Writer& writer, const Raw& value) {
  if (value.text.empty()) return writer.Null();
  // A raw value set by hand could break the whole text; only checked JSON
  // goes out verbatim.
  if (!IsValidText(value.text)) {
    Log::Warning("Json", "a raw value is not valid JSON; written as null");
    return writer.Null();
  }
  writer.Verbatim(value.text);
}

bool ExpectKind(Value value, Kind kind, ReadError& error) {
  if (value.kind() == kind) return true;
  return Fail(error, kind == Kind::Array ? "expected a list" : "expected an object");
}

bool ReadValue(Value value, bool& out, ReadError& error) {
  return value.IsNull() || value.GetBool(out) || Fail(error, "expected true or false");
}

bool ReadValue(Value value, double& out, ReadError& error) {
  return value.IsNull() || value.GetDouble(out) || Fail(error, "expected a number");
}

bool ReadValue(Value value, float& out, ReadError& error) {
  // Starting from `out` makes a null write the old number back.
  double wide = out;
  if (!ReadValue(value, wide, error)) return false;
  // Beyond the range of a float the conversion is undefined.
  if (std::fabs(wide) > std::numeric_limits<float>::max()) return Fail(error, "number out of range");
  out = static_cast<float>(wide);
  return true;
}

bool ReadValue(Value value, std::string& out, ReadError& error) {
  return value.IsNull() || value.GetString(out) || Fail(error, "expected a text");
}

bool ReadValue(Value value, Raw& out, ReadError&) {
  // Null replaces the old text with an empty one, which WriteValue turns back into null.
  out.text = value.IsNull() ? std::string() : value.Text();
  return true;
}

bool ReadSignedInteger(Value value, std::int64_t low, std::int64_t high, std::int64_t& out, ReadError& error) {
  // The integer template deals with null first, so here it is refused. A text gives this message;
  // 4.5, or 300 for an 8-bit field, gives the range message below.
  if (value.kind() != Kind::Integer && value.kind() != Kind::Float) return Fail(error, "expected an integer");
  std::int64_t read = 0;
  if (!value.GetInt64(read) || read < low || read > high) return Fail(error, "expected an integer in range");
  out = read;
  return true;
}

bool ReadUnsignedInteger(Value value, std::uint64_t high, std::uint64_t& out, ReadError& error) {
  if (value.kind() != Kind::Integer && value.kind() != Kind::Float) return Fail(error, "expected an integer");
  std::uint64_t read = 0;
  // No lower bound is needed, as GetUInt64 refuses negatives.
  if (!value.GetUInt64(read) || read > high) return Fail(error, "expected an integer in range");
  out = read;
  return true;
}

}  // namespace Platform::Json
