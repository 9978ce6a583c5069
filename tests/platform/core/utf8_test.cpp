#include "platform/core/utf8.h"

#include <gtest/gtest.h>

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
  EXPECT_EQ(Utf8::Repaired("a\xff"
                           "b"),
            "a\xEF\xBF\xBD"
            "b");
  EXPECT_EQ(Utf8::Repaired("\xe7\x89"), "\xEF\xBF\xBD\xEF\xBF\xBD");
  EXPECT_EQ(Utf8::Repaired("Zoë 牌"), "Zoë 牌");
}

}  // namespace
}  // namespace Platform
