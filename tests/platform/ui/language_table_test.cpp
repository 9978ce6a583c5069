/*
 * Looks up texts by term in a loaded language table and checks what is given when a language, a
 * term or a translation is missing. Localization keeps one table and one current language for the
 * whole program, so the fixture resets it on both sides of each test. The malformed tables are
 * parsed on their own, without touching that shared state.
 */
#include "platform/ui/language_table.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "tests/platform/ui/ui_test_support.h"

namespace Platform {
namespace {

// Resetting before as well as after keeps a language or table set by an earlier test from leaking
// in; the first test relies on this to find English current without choosing it.
class LocalizationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Localization::Reset();
    auto table = LanguageTable::LoadFile(Testing::DemoDir() + "/Languages.json");
    ASSERT_TRUE(table) << table.error();
    Localization::SetTable(std::make_shared<LanguageTable>(std::move(*table)));
  }
  void TearDown() override { Localization::Reset(); }
};

TEST_F(LocalizationTest, TextByTermInTheCurrentLanguage) {
  EXPECT_EQ(Localization::CurrentLanguage(), "English");
  EXPECT_EQ(Localization::GetTranslation("Demo_Title"), "Fennic demo");
  ASSERT_TRUE(Localization::SetCurrentLanguage("Chinese"));
  EXPECT_EQ(Localization::GetTranslation("Demo_Title"), "演示");
  std::string text;
  EXPECT_TRUE(Localization::TryGetTranslation("Demo_Greeting", text));
  EXPECT_EQ(text, "你好，玩家！");
}

TEST_F(LocalizationTest, MissingTextFallsBackToEnglishAndIsLoggedOnce) {
  ASSERT_TRUE(Localization::SetCurrentLanguage("Chinese"));
  // Started after the language change, so the single record expected below can only come from the
  // lookups.
  ScopedLogCapture capture;
  EXPECT_EQ(Localization::GetTranslation("Demo_Ok"), "OK");
  // The second lookup gives the same fallback but adds no record, so a label that asks again and
  // again does not fill the log.
  EXPECT_EQ(Localization::GetTranslation("Demo_Ok"), "OK");
  ASSERT_EQ(capture.Records().size(), 1u);
  EXPECT_TRUE(capture.Contains("term \"Demo_Ok\" has no Chinese text; using English"));
  std::string text;
  // Unlike GetTranslation, this reports the gap: it returns false although an English text exists.
  EXPECT_FALSE(Localization::TryGetTranslation("Demo_Ok", text));
}

TEST_F(LocalizationTest, UnknownTermShowsTheTermAndIsLogged) {
  ScopedLogCapture capture;
  // The term itself stands in for the text, so a caller still has something to show.
  EXPECT_EQ(Localization::GetTranslation("No_Such_Term"), "No_Such_Term");
  EXPECT_TRUE(capture.Contains("missing term \"No_Such_Term\""));
}

TEST_F(LocalizationTest, UnknownLanguageIsRefusedAndRevisionMovesOnChange) {
  const auto before = Localization::Revision();
  ScopedLogCapture capture;
  EXPECT_FALSE(Localization::SetCurrentLanguage("Klingon"));
  EXPECT_EQ(Localization::CurrentLanguage(), "English");
  // A refused change must not look like a change to anyone comparing revisions. Only a later value
  // being greater is promised, not by how much.
  EXPECT_EQ(Localization::Revision(), before);
  EXPECT_TRUE(capture.Contains("no language \"Klingon\""));
  ASSERT_TRUE(Localization::SetCurrentLanguage("Chinese"));
  EXPECT_GT(Localization::Revision(), before);
}

TEST(LanguageTableTest, MalformedTablesNameTheFileAndPlace) {
  struct Case {
    const char* text;
    const char* message;
  };
  // A slash inside a key is written ~1 in a place, as JSON Pointer does, so the term "A/B" reads
  // /terms/A~1B and is not mistaken for B inside A.
  const Case cases[] = {
      {"{ \"languages\": [\"English\"], ", "t.json: not JSON"},
      {R"({ "languages": ["English"] })", "t.json: /: missing required field \"terms\""},
      {R"({ "terms": {} })", "t.json: /: missing required field \"languages\""},
      {R"({ "languages": ["English", "English"], "terms": {} })",
       "t.json: /languages/1: language \"English\" is listed twice"},
      {R"({ "languages": ["English"], "terms": { "A": { "French": "x" } } })",
       "t.json: /terms/A/French: language \"French\" is not in \"languages\""},
      {R"({ "languages": ["English"], "terms": { "A": { "English": 3 } } })",
       "t.json: /terms/A/English: expected a text, found a number"},
      {R"({ "languages": ["English"], "terms": { "A/B": "x" } })",
       "t.json: /terms/A~1B: expected an object, found a text"},
  };
  for (const Case& c : cases) {
    auto table = LanguageTable::Parse("t.json", c.text);
    ASSERT_FALSE(table) << c.text;
    // Comparing only the start leaves out the parser's own details, which may follow "not JSON".
    EXPECT_EQ(table.error().substr(0, std::string(c.message).size()), c.message) << table.error();
  }
}

}  // namespace
}  // namespace Platform
