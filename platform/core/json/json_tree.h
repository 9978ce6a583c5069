#pragma once
// The parsed form behind Json::Document, shared by the parser and the value
// views only; nothing outside platform/core/json includes it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/json/json_value.h"

namespace Platform::Json {

// Nodes in document order; a container's children follow it, and `end` is
// the index one past its subtree, so a sibling is found without a pointer.
struct DocumentTree {
  // A stretch of `texts`.
  struct Span {
    std::uint32_t offset;
    std::uint32_t length;
  };

  struct Node {
    Kind kind = Kind::Null;
    bool isUnsigned = false;
    // A container whose source text is exactly what the writer makes of it
    // (no white space, no escapes, no floats, no "-0"): its text is copied
    // rather than written again.
    bool compact = false;
    std::uint32_t end = 0;
    std::uint32_t count = 0;
    Span key{0, 0};
    union {
      bool boolean;
      std::int64_t integer;
      std::uint64_t unsignedInteger;
      double floating;
      Span text;  // a string's text; a container's source text
    };
    Node() : integer(0) {}
  };

  std::vector<Node> nodes;
  // The source text, then every key and text that had escapes, unescaped.
  // A key or text without escapes is read where it stands in the source.
  std::string texts;

  std::string_view TextAt(Span span) const { return std::string_view(texts.data() + span.offset, span.length); }
};

// Fills `tree` from `text` (which has no NUL byte and fits 32-bit offsets);
// on failure returns false with a message that says what and where.
bool ParseTree(std::string_view text, DocumentTree& tree, std::string& error);

}  // namespace Platform::Json
