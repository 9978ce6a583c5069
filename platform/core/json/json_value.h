#pragma once
// Parsed JSON for the record reader. A Document owns one parsed text; a Value
// is a read-only view into it, valid while the Document lives. The parser
// stays inside platform: callers see only these two types.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/result.h"

namespace Platform::Json {

enum class Kind { Null, Bool, Integer, Float, String, Array, Object };

class Value {
 public:
  Kind kind() const;
  bool IsNull() const { return kind() == Kind::Null; }

  // Each getter returns false (and leaves `out` alone) when the value does
  // not have that form. Integers also read from a float with a whole value
  // in range ("4.0"), as peers that write every number as a float expect.
  bool GetBool(bool& out) const;
  bool GetInt64(std::int64_t& out) const;
  bool GetUInt64(std::uint64_t& out) const;
  bool GetDouble(double& out) const;
  bool GetString(std::string& out) const;

  // Elements of an array, members of an object (0 for anything else).
  std::size_t Size() const;
  Value At(std::size_t index) const;
  std::optional<Value> Find(std::string_view key) const;
  void ForEachMember(const std::function<void(std::string_view key, Value value)>& visit) const;

  // This value as compact JSON text, keys in the order they came.
  std::string Text() const;

 private:
  friend class Document;
  explicit Value(const void* node) : _node(node) {}
  const void* _node;
};

class Document {
 public:
  // Nesting deeper than this is refused before parsing: nothing the server
  // sends comes close, and it keeps hostile input from exhausting the stack.
  static constexpr std::size_t kMaxDepth = 256;

  // Malformed text, invalid UTF-8 or too deep nesting give an error that says
  // where; never an exception.
  static Result<Document> Parse(std::string_view text);

  Document(Document&&) noexcept;
  Document& operator=(Document&&) noexcept;
  ~Document();

  Value Root() const;

 private:
  struct Tree;
  explicit Document(std::unique_ptr<Tree> tree);
  std::unique_ptr<Tree> _tree;
};

// True when `text` is exactly one valid JSON value.
bool IsValidText(std::string_view text);

}  // namespace Platform::Json
