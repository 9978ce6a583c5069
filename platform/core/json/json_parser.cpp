// The JSON text reader behind Json::Document: one pass of recursive descent
// straight into the flat node list (RFC 8259; a leading UTF-8 byte order
// mark is skipped). Recursion is bounded by Document::kMaxDepth.

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/core/json/json_tree.h"
#include "platform/core/utf8.h"

namespace Platform::Json {
namespace {

using Node = DocumentTree::Node;
using Span = DocumentTree::Span;

// Bytes that end the plain run of a string: the closing quote, an escape, a
// control character (never allowed raw) and the start of a multi-byte form.
struct StringStops {
  bool of[256] = {};
  constexpr StringStops() {
    for (int c = 0; c < 0x20; ++c) of[c] = true;
    for (int c = 0x80; c < 0x100; ++c) of[c] = true;
    of[static_cast<unsigned char>('"')] = true;
    of[static_cast<unsigned char>('\\')] = true;
  }
};
constexpr StringStops kStringStops;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

void AppendUtf8(std::string& out, std::uint32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// For a number token (already checked against the JSON grammar) that does
// not fit a double: true when it is too large, false when it is too close to
// zero. Decided by the decimal exponent of its first significant digit.
bool TooLarge(std::string_view token) {
  std::size_t pos = token.front() == '-' ? 1 : 0;
  std::int64_t lead = 0;
  bool significant = false;
  std::int64_t intDigits = 0;
  for (; pos < token.size() && IsDigit(token[pos]); ++pos, ++intDigits) {
    if (!significant && token[pos] != '0') {
      significant = true;
      lead = -intDigits;  // completed below once the integer part's length is known
    }
  }
  if (significant) lead += intDigits - 1;
  if (pos < token.size() && token[pos] == '.') {
    for (std::int64_t place = 1; ++pos < token.size() && IsDigit(token[pos]); ++place) {
      if (!significant && token[pos] != '0') {
        significant = true;
        lead = -place;
      }
    }
  }
  if (!significant) return false;
  std::int64_t exponent = 0;
  if (pos < token.size()) {
    ++pos;  // 'e' or 'E'
    const bool negative = token[pos] == '-';
    if (token[pos] == '-' || token[pos] == '+') ++pos;
    // Far past any double's range; saturating keeps the sum from overflowing.
    constexpr std::int64_t kCap = 1'000'000;
    for (; pos < token.size(); ++pos) exponent = std::min(kCap, exponent * 10 + (token[pos] - '0'));
    if (negative) exponent = -exponent;
  }
  return lead + exponent > 0;
}

class Parser {
 public:
  Parser(std::string_view text, DocumentTree& tree, std::string& error)
      : _begin(text.data()), _p(text.data()), _end(text.data() + text.size()), _tree(tree), _error(error) {}

  bool Run() {
    if (_end - _p >= 3 && std::string_view(_p, 3) == "\xEF\xBB\xBF") _p += 3;
    SkipSpace();
    if (!ParseValue(0)) return false;
    SkipSpace();
    return _p == _end || Fail("text after the value");
  }

 private:
  bool Fail(const char* what) {
    _error = std::string("malformed JSON: ") + what + " at byte " + std::to_string(_p - _begin);
    return false;
  }

  std::uint32_t Offset(const char* at) const { return static_cast<std::uint32_t>(at - _begin); }

  // White space inside a container is something the writer leaves out.
  void SkipSpace() {
    if (_p == _end || !IsSpace(*_p)) return;
    ++_loose;
    while (_p < _end && IsSpace(*_p)) ++_p;
  }

  std::uint32_t Add(Node node) {
    const auto index = static_cast<std::uint32_t>(_tree.nodes.size());
    node.end = index + 1;
    _tree.nodes.push_back(node);
    return index;
  }

  // `depth` counts the containers around the value.
  bool ParseValue(std::size_t depth) {
    if (_p == _end) return Fail("unexpected end of the text");
    switch (*_p) {
      case '{':
        return ParseContainer(Kind::Object, depth);
      case '[':
        return ParseContainer(Kind::Array, depth);
      case '"': {
        Node node;
        node.kind = Kind::String;
        if (!ParseString(node.text)) return false;
        Add(node);
        return true;
      }
      case 't':
        return ParseLiteral("true", Kind::Bool, true);
      case 'f':
        return ParseLiteral("false", Kind::Bool, false);
      case 'n':
        return ParseLiteral("null", Kind::Null, false);
      default:
        return ParseNumber();
    }
  }

  bool ParseLiteral(std::string_view word, Kind kind, bool value) {
    if (static_cast<std::size_t>(_end - _p) < word.size() || std::string_view(_p, word.size()) != word) {
      return Fail("invalid literal");
    }
    _p += word.size();
    Node node;
    node.kind = kind;
    if (kind == Kind::Bool) node.boolean = value;
    Add(node);
    return true;
  }

  bool ParseContainer(Kind kind, std::size_t depth) {
    if (depth >= Document::kMaxDepth) {
      _error = "JSON nested deeper than " + std::to_string(Document::kMaxDepth) + " levels";
      return false;
    }
    const bool object = kind == Kind::Object;
    const char close = object ? '}' : ']';
    const char* start = _p;
    const std::uint32_t looseBefore = _loose;
    Node container;
    container.kind = kind;
    const std::uint32_t index = Add(container);
    std::uint32_t count = 0;
    ++_p;
    SkipSpace();
    if (_p < _end && *_p == close) {
      ++_p;
    } else {
      for (;;) {
        Span key{0, 0};
        if (object) {
          if (_p == _end || *_p != '"') return Fail("expected a key");
          if (!ParseString(key)) return false;
          SkipSpace();
          if (_p == _end || *_p != ':') return Fail("expected ':' after a key");
          ++_p;
          SkipSpace();
        }
        const auto child = static_cast<std::uint32_t>(_tree.nodes.size());
        if (!ParseValue(depth + 1)) return false;
        _tree.nodes[child].key = key;
        ++count;
        SkipSpace();
        if (_p == _end) return Fail("unexpected end of the text");
        if (*_p == close) {
          ++_p;
          break;
        }
        if (*_p != ',') return Fail(object ? "expected ',' or '}'" : "expected ',' or ']'");
        ++_p;
        SkipSpace();
      }
    }
    Node& node = _tree.nodes[index];
    node.count = count;
    node.end = static_cast<std::uint32_t>(_tree.nodes.size());
    node.compact = _loose == looseBefore;
    node.text = {Offset(start), static_cast<std::uint32_t>(_p - start)};
    return true;
  }

  // At the opening quote. A text without escapes is left where it stands in
  // the source (which the tree's texts begin with).
  bool ParseString(Span& out) {
    const char* start = ++_p;
    bool ascii = true;
    for (;;) {
      while (_p < _end && !kStringStops.of[static_cast<unsigned char>(*_p)]) ++_p;
      if (_p == _end) return Fail("unterminated text");
      const auto c = static_cast<unsigned char>(*_p);
      if (c == '"') break;
      if (c == '\\') return ParseEscapedString(start, out);
      if (c < 0x20) return Fail("control character in a text");
      ascii = false;
      ++_p;
    }
    const std::string_view raw(start, static_cast<std::size_t>(_p - start));
    if (!ascii && !Utf8::IsValid(raw)) return Fail("invalid UTF-8 in a text");
    ++_p;
    out = {Offset(start), static_cast<std::uint32_t>(raw.size())};
    return true;
  }

  // From the first escape of the text that starts at `start`: the text is
  // unescaped onto the end of the tree's texts.
  bool ParseEscapedString(const char* start, Span& out) {
    ++_loose;  // the writer escapes only what it must
    std::string& texts = _tree.texts;
    const auto offset = static_cast<std::uint32_t>(texts.size());
    texts.append(start, static_cast<std::size_t>(_p - start));
    for (;;) {
      if (_p == _end) return Fail("unterminated text");
      const auto c = static_cast<unsigned char>(*_p);
      if (c == '"') break;
      if (c < 0x20) return Fail("control character in a text");
      if (c != '\\') {
        // The plain run up to the next stop goes over in one append (a
        // record sent as a text is mostly such runs between escaped quotes).
        const char* run = _p++;
        while (_p < _end && !kStringStops.of[static_cast<unsigned char>(*_p)]) ++_p;
        texts.append(run, static_cast<std::size_t>(_p - run));
        continue;
      }
      if (++_p == _end) return Fail("unterminated text");
      switch (*_p++) {
        case '"':
          texts += '"';
          break;
        case '\\':
          texts += '\\';
          break;
        case '/':
          texts += '/';
          break;
        case 'b':
          texts += '\b';
          break;
        case 'f':
          texts += '\f';
          break;
        case 'n':
          texts += '\n';
          break;
        case 'r':
          texts += '\r';
          break;
        case 't':
          texts += '\t';
          break;
        case 'u': {
          std::uint32_t code = 0;
          if (!ReadHex4(code)) return false;
          if (code >= 0xDC00 && code <= 0xDFFF) return Fail("a low surrogate without a high one");
          if (code >= 0xD800 && code <= 0xDBFF) {
            std::uint32_t low = 0;
            if (_end - _p < 2 || _p[0] != '\\' || _p[1] != 'u') return Fail("a high surrogate without a low one");
            _p += 2;
            if (!ReadHex4(low)) return false;
            if (low < 0xDC00 || low > 0xDFFF) return Fail("a high surrogate without a low one");
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
          }
          AppendUtf8(texts, code);
          break;
        }
        default:
          --_p;
          return Fail("invalid escape");
      }
    }
    // Escapes are ASCII, so the bytes around them are checked in place.
    if (!Utf8::IsValid(std::string_view(start, static_cast<std::size_t>(_p - start)))) {
      return Fail("invalid UTF-8 in a text");
    }
    ++_p;
    out = {offset, static_cast<std::uint32_t>(texts.size() - offset)};
    return true;
  }

  bool ReadHex4(std::uint32_t& code) {
    if (_end - _p < 4) return Fail("a short \\u escape");
    for (int i = 0; i < 4; ++i, ++_p) {
      const int digit = HexValue(*_p);
      if (digit < 0) return Fail("a short \\u escape");
      code = code << 4 | static_cast<std::uint32_t>(digit);
    }
    return true;
  }

  bool SkipDigits() {
    const char* start = _p;
    while (_p < _end && IsDigit(*_p)) ++_p;
    return _p != start;
  }

  // Integers that fit 64 bits stay integers (the non-negative ones
  // unsigned); anything else is a double, and one beyond a double's range is
  // refused, while one too close to zero reads as zero.
  bool ParseNumber() {
    const char* start = _p;
    const bool negative = *_p == '-';
    if (negative) ++_p;
    if (_p == _end || !IsDigit(*_p)) return Fail(negative ? "invalid number" : "unexpected character");
    if (*_p == '0') {
      ++_p;
    } else {
      SkipDigits();
    }
    bool integral = true;
    if (_p < _end && *_p == '.') {
      integral = false;
      ++_p;
      if (!SkipDigits()) return Fail("invalid number");
    }
    if (_p < _end && (*_p == 'e' || *_p == 'E')) {
      integral = false;
      ++_p;
      if (_p < _end && (*_p == '+' || *_p == '-')) ++_p;
      if (!SkipDigits()) return Fail("invalid number");
    }
    Node node;
    node.kind = Kind::Integer;
    if (integral) {
      const auto [ptr, error] =
          negative ? std::from_chars(start, _p, node.integer) : std::from_chars(start, _p, node.unsignedInteger);
      if (error == std::errc()) {
        node.isUnsigned = !negative;
        // "-0" reads as 0, which the writer writes without the sign.
        if (negative && node.integer == 0) ++_loose;
        Add(node);
        return true;
      }
    }
    ++_loose;  // the writer's float form is its own
    node.kind = Kind::Float;
    const auto [ptr, error] = std::from_chars(start, _p, node.floating);
    if (error == std::errc::result_out_of_range) {
      const std::string_view token(start, static_cast<std::size_t>(_p - start));
      if (TooLarge(token)) {
        _p = start;
        return Fail("number out of range");
      }
      node.floating = negative ? -0.0 : 0.0;
    } else if (error != std::errc() || ptr != _p) {
      return Fail("invalid number");
    }
    Add(node);
    return true;
  }

  const char* const _begin;
  const char* _p;
  const char* const _end;
  DocumentTree& _tree;
  std::string& _error;
  // Counts what the writer would write differently; a container whose count
  // did not move between its brackets is compact.
  std::uint32_t _loose = 0;
};

}  // namespace

bool ParseTree(std::string_view text, DocumentTree& tree, std::string& error) {
  tree.nodes.reserve(text.size() / 8 + 1);
  tree.texts.reserve(text.size() + text.size() / 8);
  tree.texts.assign(text);
  return Parser(text, tree, error).Run();
}

}  // namespace Platform::Json
