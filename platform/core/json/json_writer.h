#pragma once
// A streaming JSON text writer: values go out in the order they are written,
// so records keep their declared key order. Commas are placed by the writer;
// the caller only balances Begin/End.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace Platform::Json {

class Writer {
 public:
  Writer() = default;
  // Writes into `buffer`, emptied first: a caller that hands the text back
  // each time (Take) keeps its storage, so a steady writer allocates nothing.
  explicit Writer(std::string buffer) : _out(std::move(buffer)) { _out.clear(); }

  void Null();
  void Bool(bool value);
  void Int(std::int64_t value);
  void UInt(std::uint64_t value);
  // Whole numbers keep a decimal point ("4.0") so a reader sees a float;
  // NaN and infinities have no JSON form and are written as null.
  void Double(double value);
  // The shortest text that reads back as the same float ("0.1", not
  // "0.10000000149011612").
  void Float(float value);
  // Ill-formed UTF-8 is repaired (U+FFFD) rather than written as is.
  void String(std::string_view value);
  // Text that is already one valid JSON value; written unchanged.
  void Verbatim(std::string_view json);

  void BeginObject();
  void Key(std::string_view key);
  void EndObject();
  void BeginArray();
  void EndArray();

  const std::string& Text() const { return _out; }
  std::string Take() { return std::move(_out); }

 private:
  void BeforeValue();
  void AfterValue() { _needComma = true; }
  void Quoted(std::string_view text);
  void QuotedValid(std::string_view text);

  std::string _out;
  bool _needComma = false;
  bool _afterKey = false;
};

}  // namespace Platform::Json
