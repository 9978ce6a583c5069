#include "platform/core/json/json_value.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "platform/core/json/json_tree.h"
#include "platform/core/json/json_writer.h"

namespace Platform::Json {

namespace {

using Tree = DocumentTree;
using Node = Tree::Node;

template <typename Integer>
bool WholeFloatInRange(double value, Integer& out) {
  // The bounds are exact powers of two, so comparing doubles is exact.
  using Limits = std::numeric_limits<Integer>;
  // 2^63 for int64 and 2^64 for uint64, one past the largest value. A test against max() would
  // round it up to that same power and let 2^63 through to an undefined cast.
  const double high = std::ldexp(1.0, Limits::digits);
  const double low = Limits::is_signed ? -high : 0.0;
  // 4.0 passes and 4.5 fails the trunc test; `high` itself is refused, while `low` is a real value
  // of the type.
  if (!std::isfinite(value) || std::trunc(value) != value || value < low || value >= high) return false;
  out = static_cast<Integer>(value);
  return true;
}

void WriteNode(const Tree& tree, std::uint32_t index, Writer& writer) {
  const Node& node = tree.nodes[index];
  switch (node.kind) {
    case Kind::Null:
      return writer.Null();
    case Kind::Bool:
      return writer.Bool(node.boolean);
    case Kind::Integer:
      return node.isUnsigned ? writer.UInt(node.unsignedInteger) : writer.Int(node.integer);
    case Kind::Float:
      return writer.Double(node.floating);
    case Kind::String:
      return writer.String(tree.TextAt(node.text));
    case Kind::Array:
    case Kind::Object: {
      if (node.compact) return writer.Verbatim(tree.TextAt(node.text));
      const bool object = node.kind == Kind::Object;
      object ? writer.BeginObject() : writer.BeginArray();
      // In [[1,2],3] the nodes are 0 to 4: the inner list at 1 ends at 4, so the walk goes from 1
      // to 4 and stops at 5.
      for (std::uint32_t child = index + 1; child < node.end; child = tree.nodes[child].end) {
        if (object) writer.Key(tree.TextAt(tree.nodes[child].key));
        WriteNode(tree, child, writer);
      }
      object ? writer.EndObject() : writer.EndArray();
    }
  }
}

// JSON has no place for a raw NUL anywhere; a text that carries one (often
// a C string cut short, or "[1]\0anything") gets its own message. An empty
// view may have no data pointer at all, which memchr must not see.
bool HasNul(std::string_view text) { return !text.empty() && std::memchr(text.data(), '\0', text.size()) != nullptr; }

}  // namespace

Kind Value::kind() const { return _tree->nodes[_index].kind; }

bool Value::GetBool(bool& out) const {
  const Node& node = _tree->nodes[_index];
  if (node.kind != Kind::Bool) return false;
  out = node.boolean;
  return true;
}

bool Value::GetInt64(std::int64_t& out) const {
  const Node& node = _tree->nodes[_index];
  if (node.kind == Kind::Float) return WholeFloatInRange(node.floating, out);
  if (node.kind != Kind::Integer) return false;
  // 9223372036854775808 is a valid integer but has no int64 form; without this test it would come
  // out negative.
  if (node.isUnsigned && node.unsignedInteger > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
    return false;
  }
  out = node.integer;
  return true;
}

bool Value::GetUInt64(std::uint64_t& out) const {
  const Node& node = _tree->nodes[_index];
  if (node.kind == Kind::Float) return WholeFloatInRange(node.floating, out);
  // A signed node passes from 0 up; -1 would otherwise be read as 18446744073709551615.
  if (node.kind != Kind::Integer || (!node.isUnsigned && node.integer < 0)) return false;
  out = node.unsignedInteger;
  return true;
}

bool Value::GetDouble(double& out) const {
  const Node& node = _tree->nodes[_index];
  if (node.kind == Kind::Float) {
    out = node.floating;
  } else if (node.kind == Kind::Integer) {
    // Beyond 2^53 a double cannot hold every integer: 9007199254740993 reads as 9007199254740992.
    out = node.isUnsigned ? static_cast<double>(node.unsignedInteger) : static_cast<double>(node.integer);
  } else {
    return false;
  }
  return true;
}

bool Value::GetString(std::string& out) const {
  const Node& node = _tree->nodes[_index];
  if (node.kind != Kind::String) return false;
  out = _tree->TextAt(node.text);
  return true;
}

// The list reader sizes its vector by this before walking First and Next, so the count must match
// the number of direct children.
std::size_t Value::Size() const { return _tree->nodes[_index].count; }

Value Value::First() const {
  const Node& node = _tree->nodes[_index];
  if (node.kind != Kind::Array && node.kind != Kind::Object) return {};
  // An empty container ends at `_index + 1`, so the view starts at its own limit and tests false.
  return Value(_tree, _index + 1, node.end);
}

Value Value::Next() const { return Value(_tree, _tree->nodes[_index].end, _limit); }

std::string_view Value::Key() const { return _tree->TextAt(_tree->nodes[_index].key); }

Value Value::Find(std::string_view key) const {
  const Node& object = _tree->nodes[_index];
  if (object.kind != Kind::Object) return {};
  // Records have a few dozen keys at most, so a linear search costs less
  // than an index would; it walks the nodes directly, as every record field
  // read goes through here. The last of repeated keys wins, as in most
  // readers.
  const Node* nodes = _tree->nodes.data();
  std::uint32_t found = object.end;
  for (std::uint32_t member = _index + 1; member < object.end; member = nodes[member].end) {
    // Going on after a match is what makes {"a":1,"a":2} give 2.
    if (_tree->TextAt(nodes[member].key) == key) found = member;
  }
  return found == object.end ? Value() : Value(_tree, found, object.end);
}

std::string Value::Text() const {
  Writer writer;
  WriteNode(*_tree, _index, writer);
  return writer.Take();
}

Document::Document(std::unique_ptr<DocumentTree> tree) : _tree(std::move(tree)) {}
// Moving hands over the pointer and not the tree, so views taken earlier still point at the same
// nodes.
Document::Document(Document&&) noexcept = default;
Document& Document::operator=(Document&&) noexcept = default;
Document::~Document() = default;

Value Document::Root() const { return Value(_tree.get(), 0, static_cast<std::uint32_t>(_tree->nodes.size())); }

// The size limit is half the 32-bit range to leave room for the unescaped copies that follow the
// source in `texts`; they are never longer than what they came from.
Result<Document> Document::Parse(std::string_view text) {
  if (HasNul(text)) return Result<Document>::Fail("malformed JSON: a NUL byte");
  // Offsets into the tree are 32-bit.
  if (text.size() >= std::numeric_limits<std::uint32_t>::max() / 2)
    return Result<Document>::Fail("JSON text too large");
  auto tree = std::make_unique<DocumentTree>();
  std::string error;
  if (!ParseTree(text, *tree, error)) return Result<Document>::Fail(std::move(error));
  return Document(std::move(tree));
}

bool IsValidText(std::string_view text) { return Document::Parse(text).ok(); }

}  // namespace Platform::Json
