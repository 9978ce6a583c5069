#include "platform/core/json/json_value.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "platform/core/json/json_writer.h"

namespace Platform::Json {

// Nodes in document order; a container's children follow it, and `end` is
// the index one past its subtree, so a sibling is found without a pointer.
struct DocumentTree {
  struct Node {
    Kind kind = Kind::Null;
    bool isUnsigned = false;
    std::uint32_t end = 0;
    std::uint32_t count = 0;
    std::uint32_t keyOffset = 0;
    std::uint32_t keyLength = 0;
    union {
      bool boolean;
      std::int64_t integer;
      std::uint64_t unsignedInteger;
      double floating;
      struct {
        std::uint32_t offset;
        std::uint32_t length;
      } text;
    };
    Node() : integer(0) {}
  };

  std::vector<Node> nodes;
  // Every key and text of the document, end to end.
  std::string texts;

  std::string_view TextAt(std::uint32_t offset, std::uint32_t length) const {
    return std::string_view(texts).substr(offset, length);
  }
};

namespace {

using Tree = DocumentTree;
using Node = Tree::Node;
using nlohmann::json;

// Builds the flat tree from the parser's events.
class TreeBuilder {
 public:
  using number_integer_t = json::number_integer_t;
  using number_unsigned_t = json::number_unsigned_t;
  using number_float_t = json::number_float_t;
  using string_t = json::string_t;
  using binary_t = json::binary_t;

  explicit TreeBuilder(Tree& tree) : _tree(tree) {}

  bool null() { return Add(Node()); }
  bool boolean(bool value) {
    Node node;
    node.kind = Kind::Bool;
    node.boolean = value;
    return Add(node);
  }
  bool number_integer(number_integer_t value) {
    Node node;
    node.kind = Kind::Integer;
    node.integer = value;
    return Add(node);
  }
  bool number_unsigned(number_unsigned_t value) {
    Node node;
    node.kind = Kind::Integer;
    node.isUnsigned = true;
    node.unsignedInteger = value;
    return Add(node);
  }
  bool number_float(number_float_t value, const string_t&) {
    Node node;
    node.kind = Kind::Float;
    node.floating = value;
    return Add(node);
  }
  bool string(string_t& value) {
    Node node;
    node.kind = Kind::String;
    node.text = {Store(value), static_cast<std::uint32_t>(value.size())};
    return Add(node);
  }
  bool binary(binary_t&) { return false; }
  bool key(string_t& value) {
    _keyOffset = Store(value);
    _keyLength = static_cast<std::uint32_t>(value.size());
    return true;
  }
  bool start_object(std::size_t) { return Open(Kind::Object); }
  bool end_object() { return Close(); }
  bool start_array(std::size_t) { return Open(Kind::Array); }
  bool end_array() { return Close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
    if (_error.empty()) _error = std::string("malformed JSON: ") + error.what();
    return false;
  }

  const std::string& error() const { return _error; }

 private:
  std::uint32_t Store(const std::string& text) {
    const auto offset = static_cast<std::uint32_t>(_tree.texts.size());
    _tree.texts += text;
    return offset;
  }

  bool Add(Node node) {
    if (!_open.empty()) {
      Node& parent = _tree.nodes[_open.back()];
      ++parent.count;
      if (parent.kind == Kind::Object) {
        node.keyOffset = _keyOffset;
        node.keyLength = _keyLength;
      }
    }
    node.end = static_cast<std::uint32_t>(_tree.nodes.size() + 1);
    _tree.nodes.push_back(node);
    return true;
  }

  bool Open(Kind kind) {
    if (_open.size() >= Document::kMaxDepth) {
      _error = "JSON nested deeper than " + std::to_string(Document::kMaxDepth) + " levels";
      return false;
    }
    Node node;
    node.kind = kind;
    Add(node);
    _open.push_back(static_cast<std::uint32_t>(_tree.nodes.size() - 1));
    return true;
  }

  bool Close() {
    _tree.nodes[_open.back()].end = static_cast<std::uint32_t>(_tree.nodes.size());
    _open.pop_back();
    return true;
  }

  Tree& _tree;
  std::vector<std::uint32_t> _open;
  std::uint32_t _keyOffset = 0;
  std::uint32_t _keyLength = 0;
  std::string _error;
};

template <typename Integer>
bool WholeFloatInRange(double value, Integer& out) {
  // The bounds are exact powers of two, so comparing doubles is exact.
  using Limits = std::numeric_limits<Integer>;
  const double high = std::ldexp(1.0, Limits::digits);
  const double low = Limits::is_signed ? -high : 0.0;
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
      return writer.String(tree.TextAt(node.text.offset, node.text.length));
    case Kind::Array:
    case Kind::Object: {
      const bool object = node.kind == Kind::Object;
      object ? writer.BeginObject() : writer.BeginArray();
      for (std::uint32_t child = index + 1; child < node.end; child = tree.nodes[child].end) {
        if (object) writer.Key(tree.TextAt(tree.nodes[child].keyOffset, tree.nodes[child].keyLength));
        WriteNode(tree, child, writer);
      }
      object ? writer.EndObject() : writer.EndArray();
    }
  }
}

// The parser takes a NUL byte for the end of the text and would accept
// "[1]\0anything"; JSON has no place for a raw NUL anywhere.
bool HasNul(std::string_view text) { return std::memchr(text.data(), '\0', text.size()) != nullptr; }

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
  if (node.isUnsigned && node.unsignedInteger > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
    return false;
  }
  out = node.integer;
  return true;
}

bool Value::GetUInt64(std::uint64_t& out) const {
  const Node& node = _tree->nodes[_index];
  if (node.kind == Kind::Float) return WholeFloatInRange(node.floating, out);
  if (node.kind != Kind::Integer || (!node.isUnsigned && node.integer < 0)) return false;
  out = node.unsignedInteger;
  return true;
}

bool Value::GetDouble(double& out) const {
  const Node& node = _tree->nodes[_index];
  if (node.kind == Kind::Float) {
    out = node.floating;
  } else if (node.kind == Kind::Integer) {
    out = node.isUnsigned ? static_cast<double>(node.unsignedInteger) : static_cast<double>(node.integer);
  } else {
    return false;
  }
  return true;
}

bool Value::GetString(std::string& out) const {
  const Node& node = _tree->nodes[_index];
  if (node.kind != Kind::String) return false;
  out = _tree->TextAt(node.text.offset, node.text.length);
  return true;
}

std::size_t Value::Size() const { return _tree->nodes[_index].count; }

Value Value::First() const {
  const Node& node = _tree->nodes[_index];
  if (node.kind != Kind::Array && node.kind != Kind::Object) return {};
  return Value(_tree, _index + 1, node.end);
}

Value Value::Next() const { return Value(_tree, _tree->nodes[_index].end, _limit); }

std::string_view Value::Key() const {
  const Node& node = _tree->nodes[_index];
  return _tree->TextAt(node.keyOffset, node.keyLength);
}

Value Value::Find(std::string_view key) const {
  if (kind() != Kind::Object) return {};
  // Records have a few dozen keys at most, so a linear search costs less
  // than an index would. The last of repeated keys wins, as in most readers.
  Value found;
  for (Value member = First(); member; member = member.Next()) {
    if (member.Key() == key) found = member;
  }
  return found;
}

std::string Value::Text() const {
  Writer writer;
  WriteNode(*_tree, _index, writer);
  return writer.Take();
}

Document::Document(std::unique_ptr<DocumentTree> tree) : _tree(std::move(tree)) {}
Document::Document(Document&&) noexcept = default;
Document& Document::operator=(Document&&) noexcept = default;
Document::~Document() = default;

Value Document::Root() const { return Value(_tree.get(), 0, static_cast<std::uint32_t>(_tree->nodes.size())); }

Result<Document> Document::Parse(std::string_view text) {
  if (HasNul(text)) return Result<Document>::Fail("malformed JSON: a NUL byte");
  // Offsets into the tree are 32-bit.
  if (text.size() >= std::numeric_limits<std::uint32_t>::max() / 2)
    return Result<Document>::Fail("JSON text too large");
  auto tree = std::make_unique<DocumentTree>();
  tree->nodes.reserve(text.size() / 8 + 1);
  tree->texts.reserve(text.size() / 2);
  TreeBuilder builder(*tree);
  bool parsed = false;
  try {
    parsed = json::sax_parse(text.data(), text.data() + text.size(), &builder);
  } catch (const json::exception& error) {
    return Result<Document>::Fail(std::string("malformed JSON: ") + error.what());
  }
  if (!parsed || tree->nodes.empty()) {
    return Result<Document>::Fail(builder.error().empty() ? "malformed JSON" : builder.error());
  }
  return Document(std::move(tree));
}

bool IsValidText(std::string_view text) { return Document::Parse(text).ok(); }

}  // namespace Platform::Json
