/*
 * Feeds well-formed and broken byte strings to the UTF-8 helpers and compares validity, repaired
 * text, code point counts and decoded values.
 */
#include "platform/core/utf8.h"

#include <gtest/gtest.h>

#include <vector>

namespace Platform {
namespace {

TEST(Utf8Test, ValidAndIllFormedSequences) {
  for (const char* good : {"", "plain", "Zoë", "牌", "🂡", "\x7f", "\xf4\x8f\xbf\xbf"}) {
    EXPECT_TRUE(Utf8::IsValid(good)) << good;
  }
  const char* bad[] = {
      "\x80",              // lone continuation byte
      "\xc0\xaf",          // overlong "/"
      "\xe0\x80\xaf",      // overlong, three bytes
      "\xed\xa0\x80",      // a surrogate
      "\xf4\x90\x80\x80",  // above U+10FFFF
      "\xe7\x89",          // truncated
      "\xff",
  };
  for (const char* text : bad) EXPECT_FALSE(Utf8::IsValid(text)) << testing::PrintToString(text);
}

TEST(Utf8Test, RepairReplacesEachBadByte) {
  // The literal is split because a hex escape takes every hex digit after it, so "\xffb" would be
  // one escape.
  EXPECT_EQ(Utf8::Repaired("a\xff"
                           "b"),
            "a\xEF\xBF\xBD"
            "b");
  EXPECT_EQ(Utf8::Repaired("\xe7\x89"), "\xEF\xBF\xBD\xEF\xBF\xBD");
  EXPECT_EQ(Utf8::Repaired("Zoë 牌"), "Zoë 牌");
}

TEST(Utf8Test, CountsCutsAndReplacesMalformedBytes) {
  EXPECT_EQ(Utf8::CountCodepoints("héllo"), 5u);
  EXPECT_EQ(Utf8::CountCodepoints("你好"), 2u);
  EXPECT_EQ(Utf8::TruncateCodepoints("你好吗", 2), "你好");
  EXPECT_EQ(Utf8::TruncateCodepoints("ab", 5), "ab");
  // Decode gives one U+FFFD for the whole run E0 80 80, whereas Repaired above gives one per byte.
  // The "(" after the unfinished C3 survives as itself.
  const std::vector<char32_t> bad = Utf8::Decode("a\xC3(\xE0\x80\x80z");
  EXPECT_EQ(bad, (std::vector<char32_t>{U'a', 0xFFFD, U'(', 0xFFFD, U'z'}));
  EXPECT_EQ(Utf8::Encode(Utf8::Decode("€😀")), "€😀");
}

}  // namespace
}  // namespace Platform
