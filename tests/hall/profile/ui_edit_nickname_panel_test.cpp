/*
 * Checks the nickname editor twice: first the bare rule that turns typed text into the name to
 * apply, then the open panel, whose Apply button must follow that rule. AppliedName returns the
 * trimmed name, or nothing when the text is empty, unchanged or not valid.
 */
#include "hall/profile/ui_edit_nickname_panel.h"

#include <gtest/gtest.h>

#include "hall/boot/game_assets.h"
#include "hall/userdata/user_info.h"
#include "tests/framework/ui/panel_fixture.h"

namespace Hall {
namespace {

TEST(UIEditNicknamePanelTest, ApplyIsOfferedOnlyForANewNameTheServerTakes) {
  const struct {
    std::string text;
    // The name that would be sent; none means Apply stays grey.
    std::optional<std::string> applied;
  } cases[] = {
      {"Bob", "Bob"},
      {"  Bob  ", "Bob"},                      // trimmed as the server stores it
      {"Ann", std::nullopt},                   // the current name
      {"  Ann ", std::nullopt},
      {"", std::nullopt},
      {"    ", std::nullopt},
      {"Bo\tb", std::nullopt},                 // a control character
      {"Bo\x7f", std::nullopt},
      {std::string(24, 'x'), std::string(24, 'x')},
      {std::string(25, 'x'), std::nullopt},
      {"\xc3\xa9l\xc3\xa9onore", "\xc3\xa9l\xc3\xa9onore"},  // code points, not bytes
      {"\xff\xfe", std::nullopt},               // not UTF-8
  };
  // The text is trimmed before it is compared, so "  Ann " equals the current name and is refused.
  // The limit is 24 characters: 24 pass and 25 do not.
  for (const auto& c : cases) EXPECT_EQ(UIEditNicknamePanel::AppliedName(c.text, "Ann"), c.applied) << c.text;
}

class EditNicknameTest : public ClientFramework::Testing::PanelTest {
 protected:
  // The base set-up comes first, as the content loader used here belongs to the base fixture.
  void SetUp() override {
    PanelTest::SetUp();
    contentLoader->AddPackage(GameAssets::Package_Hall(),
                              ClientFramework::Testing::SourceDir() + "/content/packages/HallPackage");
  }
};

TEST_F(EditNicknameTest, TheGreyApplyShowsUntilTheTextIsANewValidName) {
  UIEditNicknamePanel* editor = UIEditNicknamePanel::Open();
  ASSERT_NE(editor, nullptr);
  EXPECT_FALSE(editor->ApplyActive()) << "the current name: grey";
  editor->SetText("Fennec");
  EXPECT_TRUE(editor->ApplyActive());
  editor->SetText("Fen\tnec");
  EXPECT_FALSE(editor->ApplyActive()) << "a control character";
  editor->SetText("   ");
  EXPECT_FALSE(editor->ApplyActive());
  // The click must have no effect while the button is grey, so the editor is still open
  // afterwards.
  editor->ClickApply();  // grey: nothing is sent
  EXPECT_TRUE(manager->IsShowing(ClientFramework::UIType::UIEditNickname));
}

}  // namespace
}  // namespace Hall
