/*
 * Turns JSON text into checked C++ values and keeps the first failure, with its place in the
 * document. ContentReader parses the text and holds the failure; a ContentObject wraps one JSON
 * object, looks up members and passes them to the ContentDecoder for the wanted type. A value that
 * does not fit ends in ContentReader::Fail, which the objects made from that reader share. Objects
 * and values point into the parsed ContentJson, so the document and the reader must outlive them.
 * WarnUnknownFields relies on the lookups made before it, so it belongs after the last read.
 */
#include "platform/ui/content_reader.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "platform/core/log.h"

namespace Platform {

// The article is part of each name because FailWrongType puts it straight into a sentence:
// "expected a list, found a text".
const char* JsonKindName(const ContentJson& value) {
  switch (value.type()) {
    case ContentJson::value_t::object: return "an object";
    case ContentJson::value_t::array: return "a list";
    case ContentJson::value_t::string: return "a text";
    case ContentJson::value_t::boolean: return "true/false";
    case ContentJson::value_t::null: return "null";
    case ContentJson::value_t::number_integer:
    case ContentJson::value_t::number_unsigned:
    case ContentJson::value_t::number_float: return "a number";
    default: return "something else";
  }
}

// Escapes in a single pass, so the "~" of an escape just written is not escaped again: key "a/b~c"
// under "/root" gives "/root/a~1b~0c".
std::string JsonPointerChild(std::string_view pointer, std::string_view key) {
  std::string out(pointer);
  out += '/';
  for (char c : key) {
    if (c == '~') {
      out += "~0";
    } else if (c == '/') {
      out += "~1";
    } else {
      out += c;
    }
  }
  return out;
}

std::string JsonPointerChild(std::string_view pointer, std::size_t index) {
  return std::string(pointer) + "/" + std::to_string(index);
}

bool ContentReader::Parse(std::string_view text, ContentJson& out) {
  // With exceptions off, broken text yields a discarded value instead of a throw, which the next
  // line tests.
  out = ContentJson::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  if (!out.is_discarded()) return true;
  // The non-throwing parse gives no position; a second, throwing parse on the
  // failure path only is the one way to learn where the text broke.
  std::string detail = "not JSON";
  try {
    const ContentJson again = ContentJson::parse(text.begin(), text.end());
  } catch (const ContentJson::parse_error& e) {
    detail = "not JSON (at byte " + std::to_string(e.byte) + ")";
  } catch (const ContentJson::exception&) {
    // Text that parses but holds what the reader cannot keep, such as a
    // number beyond a double's range ("2e602"): as unreadable as broken text.
  }
  Fail("", detail);
  return false;
}

bool ContentReader::ParseFile(ContentJson& out) {
  // Binary mode keeps the bytes as they are on disk, so the byte position in a parse message
  // matches the file.
  std::ifstream in(_file, std::ios::binary);
  if (!in) {
    Fail("", "cannot be read");
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), out);
}

void ContentReader::Fail(std::string_view pointer, std::string_view what) {
  // A later problem is often a consequence of the first, so it must not overwrite the message.
  if (_failed) return;
  _failed = true;
  _message = _file + ": ";
  if (!pointer.empty()) {
    _message += pointer;
    _message += ": ";
  }
  _message += what;
}

// Leaves the failure state alone, so reading goes on after a warning.
void ContentReader::Warn(std::string_view pointer, std::string_view what) const {
  Log::Warning("Content", _file, ": ", pointer, ": ", what);
}

bool ContentDecoder<bool>::Decode(const ContentJson& v, bool& out, std::string& expected) {
  expected = "true or false";
  if (!v.is_boolean()) return false;
  out = v.get<bool>();
  return true;
}

bool ContentDecoder<int>::Decode(const ContentJson& v, int& out, std::string& expected) {
  expected = "a whole number";
  if (v.is_number_integer()) {
    const auto n = v.get<std::int64_t>();
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(n);
    return true;
  }
  if (v.is_number_unsigned()) {
    const auto n = v.get<std::uint64_t>();
    if (n > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
    out = static_cast<int>(n);
    return true;
  }
  if (v.is_number_float()) {
    const double d = v.get<double>();
    // Accepts a whole number written with a fraction part: 3.0 reads as 3, while 2.5 is refused.
    // The range is tested before the cast because converting a double that does not fit an int is
    // undefined.
    if (d != std::floor(d) || std::abs(d) > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(d);
    return true;
  }
  return false;
}

bool ContentDecoder<double>::Decode(const ContentJson& v, double& out, std::string& expected) {
  expected = "a number";
  if (!v.is_number()) return false;
  out = v.get<double>();
  // By now `out` is already overwritten, so a caller must not use it after a false return.
  return std::isfinite(out);
}

// Borrows the double decoder for the type check and the `expected` text, and leaves `out`
// untouched when that fails.
bool ContentDecoder<float>::Decode(const ContentJson& v, float& out, std::string& expected) {
  double d = 0;
  if (!ContentDecoder<double>::Decode(v, d, expected)) return false;
  out = static_cast<float>(d);
  return true;
}

bool ContentDecoder<std::string>::Decode(const ContentJson& v, std::string& out, std::string& expected) {
  expected = "a text";
  if (!v.is_string()) return false;
  out = v.get<std::string>();
  return true;
}

// `value.value` must not be null, since its kind is read for the message.
void FailWrongType(ContentReader& reader, const ContentValue& value, std::string_view expected) {
  reader.Fail(value.pointer,
              std::string("expected ") + std::string(expected) + ", found " + JsonKindName(*value.value));
}

ContentObject::ContentObject(ContentReader& reader, const ContentValue& value)
    : _reader(&reader), _pointer(value.pointer) {
  // On either failure below `_object` stays null, which makes later lookups find nothing instead
  // of crashing.
  if (value.value != nullptr && value.value->is_object()) {
    _object = value.value;
  } else if (value.value != nullptr) {
    FailWrongType(reader, value, "an object");
  } else {
    reader.Fail(_pointer, "missing object");
  }
}

// Finding a key also marks it as read. The mark is the address of the object's own key string, so
// the JSON must not be changed while this object is in use.
const ContentJson* ContentObject::Find(std::string_view key) const {
  if (_object == nullptr) return nullptr;
  const auto it = _object->find(key);
  if (it == _object->end()) return nullptr;
  _read.push_back(&it.key());
  return &*it;
}

// Does not mark the key as read; a field that is only tested here is still reported by
// WarnUnknownFields.
bool ContentObject::Has(std::string_view key) const {
  return _object != nullptr && _object->contains(key);
}

void ContentObject::Fail(std::string_view key, std::string_view what) const {
  _reader->Fail(PointerTo(key), what);
}

void ContentObject::MissingField(std::string_view key) const {
  // The document's root has an empty pointer, shown as "/" so the message still names a place.
  _reader->Fail(_pointer.empty() ? "/" : _pointer, "missing required field \"" + std::string(key) + "\"");
}

void ContentObject::WrongType(std::string_view key, const ContentJson& v, std::string_view expected) const {
  FailWrongType(*_reader, ContentValue{&v, PointerTo(key)}, expected);
}

void ContentObject::UnknownName(std::string_view key, std::string_view name, std::string_view choices) const {
  Fail(key, "unknown value \"" + std::string(name) + "\" (expected one of " + std::string(choices) + ")");
}

std::optional<ContentValue> ContentObject::Member(std::string_view key) const {
  const ContentJson* v = Find(key);
  if (v == nullptr) return std::nullopt;
  return ContentValue{v, PointerTo(key)};
}

std::optional<ContentObject> ContentObject::OptionalObject(std::string_view key) const {
  const auto member = Member(key);
  if (!member) return std::nullopt;
  ContentObject object(*_reader, *member);
  if (!object.Valid()) return std::nullopt;
  return object;
}

std::optional<ContentObject> ContentObject::RequiredObject(std::string_view key) const {
  // Absence is tested first because OptionalObject returns nullopt both for a missing member and
  // for one of the wrong type.
  if (!Has(key)) {
    MissingField(key);
    return std::nullopt;
  }
  return OptionalObject(key);
}

// An empty result can mean an absent, empty or wrongly typed list; the reader's failure state
// tells an error apart. Element 2 of "/root/children" gets the pointer "/root/children/2".
std::vector<ContentValue> ContentObject::List(std::string_view key, bool required) const {
  std::vector<ContentValue> items;
  const auto member = Member(key);
  if (!member) {
    if (required) MissingField(key);
    return items;
  }
  if (!member->value->is_array()) {
    FailWrongType(*_reader, *member, "a list");
    return items;
  }
  items.reserve(member->value->size());
  for (std::size_t i = 0; i < member->value->size(); ++i) {
    items.push_back(ContentValue{&(*member->value)[i], JsonPointerChild(member->pointer, i)});
  }
  return items;
}

// Marks every key as read, so an object whose keys are free names draws no unknown-field warnings.
std::vector<std::pair<std::string, ContentValue>> ContentObject::Members() const {
  std::vector<std::pair<std::string, ContentValue>> members;
  if (_object == nullptr) return members;
  for (auto it = _object->begin(); it != _object->end(); ++it) {
    _read.push_back(&it.key());
    members.emplace_back(it.key(), ContentValue{&it.value(), PointerTo(it.key())});
  }
  return members;
}

void ContentObject::WarnUnknownFields() const {
  // After a failure reads stop early, and fields that were never reached would be reported as
  // unknown.
  if (_object == nullptr || _reader->Failed()) return;
  for (auto it = _object->begin(); it != _object->end(); ++it) {
    // Compares addresses, not text, so only reads made through this ContentObject or the one it
    // was copied from count, not those of another wrapper around the same JSON.
    if (std::find(_read.begin(), _read.end(), &it.key()) == _read.end()) {
      _reader->Warn(_pointer.empty() ? "/" : _pointer, "unknown field \"" + it.key() + "\" ignored");
    }
  }
}

}  // namespace Platform
