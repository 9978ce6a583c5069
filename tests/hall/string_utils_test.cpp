#include "hall/text/string_utils.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/log.h"

namespace Hall {
namespace {

TEST(StringUtilsTest, ConnectSkipsEmptyTexts) {
  EXPECT_EQ(StringUtils::ConnectString({"a", "", "b"}), "ab");
  EXPECT_EQ(StringUtils::ConnectString({}), "");
  EXPECT_EQ(StringUtils::ConnectString(std::vector<std::string>{"x", "y", "", "z"}), "xyz");
}

TEST(StringUtilsTest, FormatReplacesNumberedPlaceholders) {
  struct Case {
    const char* format;
    const char* text;
  };
  const Case cases[] = {
      {"{0} won {1} credits", "Ann won 12.5 credits"},
      {"{1}{0}{1}", "12.5Ann12.5"},
      {"{{0}} is {0}", "{0} is Ann"},
      {"no placeholders", "no placeholders"},
      {"{2} stays", "{2} stays"},        // no such value
      {"open { brace", "open { brace"},  // nothing to replace
      {"{x}", "{x}"},
      {"}", "}"},
  };
  Platform::ScopedLogCapture quiet;
  for (const Case& c : cases) EXPECT_EQ(StringUtils::Format(c.format, {"Ann", "12.5"}), c.text) << c.format;
  EXPECT_TRUE(quiet.Contains("placeholder without a value"));
}

TEST(StringUtilsTest, TrimAllRemovesEverySpace) {
  EXPECT_EQ(StringUtils::TrimAll(" a b  c "), "abc");
  EXPECT_EQ(StringUtils::TrimAll("   "), "");
}

// Without leading zeros 2024-1-12 and 2024-11-2 would both read "2024112",
// and every once-a-day rule would take one day for the other.
TEST(StringUtilsTest, TheDayTextHasEightDigits) {
  EXPECT_EQ(StringUtils::TodayString(2024, 3, 5), "20240305");
  EXPECT_EQ(StringUtils::TodayString(2024, 12, 31), "20241231");
  EXPECT_NE(StringUtils::TodayString(2024, 1, 12), StringUtils::TodayString(2024, 11, 2));
  EXPECT_EQ(StringUtils::TodayString(2024, 1, 12), "20240112");
  EXPECT_EQ(StringUtils::TodayString(2024, 11, 2), "20241102");
}

TEST(StringUtilsTest, EmailCheck) {
  struct Case {
    const char* text;
    bool email;
  };
  const Case cases[] = {
      {"ann@example.com", true},
      {"  ann.lee_2@mail.example.org \t", true},
      {"ann-lee@example.co", true},
      {"a@b.cc", true},
      {"a@b.abcde", true},
      {"", false},
      {"   ", false},
      {"ann", false},
      {"ann@example", false},         // one label
      {"ann@example.c", false},       // last label too short
      {"ann@example.abcdef", false},  // last label too long
      {"ann@@example.com", false},
      {"ann@ex ample.com", false},
      {".ann@example.com", false},
      {"ann.@example.com", false},
      {"ann.-x@example.com", false},  // a dash only before the first dot
      {"ann@my-site.com", false},     // no dash in the domain
      {"ann@example..com", false},
      {"ann+tag@example.com", false},
  };
  for (const Case& c : cases) EXPECT_EQ(StringUtils::IsEmail(c.text), c.email) << '"' << c.text << '"';
  // A pasted wall of text is answered, not a stack overflow.
  EXPECT_FALSE(StringUtils::IsEmail(std::string(1 << 20, 'a') + "@"));
  EXPECT_TRUE(StringUtils::IsEmail(std::string(100000, 'a') + "@example.com"));
}

}  // namespace
}  // namespace Hall
