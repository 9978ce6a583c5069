// Conformance cases in the manner of the JSON test suites: texts every reader
// must accept, must refuse, or may do either with (never crashing). Each runs
// through the record reader as a raw value.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/core/json/json_record.h"

namespace Platform {
namespace {

// Either is for texts where both answers are allowed; such a case passes as long as the read
// returns.
enum class Expect { Accept, Reject, Either };

struct Case {
  const char* name;
  // A std::string rather than a C string, because one case holds a zero byte and others are built
  // by repeating a character.
  std::string text;
  Expect expect;
};

// The prefixes y_, n_ and i_ go with Accept, Reject and Either, but the test acts on the third
// field alone. The text with a zero byte needs its explicit length of 4; without it the string
// would end at "[1]", which is valid. The depth cases are built from kMaxDepth, so they move with
// the limit. In the case with many digits, 1 and 400 zeros with e-50 make 1e350, beyond the
// largest double of about 1.8e308, so the exponent's small look must not save it.
const Case kCases[] = {
    {"y_array_empty", "[]", Expect::Accept},
    {"y_object_empty", "{}", Expect::Accept},
    {"y_white_space_around", " \t\r\n[1] \n", Expect::Accept},
    {"y_number_minus_zero", "[-0]", Expect::Accept},
    {"y_number_exponent", "[1E22, 1e-3, 2.5E+4]", Expect::Accept},
    {"y_number_int64_min", "[-9223372036854775808]", Expect::Accept},
    {"y_number_uint64_max", "[18446744073709551615]", Expect::Accept},
    {"y_string_escapes", R"(["\/\\\"\b\f\n\r\t"])", Expect::Accept},
    {"y_string_unicode_escape", R"(["\u0041\u00e9"])", Expect::Accept},
    {"y_string_surrogate_pair", R"(["\ud83d\ude00"])", Expect::Accept},
    {"y_string_utf8", "[\"é牌🂡\"]", Expect::Accept},
    {"y_string_nul_escape", R"(["a\u0000b"])", Expect::Accept},
    {"y_object_empty_key", R"({"":0})", Expect::Accept},
    {"y_object_duplicated_key", R"({"a":1,"a":2})", Expect::Accept},
    {"y_nested", R"({"a":{"b":[{},[[]]]}})", Expect::Accept},
    {"y_literals", "[true,false,null]", Expect::Accept},
    {"y_scalar_string", R"("alone")", Expect::Accept},
    {"y_scalar_number", "123", Expect::Accept},
    {"y_depth_at_limit", std::string(Json::Document::kMaxDepth, '[') + std::string(Json::Document::kMaxDepth, ']'),
     Expect::Accept},
    {"y_brackets_inside_strings", "[\"" + std::string(5000, '[') + "\"]", Expect::Accept},

    {"n_empty", "", Expect::Reject},
    {"n_only_space", " ", Expect::Reject},
    {"n_unclosed_array", "[", Expect::Reject},
    {"n_lone_close", "]", Expect::Reject},
    {"n_trailing_comma", "[1,]", Expect::Reject},
    {"n_leading_comma", "[,1]", Expect::Reject},
    {"n_object_trailing_comma", R"({"a":1,})", Expect::Reject},
    {"n_missing_value", R"({"a":})", Expect::Reject},
    {"n_missing_colon", R"({"a"})", Expect::Reject},
    {"n_unquoted_key", "{a:1}", Expect::Reject},
    {"n_single_quotes", "{'a':1}", Expect::Reject},
    {"n_leading_zero", "[01]", Expect::Reject},
    {"n_trailing_dot", "[1.]", Expect::Reject},
    {"n_leading_dot", "[.1]", Expect::Reject},
    {"n_plus_sign", "[+1]", Expect::Reject},
    {"n_nan", "[NaN]", Expect::Reject},
    {"n_infinity", "[Infinity]", Expect::Reject},
    {"n_hex", "[0x10]", Expect::Reject},
    {"n_bad_escape", R"(["\x41"])", Expect::Reject},
    {"n_short_unicode_escape", R"(["\u12"])", Expect::Reject},
    {"n_unterminated_string", R"(["abc)", Expect::Reject},
    {"n_raw_tab_in_string", "[\"a\tb\"]", Expect::Reject},
    {"n_raw_newline_in_string", "[\"a\nb\"]", Expect::Reject},
    {"n_invalid_utf8", "[\"\xff\"]", Expect::Reject},
    {"n_invalid_utf8_before_escape", "[\"\xc9\xc9\\n\"]", Expect::Reject},
    {"n_invalid_utf8_after_escape", "[\"\\n\xc9\"]", Expect::Reject},
    {"n_raw_tab_after_escape", "[\"\\nab\tc\"]", Expect::Reject},
    {"n_unterminated_after_escape", "[\"\\nabc", Expect::Reject},
    {"n_lone_low_surrogate", R"(["\udc00"])", Expect::Reject},
    {"n_overlong_utf8", "[\"\xc0\xaf\"]", Expect::Reject},
    {"n_truncated_literal", "[tru]", Expect::Reject},
    {"n_capital_literal", "[True]", Expect::Reject},
    {"n_garbage_after", "[1] x", Expect::Reject},
    {"n_two_values", "[1][2]", Expect::Reject},
    {"n_missing_comma", "[1 2]", Expect::Reject},
    {"n_comment", "/* c */ []", Expect::Reject},
    {"n_nul_byte", std::string("[1]\0", 4), Expect::Reject},
    {"n_depth_over_limit", std::string(Json::Document::kMaxDepth + 1, '['), Expect::Reject},
    {"n_deep_hostile", std::string(100000, '[') + std::string(100000, ']'), Expect::Reject},
    {"n_deep_objects", std::string(100000, '{'), Expect::Reject},
    {"n_number_beyond_double", "[-1e400]", Expect::Reject},
    {"n_number_many_digits_beyond_double", "[1" + std::string(400, '0') + "e-50]", Expect::Reject},
    {"n_html_error_page", "<html><body>502 Bad Gateway</body></html>", Expect::Reject},

    {"i_number_huge_exponent", "[1e400]", Expect::Either},
    {"i_number_tiny_exponent", "[1e-400]", Expect::Either},
    {"i_number_huge_integer", "[123456789012345678901234567890]", Expect::Either},
    {"i_string_lone_high_surrogate", R"(["\ud800"])", Expect::Either},
    {"i_string_reversed_surrogates", R"(["\udc00\ud800"])", Expect::Either},
    {"i_utf8_bom", "\xEF\xBB\xBF{}", Expect::Either},
};

TEST(JsonConformanceTest, ReaderAcceptsRejectsAndNeverCrashes) {
  for (const Case& c : kCases) {
    // Adds the case name to any failure in this pass of the loop, since the line number is the
    // same for them all.
    SCOPED_TRACE(c.name);
    // For an Either case this call is the whole test, as neither branch below applies to it.
    Result<Json::Raw> read = Json::Read<Json::Raw>(c.text);
    if (c.expect == Expect::Accept) {
      // Stops the whole test on failure, because the lines below need a value to read from. Cases
      // further down the table then do not run.
      ASSERT_TRUE(read) << read.error();
      // What was accepted writes back out as JSON that reads the same.
      Result<Json::Raw> again = Json::Read<Json::Raw>(read->text);
      // A bare null cannot be an Accept case here: it reads as an empty raw text, and an empty
      // text is refused.
      ASSERT_TRUE(again) << again.error();
      // Compared with the first result, not with the input, because reading compacts the text: the
      // case with white space around it comes back as "[1]". A second read must change nothing
      // more.
      EXPECT_EQ(again->text, read->text);
    } else if (c.expect == Expect::Reject) {
      EXPECT_FALSE(read);
      // A refusal without a message would leave the caller nothing to report.
      EXPECT_FALSE(read.error().empty());
    }
  }
}

TEST(JsonConformanceTest, EscapedTextsKeepEveryPlainRunBetweenTheirEscapes) {
  // The first case has plain runs before, between and after its escapes. The third starts with an
  // escape, has two-byte characters in its runs, and ends with an escaped backslash right before
  // the closing quote, which must still end the string. In the C++ literals a hex digit straight
  // after an escape such as \xa9 would become part of it; the t that follows here is not one.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"("a\"bc def\"gh")", "a\"bc def\"gh"},
      {R"("{\"key\":\"value\",\"n\":1}")", "{\"key\":\"value\",\"n\":1}"},
      {"\"\\n\xc3\xa9t\xc3\xa9 \\u0041\\\\\"", "\n\xc3\xa9t\xc3\xa9 A\\"},
  };
  for (const auto& [text, expected] : cases) {
    Result<std::string> read = Json::Read<std::string>(text);
    ASSERT_TRUE(read) << text << ": " << read.error();
    // Reading into a std::string gives the decoded characters, whereas Json::Raw would keep the
    // quotes and the needed escapes.
    EXPECT_EQ(*read, expected) << text;
  }
}

}  // namespace
}  // namespace Platform
