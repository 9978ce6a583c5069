#pragma once
// Reading authored JSON files (layouts, sprite indexes, clip sets, language
// tables). A file that does not load names itself, the place inside it as a
// JSON pointer ("/root/children/2/components/0/sprite") and what was wrong.
// Only the first problem is kept: later reads see the failure and stop, so a
// caller checks once at the end and never returns a half-read result.

#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/result.h"

namespace Platform {

// Ordered, so members are seen in file order (messages, and lists authored as objects).
using ContentJson = nlohmann::ordered_json;

// "object", "array", "string", "number", "true/false" or "null": for messages.
const char* JsonKindName(const ContentJson& value);

// A pointer one step further down: escapes "~" and "/" as JSON pointers do.
std::string JsonPointerChild(std::string_view pointer, std::string_view key);
std::string JsonPointerChild(std::string_view pointer, std::size_t index);

class ContentReader {
 public:
  explicit ContentReader(std::string file) : _file(std::move(file)) {}

  const std::string& File() const { return _file; }

  // Parses the whole text; a syntax error is recorded as "not JSON: ...".
  bool Parse(std::string_view text, ContentJson& out);
  // Reads the file from disk and parses it.
  bool ParseFile(ContentJson& out);

  // Records a problem at `pointer`; only the first one is kept.
  void Fail(std::string_view pointer, std::string_view what);
  bool Failed() const { return _failed; }
  // "<file>: <pointer>: <what>" ("<file>: <what>" at the top of the file).
  const std::string& Message() const { return _message; }
  Status ToStatus() const { return _failed ? Status::Fail(_message) : Status::Ok(); }

  // A problem that does not stop loading (an unknown field): logged at once.
  void Warn(std::string_view pointer, std::string_view what) const;

 private:
  std::string _file;
  bool _failed = false;
  std::string _message;
};

// How a value of type T is read from JSON. `expected` names what was wanted
// when the value does not fit ("a number", "a list of 2 numbers").
template <typename T>
struct ContentDecoder;

template <>
struct ContentDecoder<bool> {
  static bool Decode(const ContentJson& v, bool& out, std::string& expected);
};
template <>
struct ContentDecoder<int> {
  static bool Decode(const ContentJson& v, int& out, std::string& expected);
};
template <>
struct ContentDecoder<float> {
  static bool Decode(const ContentJson& v, float& out, std::string& expected);
};
template <>
struct ContentDecoder<double> {
  static bool Decode(const ContentJson& v, double& out, std::string& expected);
};
template <>
struct ContentDecoder<std::string> {
  static bool Decode(const ContentJson& v, std::string& out, std::string& expected);
};

// A fixed-length list of numbers: [x, y], [x, y, w, h], [r, g, b, a].
template <std::size_t N>
struct ContentDecoder<std::array<float, N>> {
  static bool Decode(const ContentJson& v, std::array<float, N>& out, std::string& expected) {
    expected = "a list of " + std::to_string(N) + " numbers";
    if (!v.is_array() || v.size() != N) return false;
    std::array<float, N> values{};
    std::string unused;
    for (std::size_t i = 0; i < N; ++i) {
      if (!ContentDecoder<float>::Decode(v[i], values[i], unused)) return false;
    }
    out = values;
    return true;
  }
};

// One value of a content file with the pointer that leads to it.
struct ContentValue {
  const ContentJson* value = nullptr;
  std::string pointer;
};

// Reads one value (a list element) with its decoder; a misfit is recorded.
void FailWrongType(ContentReader& reader, const ContentValue& value, std::string_view expected);
template <typename T>
bool ReadValue(ContentReader& reader, const ContentValue& value, T& out) {
  if (reader.Failed()) return false;
  std::string expected;
  if (ContentDecoder<T>::Decode(*value.value, out, expected)) return true;
  FailWrongType(reader, value, expected);
  return false;
}

// Names a text field may take, and the value each stands for.
template <typename E, std::size_t N>
using NameTable = std::pair<std::string_view, E>[N];

// A JSON object of a content file. Reads record which keys were used, so
// `WarnUnknownFields` can point at a misspelt field.
class ContentObject {
 public:
  // Fails the reader (and reads as empty) when `value` is not an object.
  ContentObject(ContentReader& reader, const ContentValue& value);

  ContentReader& Reader() const { return *_reader; }
  const std::string& Pointer() const { return _pointer; }
  bool Valid() const { return _object != nullptr && !_reader->Failed(); }
  bool Has(std::string_view key) const;
  std::string PointerTo(std::string_view key) const { return JsonPointerChild(_pointer, key); }
  void Fail(std::string_view key, std::string_view what) const;
  void FailHere(std::string_view what) const { _reader->Fail(_pointer, what); }

  // Absent: `out` unchanged, true. Present but wrong: recorded, false.
  template <typename T>
  bool Optional(std::string_view key, T& out) const {
    const ContentJson* v = Find(key);
    if (v == nullptr) return !_reader->Failed();
    return DecodeInto(key, *v, out);
  }
  // Absent: "missing required field" recorded, false.
  template <typename T>
  bool Required(std::string_view key, T& out) const {
    const ContentJson* v = Find(key);
    if (v == nullptr) {
      MissingField(key);
      return false;
    }
    return DecodeInto(key, *v, out);
  }

  // A text field that must be one of the names in `table`.
  template <typename E, std::size_t N>
  bool OptionalName(std::string_view key, E& out, const NameTable<E, N>& table) const {
    std::string name;
    if (!Has(key)) return !_reader->Failed();
    if (!Optional(key, name)) return false;
    for (const auto& [n, e] : table) {
      if (n == name) {
        out = e;
        return true;
      }
    }
    UnknownName(key, name, NamesOf(table));
    return false;
  }

  // The member as a raw value (for nested objects and arrays).
  std::optional<ContentValue> Member(std::string_view key) const;
  // A nested object; absent gives nullopt, a non-object fails.
  std::optional<ContentObject> OptionalObject(std::string_view key) const;
  std::optional<ContentObject> RequiredObject(std::string_view key) const;
  // The elements of a list; absent gives an empty list (or fails if required).
  std::vector<ContentValue> List(std::string_view key, bool required) const;
  // Every member of a nested object, in file order.
  std::vector<std::pair<std::string, ContentValue>> Members() const;

  void MissingField(std::string_view key) const;
  // Logs a warning for every key no read has asked for.
  void WarnUnknownFields() const;

 private:
  const ContentJson* Find(std::string_view key) const;
  template <typename T>
  bool DecodeInto(std::string_view key, const ContentJson& v, T& out) const {
    if (_reader->Failed()) return false;
    std::string expected;
    if (ContentDecoder<T>::Decode(v, out, expected)) return true;
    WrongType(key, v, expected);
    return false;
  }
  void WrongType(std::string_view key, const ContentJson& v, std::string_view expected) const;
  void UnknownName(std::string_view key, std::string_view name, std::string_view choices) const;
  template <typename E, std::size_t N>
  static std::string NamesOf(const NameTable<E, N>& table) {
    std::string names;
    for (const auto& entry : table) {
      if (!names.empty()) names += ", ";
      names += entry.first;
    }
    return names;
  }

  ContentReader* _reader;
  const ContentJson* _object = nullptr;
  std::string _pointer;
  // The keys read so far, as the object's own key strings: objects are
  // small, and a table's layout reads thousands of them each time it is built.
  mutable std::vector<const std::string*> _read;
};

}  // namespace Platform
