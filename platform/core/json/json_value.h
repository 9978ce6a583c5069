#pragma once
// Parsed JSON for the record reader. A Document owns one parsed text as a
// flat list of nodes; a Value is a read-only view into it, valid while the
// Document lives. The parser stays inside platform: callers see only these
// two types.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/result.h"

namespace Platform::Json {

enum class Kind { Null, Bool, Integer, Float, String, Array, Object };

// The parsed form; only the parser knows its layout.
struct DocumentTree;

class Value {
 public:
  // An empty view (past the last element, a key that is not there).
  Value() = default;
  explicit operator bool() const { return _tree != nullptr && _index < _limit; }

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

  // Children of an array or an object, in order:
  //   for (Value item = list.First(); item; item = item.Next()) ...
  std::size_t Size() const;
  Value First() const;
  Value Next() const;
  // The key of an object's member.
  std::string_view Key() const;
  // The member with this key (the last one when a key repeats), or an empty view.
  Value Find(std::string_view key) const;

  // This value as compact JSON text, keys in the order they came.
  std::string Text() const;

 private:
  friend class Document;
  Value(const DocumentTree* tree, std::uint32_t index, std::uint32_t limit)
      : _tree(tree), _index(index), _limit(limit) {}

  const DocumentTree* _tree = nullptr;
  std::uint32_t _index = 0;
  std::uint32_t _limit = 0;  // one past the last sibling's subtree
};

class Document {
 public:
  // Deeper nesting is refused: nothing the server sends comes close, and it
  // keeps hostile input from exhausting the stack of anything that recurses.
  static constexpr std::size_t kMaxDepth = 256;

  // Malformed text, invalid UTF-8, a NUL byte or too deep nesting give an
  // error that says what and where; never an exception.
  static Result<Document> Parse(std::string_view text);

  Document(Document&&) noexcept;
  Document& operator=(Document&&) noexcept;
  ~Document();

  Value Root() const;

 private:
  explicit Document(std::unique_ptr<DocumentTree> tree);
  std::unique_ptr<DocumentTree> _tree;
};

// True when `text` is exactly one valid JSON value.
bool IsValidText(std::string_view text);

}  // namespace Platform::Json
