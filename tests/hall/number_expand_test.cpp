/*
 * Pins the exact text that NumberExpand gives for credits, percentages, clocks and small counts.
 * The first four tests compare results with literal strings, mostly from tables whose input is
 * printed on failure, so a broken row names itself. The last test compares addresses instead of
 * contents, so it depends on functions that return references to texts that outlive the call.
 */
#include "hall/text/number_expand.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace Hall {
namespace {

struct CreditCase {
  std::int64_t amount;
  const char* text;
};

TEST(NumberExpandTest, CreditTextsDivideByAHundredWithoutTrailingZeros) {
  // Amounts are hundredths: 1205 keeps its inner zero as 12.05, 1250 drops the last zero, and 100
  // drops the whole fraction. For -5 the whole part is 0, so the sign can't come from the
  // quotient. The minimum has no positive counterpart in 64 bits, so negating it there would
  // overflow.
  const CreditCase cases[] = {
      {0, "0"},         {5, "0.05"},     {9, "0.09"},       {10, "0.1"},
      {50, "0.5"},      {99, "0.99"},    {100, "1"},        {1205, "12.05"},
      {1250, "12.5"},   {1234, "12.34"}, {-250, "-2.5"},    {-5, "-0.05"},
      {123456, "1234.56"},  // no thousands separator
      {std::numeric_limits<std::int64_t>::min(), "-92233720368547758.08"},
  };
  for (const CreditCase& c : cases) EXPECT_EQ(NumberExpand::ToCredits(c.amount), c.text) << c.amount;
  EXPECT_EQ(NumberExpand::ToCreditsWithTImage(1250), "C12.5");
  EXPECT_EQ(NumberExpand::ToCreditsWithFImage(-5), "F-0.05");
  EXPECT_EQ(NumberExpand::ToCreditsNoDivide(std::int64_t{1250}), "1250");
  EXPECT_EQ(NumberExpand::ToCreditsNoDivide(12.5), "12.5");
  EXPECT_EQ(NumberExpand::ToCreditsNoDivide(3.0), "3");
}

TEST(NumberExpandTest, PercentTextsCutTowardZero) {
  struct Case {
    float value;
    bool withMax;
    const char* text;
  };
  // 0.29f is stored slightly below 0.29. Multiplied by 100 as a float it rounds to 29, but in
  // double it stays just under and would be cut to 28. -0.015 gives -1, where rounding down would
  // give -2.
  const Case cases[] = {
      {1.0f, true, "100%"},  {1.0f, false, "100%"}, {1.5f, true, "100%"},  {1.5f, false, "150%"},
      {0.999f, true, "99%"}, {0.005f, true, "0%"},  {0.29f, false, "29%"}, {-0.015f, false, "-1%"},
      {0.0f, false, "0%"},
  };
  for (const Case& c : cases) EXPECT_EQ(NumberExpand::ToPercent(c.value, c.withMax), c.text) << c.value;
}

TEST(NumberExpandTest, ClocksUseTwoDigitFields) {
  struct Case {
    std::int64_t seconds;
    const char* countdown;
    const char* minutes;
  };
  // From 86400 seconds on, the countdown shows days rounded up: 86400 is day 1, 86401 is already
  // day 2, and 172800 still is. The short form never carries into hours, so 3725 seconds read
  // 62:05.
  const Case cases[] = {
      {-1, "00:00:00", "00:00"},       {0, "00:00:00", "00:00"},          {59, "00:00:59", "00:59"},
      {65, "00:01:05", "01:05"},       {3600, "01:00:00", "60:00"},       {3725, "01:02:05", "62:05"},
      {86399, "23:59:59", "1439:59"},  {86400, "day 1", "1440:00"},       {86401, "day 2", "1440:01"},
      {172800, "day 2", "2880:00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NumberExpand::ToTime(c.seconds), c.countdown) << c.seconds;
    EXPECT_EQ(NumberExpand::ToShortTime(c.seconds), c.minutes) << c.seconds;
  }
}

TEST(NumberExpandTest, SmallNumbersAndTenths) {
  EXPECT_EQ(NumberExpand::SelfString(0), "0");
  EXPECT_EQ(NumberExpand::SelfString(-42), "-42");
  EXPECT_EQ(NumberExpand::SelfZeroString(0), "00");
  EXPECT_EQ(NumberExpand::SelfZeroString(7), "07");
  EXPECT_EQ(NumberExpand::SelfZeroString(10), "10");
  EXPECT_EQ(NumberExpand::TimeString(9), "09");
  EXPECT_EQ(NumberExpand::TimeString(12), "12");
  EXPECT_EQ(NumberExpand::DivideTenShortString(5), ".5");
  EXPECT_EQ(NumberExpand::DivideTenShortString(0), "");
  EXPECT_EQ(NumberExpand::DivideTenShortString(-3), "");
  EXPECT_EQ(NumberExpand::DivideTenWholeString(5), "0.5");
  EXPECT_EQ(NumberExpand::DivideTenWholeString(0), "");
}

// Clocks redraw every second on many screens: a repeated value is the very
// same text, not a new one.
TEST(NumberExpandTest, CachedTextsAreTheSameObjectEachTime) {
  EXPECT_EQ(&NumberExpand::SelfString(1234), &NumberExpand::SelfString(1234));
  EXPECT_EQ(&NumberExpand::ToShortTime(125), &NumberExpand::ToShortTime(125));
  // Both values cut to 50%, so the text is shared by whole percentage, whatever the exact float or
  // the flag.
  EXPECT_EQ(&NumberExpand::ToPercent(0.5f, true), &NumberExpand::ToPercent(0.505f, false));
  // Held by reference, not copied: if growing the cache moved its strings, this would dangle.
  const std::string& first = NumberExpand::SelfString(77);
  for (int n = 0; n < 5000; ++n) (void)NumberExpand::SelfString(n);  // the cache grows
  EXPECT_EQ(first, "77");
  EXPECT_EQ(&first, &NumberExpand::SelfString(77));
}

}  // namespace
}  // namespace Hall
