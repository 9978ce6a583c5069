#pragma once
// JSON records: a record declares its fields once and gets both directions
// from that declaration.
//
//   struct MSGUnit {
//     std::string unit;
//     std::int64_t amount = 0;
//     FENNIC_JSON_FIELDS(unit, amount)
//   };
//   std::string text = Json::Write(unit);          // {"unit":"diamond","amount":3}
//   Result<MSGUnit> back = Json::Read<MSGUnit>(text);
//
// A key that is not the member's name (a C++ keyword, say) is declared with
// the long form, which the macro writes for you in the common case:
//
//   template <class Self, class Visit>
//   static void JsonFields(Self& self, Visit& visit) { visit("new", self.isNew); }
//
// Writing: keys in declared order; std::optional empty -> null (use
// std::optional<std::string> for a text that may be unset); empty lists -> [];
// whole-number doubles keep a decimal point (4.0); integers stay integers.
// Reading: unknown keys are skipped, missing keys and null keep the field's
// default (null resets an optional); a value of the wrong type is an error
// naming its path ("items[2].amount: expected an integer").

#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/json/json_fields.h"
#include "platform/core/json/json_value.h"
#include "platform/core/json/json_writer.h"
#include "platform/core/result.h"

namespace Platform::Json {

// Any JSON value kept as its text: read as the compact text of whatever came,
// written back unchanged. Empty text stands for null.
struct Raw {
  std::string text;
  bool operator==(const Raw&) const = default;
};

// Where reading went wrong and why.
struct ReadError {
  std::string path;
  std::string message;

  void PrependKey(std::string_view key);
  void PrependIndex(std::size_t index);
  std::string Text() const { return path.empty() ? message : path + ": " + message; }
};

namespace Detail {
struct FieldProbe {
  template <class Field>
  FieldProbe& operator()(std::string_view, Field&) {
    return *this;
  }
};
}  // namespace Detail

template <class T>
concept Record = requires(T& record, Detail::FieldProbe& probe) {
  T::JsonFields(record, probe);
};

// ---- writing ---------------------------------------------------------------

inline void WriteValue(Writer& writer, bool value) { writer.Bool(value); }
inline void WriteValue(Writer& writer, float value) { writer.Float(value); }
inline void WriteValue(Writer& writer, double value) { writer.Double(value); }
inline void WriteValue(Writer& writer, const std::string& value) { writer.String(value); }
void WriteValue(Writer& writer, const Raw& value);

template <std::integral Integer>
requires(!std::same_as<Integer, bool>) void WriteValue(Writer& writer, Integer value) {
  if constexpr (std::is_signed_v<Integer>) {
    writer.Int(value);
  } else {
    writer.UInt(value);
  }
}

template <class Enum>
requires std::is_enum_v<Enum>
void WriteValue(Writer& writer, Enum value) { WriteValue(writer, static_cast<std::underlying_type_t<Enum>>(value)); }

template <class T>
void WriteValue(Writer& writer, const std::optional<T>& value) {
  if (value) {
    WriteValue(writer, *value);
  } else {
    writer.Null();
  }
}

template <class T>
void WriteValue(Writer& writer, const std::vector<T>& values) {
  writer.BeginArray();
  for (const T& value : values) WriteValue(writer, value);
  writer.EndArray();
}

template <class T>
void WriteValue(Writer& writer, const std::map<std::string, T>& values) {
  writer.BeginObject();
  for (const auto& [key, value] : values) {
    writer.Key(key);
    WriteValue(writer, value);
  }
  writer.EndObject();
}

namespace Detail {
struct FieldWriter {
  Writer& writer;
  template <class Field>
  FieldWriter& operator()(std::string_view key, const Field& field) {
    writer.Key(key);
    WriteValue(writer, field);
    return *this;
  }
};
}  // namespace Detail

template <Record T>
void WriteValue(Writer& writer, const T& record) {
  Detail::FieldWriter fields{writer};
  writer.BeginObject();
  T::JsonFields(record, fields);
  writer.EndObject();
}

// ---- reading ---------------------------------------------------------------
// Each ReadValue returns false and fills `error` when the value does not fit;
// null keeps what `out` holds.

bool ReadValue(Value value, bool& out, ReadError& error);
bool ReadValue(Value value, float& out, ReadError& error);
bool ReadValue(Value value, double& out, ReadError& error);
bool ReadValue(Value value, std::string& out, ReadError& error);
bool ReadValue(Value value, Raw& out, ReadError& error);
bool ReadSignedInteger(Value value, std::int64_t low, std::int64_t high, std::int64_t& out, ReadError& error);
bool ReadUnsignedInteger(Value value, std::uint64_t high, std::uint64_t& out, ReadError& error);
bool ExpectKind(Value value, Kind kind, ReadError& error);

template <std::integral Integer>
requires(!std::same_as<Integer, bool>) bool ReadValue(Value value, Integer& out, ReadError& error) {
  if (value.IsNull()) return true;
  using Limits = std::numeric_limits<Integer>;
  if constexpr (std::is_signed_v<Integer>) {
    std::int64_t wide = 0;
    if (!ReadSignedInteger(value, Limits::min(), Limits::max(), wide, error)) return false;
    out = static_cast<Integer>(wide);
  } else {
    std::uint64_t wide = 0;
    if (!ReadUnsignedInteger(value, Limits::max(), wide, error)) return false;
    out = static_cast<Integer>(wide);
  }
  return true;
}

template <class Enum>
requires std::is_enum_v<Enum>
bool ReadValue(Value value, Enum& out, ReadError& error) {
  auto number = static_cast<std::underlying_type_t<Enum>>(out);
  if (!ReadValue(value, number, error)) return false;
  out = static_cast<Enum>(number);
  return true;
}

template <class T>
bool ReadValue(Value value, std::optional<T>& out, ReadError& error) {
  if (value.IsNull()) {
    out.reset();
    return true;
  }
  T read{};
  if (!ReadValue(value, read, error)) return false;
  out = std::move(read);
  return true;
}

template <class T>
bool ReadValue(Value value, std::vector<T>& out, ReadError& error) {
  if (value.IsNull()) return true;
  if (!ExpectKind(value, Kind::Array, error)) return false;
  std::vector<T> read(value.Size());
  std::size_t index = 0;
  for (Value item = value.First(); item; item = item.Next(), ++index) {
    if (!ReadValue(item, read[index], error)) {
      error.PrependIndex(index);
      return false;
    }
  }
  out = std::move(read);
  return true;
}

template <class T>
bool ReadValue(Value value, std::map<std::string, T>& out, ReadError& error) {
  if (value.IsNull()) return true;
  if (!ExpectKind(value, Kind::Object, error)) return false;
  std::map<std::string, T> read;
  for (Value member = value.First(); member; member = member.Next()) {
    if (!ReadValue(member, read[std::string(member.Key())], error)) {
      error.PrependKey(member.Key());
      return false;
    }
  }
  out = std::move(read);
  return true;
}

namespace Detail {
struct FieldReader {
  Value object;
  ReadError& error;
  bool ok = true;
  template <class Field>
  FieldReader& operator()(std::string_view key, Field& field) {
    if (!ok) return *this;
    const Value member = object.Find(key);
    if (member && !ReadValue(member, field, error)) {
      error.PrependKey(key);
      ok = false;
    }
    return *this;
  }
};
}  // namespace Detail

template <Record T>
bool ReadValue(Value value, T& out, ReadError& error) {
  if (value.IsNull()) return true;
  if (!ExpectKind(value, Kind::Object, error)) return false;
  Detail::FieldReader fields{value, error};
  T::JsonFields(out, fields);
  return fields.ok;
}

// ---- whole texts -----------------------------------------------------------

template <class T>
std::string Write(const T& value) {
  Writer writer;
  WriteValue(writer, value);
  return writer.Take();
}

// The same text into `out`, reusing its storage.
template <class T>
void WriteInto(std::string& out, const T& value) {
  Writer writer(std::move(out));
  WriteValue(writer, value);
  out = writer.Take();
}

// Reads a value out of a parsed document (for a part of a larger answer).
template <class T>
Result<T> ReadFrom(Value value) {
  T out{};
  ReadError error;
  if (!ReadValue(value, out, error)) return Result<T>::Fail(error.Text());
  return out;
}

template <class T>
Result<T> Read(std::string_view text) {
  Result<Document> document = Document::Parse(text);
  if (!document) return document.status();
  return ReadFrom<T>(document->Root());
}

// Reads over an existing value: keys the text lacks keep what `out` holds.
// All or nothing: on failure `out` is unchanged.
template <class T>
Status ReadInto(std::string_view text, T& out) {
  Result<Document> document = Document::Parse(text);
  if (!document) return document.status();
  T read = out;
  ReadError error;
  if (!ReadValue(document->Root(), read, error)) return Status::Fail(error.Text());
  out = std::move(read);
  return Status::Ok();
}

}  // namespace Platform::Json
