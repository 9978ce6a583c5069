/*
 * Builds JSON text in one string as calls come in, with two flags in place of a nesting stack.
 * `_needComma` says that a value has just ended, and `_afterKey` that a key is waiting for its
 * value. Opening a container clears the comma flag; closing it sets the flag again, since a
 * container is itself a value in its parent. A Key must be followed by exactly one value.
 */
#include "platform/core/json/json_writer.h"

#include <charconv>
#include <cmath>

#include "platform/core/utf8.h"

namespace Platform::Json {
namespace {

template <typename Number>
void AppendNumber(std::string& out, Number value) {
  char buffer[64];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, error == std::errc() ? end : buffer);
}

// Shortest round-trip text of a finite float, with ".0" added to whole numbers.
template <typename Floating>
void AppendFloating(std::string& out, Floating value) {
  const std::size_t start = out.size();
  AppendNumber(out, value);
  // Turns "4" into "4.0" but leaves "1e+20" alone. The search begins at `start`, since a dot
  // earlier in the text would hide a missing one.
  if (out.find_first_of(".e", start) == std::string::npos) out += ".0";
}

}  // namespace

void Writer::BeforeValue() {
  // Tested first because `_needComma` may still be set from the member before; otherwise a second
  // member would come out as "b":,2.
  if (_afterKey) {
    _afterKey = false;
  } else if (_needComma) {
    _out += ',';
  }
}

void Writer::Null() {
  BeforeValue();
  _out += "null";
  AfterValue();
}

void Writer::Bool(bool value) {
  BeforeValue();
  _out += value ? "true" : "false";
  AfterValue();
}

void Writer::Int(std::int64_t value) {
  BeforeValue();
  AppendNumber(_out, value);
  AfterValue();
}

void Writer::UInt(std::uint64_t value) {
  BeforeValue();
  AppendNumber(_out, value);
  AfterValue();
}

void Writer::Double(double value) {
  // Null places its own comma, so this comes before BeforeValue.
  if (!std::isfinite(value)) return Null();
  BeforeValue();
  AppendFloating(_out, value);
  AfterValue();
}

void Writer::Float(float value) {
  if (!std::isfinite(value)) return Null();
  BeforeValue();
  AppendFloating(_out, value);
  AfterValue();
}

void Writer::String(std::string_view value) {
  BeforeValue();
  Quoted(value);
  AfterValue();
}

void Writer::Verbatim(std::string_view json) {
  BeforeValue();
  _out += json;
  AfterValue();
}

void Writer::BeginObject() {
  BeforeValue();
  _out += '{';
  _needComma = false;
}

void Writer::Key(std::string_view key) {
  if (_needComma) _out += ',';
  Quoted(key);
  _out += ':';
  _afterKey = true;
}

void Writer::EndObject() {
  _out += '}';
  // After an empty object the flag is still clear; [{},1] gets its comma from this.
  AfterValue();
}

void Writer::BeginArray() {
  BeforeValue();
  _out += '[';
  _needComma = false;
}

void Writer::EndArray() {
  _out += ']';
  AfterValue();
}

void Writer::Quoted(std::string_view text) {
  if (!Utf8::IsValid(text)) {
    const std::string repaired = Utf8::Repaired(text);
    return QuotedValid(repaired);
  }
  QuotedValid(text);
}

void Writer::QuotedValid(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  _out += '"';
  for (char c : text) {
    switch (c) {
      case '"':
        _out += "\\\"";
        break;
      case '\\':
        _out += "\\\\";
        break;
      case '\b':
        _out += "\\b";
        break;
      case '\f':
        _out += "\\f";
        break;
      case '\n':
        _out += "\\n";
        break;
      case '\r':
        _out += "\\r";
        break;
      case '\t':
        _out += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          _out += "\\u00";
          _out += kHex[(c >> 4) & 0xF];
          _out += kHex[c & 0xF];
        } else {
          _out += c;
        }
    }
  }
  _out += '"';
}

}  // namespace Platform::Json
