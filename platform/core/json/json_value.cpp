#include "platform/core/json/json_value.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace Platform::Json {
namespace {

using Node = nlohmann::ordered_json;

const Node& AsNode(const void* node) { return *static_cast<const Node*>(node); }

// What the library would let through or choke on, caught in one cheap pass:
// a NUL byte (the parser takes it for the end of the text and would accept
// "[1]\0anything") and brackets nested deeper than kMaxDepth (writing a value
// back out recurses). Empty when the text may go to the parser.
std::string PreCheck(std::string_view text) {
  std::size_t depth = 0;
  bool inString = false;
  bool escaped = false;
  for (char c : text) {
    if (c == '\0') return "malformed JSON: a NUL byte";
    if (inString) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > Document::kMaxDepth)
        return "JSON nested deeper than " + std::to_string(Document::kMaxDepth) + " levels";
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return {};
}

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

}  // namespace

struct Document::Tree {
  Node root;
};

Kind Value::kind() const {
  switch (AsNode(_node).type()) {
    case Node::value_t::boolean:
      return Kind::Bool;
    case Node::value_t::number_integer:
    case Node::value_t::number_unsigned:
      return Kind::Integer;
    case Node::value_t::number_float:
      return Kind::Float;
    case Node::value_t::string:
      return Kind::String;
    case Node::value_t::array:
      return Kind::Array;
    case Node::value_t::object:
      return Kind::Object;
    default:
      return Kind::Null;
  }
}

bool Value::GetBool(bool& out) const {
  const Node& node = AsNode(_node);
  if (!node.is_boolean()) return false;
  out = node.get<bool>();
  return true;
}

bool Value::GetInt64(std::int64_t& out) const {
  const Node& node = AsNode(_node);
  if (node.is_number_integer() && !node.is_number_unsigned()) {
    out = node.get<std::int64_t>();
    return true;
  }
  if (node.is_number_unsigned()) {
    const auto value = node.get<std::uint64_t>();
    if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return false;
    out = static_cast<std::int64_t>(value);
    return true;
  }
  return node.is_number_float() && WholeFloatInRange(node.get<double>(), out);
}

bool Value::GetUInt64(std::uint64_t& out) const {
  const Node& node = AsNode(_node);
  if (node.is_number_unsigned()) {
    out = node.get<std::uint64_t>();
    return true;
  }
  if (node.is_number_integer()) {
    const auto value = node.get<std::int64_t>();
    if (value < 0) return false;
    out = static_cast<std::uint64_t>(value);
    return true;
  }
  return node.is_number_float() && WholeFloatInRange(node.get<double>(), out);
}

bool Value::GetDouble(double& out) const {
  const Node& node = AsNode(_node);
  if (!node.is_number()) return false;
  out = node.get<double>();
  return true;
}

bool Value::GetString(std::string& out) const {
  const Node& node = AsNode(_node);
  if (!node.is_string()) return false;
  out = node.get_ref<const std::string&>();
  return true;
}

std::size_t Value::Size() const {
  const Node& node = AsNode(_node);
  return node.is_array() || node.is_object() ? node.size() : 0;
}

Value Value::At(std::size_t index) const { return Value(&AsNode(_node)[index]); }

std::optional<Value> Value::Find(std::string_view key) const {
  const Node& node = AsNode(_node);
  if (!node.is_object()) return std::nullopt;
  // Records have a few dozen keys at most, so the ordered map's linear search
  // costs less than hashing would.
  for (const auto& [name, member] : node.get_ref<const Node::object_t&>()) {
    if (name == key) return Value(&member);
  }
  return std::nullopt;
}

void Value::ForEachMember(const std::function<void(std::string_view, Value)>& visit) const {
  const Node& node = AsNode(_node);
  if (!node.is_object()) return;
  for (const auto& [name, member] : node.get_ref<const Node::object_t&>()) visit(name, Value(&member));
}

std::string Value::Text() const { return AsNode(_node).dump(-1, ' ', false, Node::error_handler_t::replace); }

Document::Document(std::unique_ptr<Tree> tree) : _tree(std::move(tree)) {}
Document::Document(Document&&) noexcept = default;
Document& Document::operator=(Document&&) noexcept = default;
Document::~Document() = default;

Value Document::Root() const { return Value(&_tree->root); }

Result<Document> Document::Parse(std::string_view text) {
  if (std::string refused = PreCheck(text); !refused.empty()) return Result<Document>::Fail(std::move(refused));
  auto tree = std::make_unique<Tree>();
  try {
    tree->root = Node::parse(text.begin(), text.end());
  } catch (const Node::exception& error) {
    return Result<Document>::Fail(std::string("malformed JSON: ") + error.what());
  }
  return Document(std::move(tree));
}

bool IsValidText(std::string_view text) { return PreCheck(text).empty() && Node::accept(text.begin(), text.end()); }

}  // namespace Platform::Json
