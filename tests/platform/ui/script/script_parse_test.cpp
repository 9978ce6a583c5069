/*
 * Pins down the text format of UI scripts: which commands parse, what each one stores, and how a
 * bad line is reported. ParseScript takes the whole text plus a file name that is used in its
 * messages, and yields either the full command list or a single error. Key names are also checked
 * directly through ScriptKeyNamed.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/script/script.h"

namespace Platform {
namespace {

using Kind = ScriptCommand::Kind;

TEST(ScriptParseTest, ReadsEveryCommandWithCommentsAndBlankLines) {
  const auto script = ParseScript(
      "# boot, then dismiss the box\n"
      "\n"
      "frames 3\r\n"
      "  wait 0.5   # half a second\n"
      "tap 621 1340.5\n"
      "drag 100 2000 100 500 0.25\n"
      "key Return\n"
      "key q\n"
      "type  Ann # not a comment\n"
      "screenshot out dir/shot.png\n"
      "dump tree.json\n"
      "quit\n",
      "s.txt");
  // Stops the test here on a parse error, because the lines below dereference the result.
  ASSERT_TRUE(script) << script.error();
  ASSERT_EQ(script->size(), 10u);
  const auto& c = *script;
  EXPECT_EQ(c[0].kind, Kind::Frames);
  EXPECT_EQ(c[0].frames, 3);
  EXPECT_EQ(c[0].line, 3);
  EXPECT_EQ(c[1].kind, Kind::Wait);
  EXPECT_DOUBLE_EQ(c[1].seconds, 0.5);
  EXPECT_EQ(c[2].kind, Kind::Tap);
  EXPECT_FLOAT_EQ(c[2].from.y, 1340.5f);
  EXPECT_EQ(c[3].kind, Kind::Drag);
  EXPECT_FLOAT_EQ(c[3].to.y, 500.0f);
  EXPECT_DOUBLE_EQ(c[3].seconds, 0.25);
  EXPECT_EQ(c[4].key, KeyCode::Return);
  // A single character key uses its lower-case character code as the key code.
  EXPECT_EQ(c[5].key, KeyCode('q'));
  EXPECT_EQ(c[6].kind, Kind::Type);
  EXPECT_EQ(c[6].text, " Ann # not a comment");  // after the one separating space, as it stands
  // The rest of the line is one file name, so spaces inside it need no quotes.
  EXPECT_EQ(c[7].text, "out dir/shot.png");
  EXPECT_EQ(c[8].kind, Kind::Dump);
  EXPECT_EQ(c[9].kind, Kind::Quit);
  EXPECT_EQ(c[9].line, 12);
}

TEST(ScriptParseTest, AMalformedLineNamesTheFileAndLine) {
  struct Case {
    const char* line;
    const char* error;
  };
  // The wrong number of arguments, a word that is no number and a number out of range each get
  // their own wording. "nan" and "inf" are refused as numbers, and a trailing comment does not
  // count as a file name.
  const Case cases[] = {
      {"jump 3", "s.txt:2: unknown command \"jump\""},
      {"frames", "s.txt:2: \"frames\" takes one whole number, 0 or more"},
      {"frames -1", "s.txt:2: \"frames\" takes one whole number, 0 or more"},
      {"frames 2.5", "s.txt:2: \"frames\" takes one whole number, 0 or more"},
      {"wait -1", "s.txt:2: \"wait\" takes seconds, 0 or more"},
      {"wait soon", "s.txt:2: \"soon\" is not a number"},
      {"tap 10", "s.txt:2: \"tap\" takes 2 numbers"},
      {"tap 10 20 30", "s.txt:2: \"tap\" takes 2 numbers"},
      {"tap 10 nan", "s.txt:2: \"nan\" is not a number"},
      {"tap 10 inf", "s.txt:2: \"inf\" is not a number"},
      {"drag 1 2 3 4", "s.txt:2: \"drag\" takes 5 numbers"},
      {"drag 1 2 3 4 -1", "s.txt:2: \"drag\" takes seconds, 0 or more"},
      {"key", "s.txt:2: \"key\" takes one key name"},
      {"key F13", "s.txt:2: unknown key \"F13\""},
      {"type", "s.txt:2: \"type\" takes a text"},
      {"screenshot", "s.txt:2: \"screenshot\" takes a file name"},
      {"dump   # nowhere", "s.txt:2: \"dump\" takes a file name"},
      {"quit now", "s.txt:2: \"quit\" takes nothing"},
  };
  for (const Case& c : cases) {
    // The bad line sits second between two valid ones, so the message must say 2 and one bad line
    // must fail the whole script.
    const auto script = ParseScript(std::string("frames 1\n") + c.line + "\nquit\n", "s.txt");
    ASSERT_FALSE(script) << c.line;
    EXPECT_EQ(script.error(), c.error);
  }
  // A file that cannot be opened is an error too, not an empty script.
  EXPECT_FALSE(LoadScript("/nonexistent/fennic/script.txt"));
}

TEST(ScriptParseTest, KeyNames) {
  // Names match in any letter case, and "back" and "Enter" are second names for Escape and Return.
  EXPECT_EQ(ScriptKeyNamed("ESCAPE"), KeyCode::Escape);
  EXPECT_EQ(ScriptKeyNamed("back"), KeyCode::Escape);
  EXPECT_EQ(ScriptKeyNamed("Enter"), KeyCode::Return);
  EXPECT_EQ(ScriptKeyNamed("Backspace"), KeyCode::Backspace);
  EXPECT_EQ(ScriptKeyNamed("left"), KeyCode::LeftArrow);
  EXPECT_EQ(ScriptKeyNamed("A"), KeyCode('a'));
  EXPECT_EQ(ScriptKeyNamed("7"), KeyCode('7'));
  // A character that names no key gives None, which callers must tell apart from a real key.
  EXPECT_EQ(ScriptKeyNamed("#"), KeyCode::None);
}

}  // namespace
}  // namespace Platform
