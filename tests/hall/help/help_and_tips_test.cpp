// The hall's shared dialogs on the hall package's own layouts: the message
// box, the banner tips, the marquee and the help screens.

#include <gtest/gtest.h>

#include "hall/boot/game_assets.h"
#include "hall/help/running_lamp_panel.h"
#include "hall/help/tip_msg_panel.h"
#include "hall/help/ui_banner_tip_panel.h"
#include "hall/help/ui_game_help_config.h"
#include "hall/help/ui_game_help_panels.h"
#include "hall/userdata/user_info.h"
#include "tests/framework/ui/panel_fixture.h"

namespace Hall {
namespace {

using ClientFramework::UIType;

class HelpAndTipsTest : public ClientFramework::Testing::PanelTest {
 protected:
  void SetUp() override {
    PanelTest::SetUp();
    contentLoader->AddPackage(GameAssets::Package_Hall(),
                              ClientFramework::Testing::SourceDir() + "/content/packages/HallPackage");
    auto table = Platform::LanguageTable::LoadFile(ClientFramework::Testing::SourceDir() +
                                                   "/content/packages/HallPackage/Languages.json");
    ASSERT_TRUE(table) << table.error();
    Platform::Localization::SetTable(std::make_shared<const Platform::LanguageTable>(std::move(table).value()));
    UIGameHelpConfig::Reset();
  }
  bool Showing(UIType type) const { return manager->IsShowing(type); }
};

TEST_F(HelpAndTipsTest, MessageBoxActionsDieMessagesAndTheCancelButton) {
  int oks = 0, cancels = 0;
  TipMsgPanel* box = TipMsgPanel::Instance();
  ASSERT_NE(box, nullptr);
  box->SetMsg("Server is busy", [&] { ++oks; }, true);
  EXPECT_EQ(box->Title(), "Tip");
  EXPECT_EQ(box->Message(), "Server is busy");
  EXPECT_FALSE(box->CancelShown());
  box->ClickOK();
  box->ClickOK();
  EXPECT_EQ(oks, 1) << "the action runs once and is cleared";
  EXPECT_TRUE(Showing(UIType::UITipMsg)) << "a die message stays";

  box = TipMsgPanel::Instance();
  box->SetMsg("Title", "Leave the table?", [&] { ++oks; }, [&] { ++cancels; }, false);
  EXPECT_TRUE(box->CancelShown());
  box->ClickCancel();
  EXPECT_EQ(cancels, 1);
  EXPECT_EQ(oks, 1);
  EXPECT_FALSE(Showing(UIType::UITipMsg));

  TipMsgPanel::Open("somethins error, please retry");
  box = TipMsgPanel::Instance();
  EXPECT_FALSE(box->CancelShown()) << "a message without a cancel action hides it again";
  EXPECT_EQ(box->Message(), "somethins error, please retry");
  box->ClickOK();
  EXPECT_FALSE(Showing(UIType::UITipMsg));
}

TEST_F(HelpAndTipsTest, TwoBannersBothRunAndThePanelClosesAfterTheSecond) {
  UIBannerTipPanel::Open("Saved!");
  Frames(12);  // 0.2 s later, a second one
  UIBannerTipPanel::Open("Level up!");
  UIBannerTipPanel* panel = manager->GetUI<UIBannerTipPanel>(UIType::UIBannerTip);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->ShowingCount(), 2);
  Frames(72);  // 1.4 s from the first: it has risen, stayed and gone
  EXPECT_EQ(panel->ShowingCount(), 1);
  EXPECT_TRUE(Showing(UIType::UIBannerTip));
  Frames(15);
  EXPECT_EQ(panel->ShowingCount(), 0);
  EXPECT_FALSE(Showing(UIType::UIBannerTip));
  // Rows are reused: a third tip after both went needs no new row.
  UIBannerTipPanel::Open("Again");
  EXPECT_EQ(panel->ShowingCount(), 1);
}

TEST_F(HelpAndTipsTest, TheMarqueeScrollsEachQueuedLineOnceInOrder) {
  RunningLampPanel::Open("Ann won 500 credits!");
  RunningLampPanel::Open("A new event\nstarts today");
  RunningLampPanel* lamp = manager->GetUI<RunningLampPanel>(UIType::UIRunningLamp);
  ASSERT_NE(lamp, nullptr);
  EXPECT_EQ(lamp->Current(), "Ann won 500 credits!");
  EXPECT_EQ(lamp->Waiting(), 1u);
  int frames = 0;
  while (lamp->Current() == "Ann won 500 credits!" && frames < 2000) {
    Frames(1);
    ++frames;
  }
  EXPECT_EQ(lamp->Current(), "A new event starts today") << "one line";
  EXPECT_GT(frames, 60) << "a line takes a while to cross";
  for (int i = 0; i < 2000 && Showing(UIType::UIRunningLamp); ++i) Frames(1);
  EXPECT_FALSE(Showing(UIType::UIRunningLamp));
  EXPECT_EQ(lamp->Current(), "");
}

TEST_F(HelpAndTipsTest, HelpListsShowEveryQuestionOfTheCategoryInOrder) {
  const struct {
    HelpType type;
    std::size_t count;
    const char* firstQuestion;
  } cases[] = {{HelpType::Account, 8, "How do I register?"},
               {HelpType::GamePlay, 18, "Am I playing against others with the same deal?"},
               {HelpType::Clubs, 13, "What is the club feature?"}};
  UIGameHelpPanel* help = UIGameHelpPanel::Open();
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->UserIdText(), "ID: " + std::to_string(UserInfo::Instance().UserId()));
  for (const auto& c : cases) {
    const HelpMap& map = UIGameHelpConfig::Get(c.type);
    ASSERT_EQ(map.size(), c.count);
    EXPECT_EQ(map.front().question, c.firstQuestion);
    for (const HelpEntry& entry : map) {
      EXPECT_FALSE(entry.answer.empty());
      EXPECT_EQ(entry.answer.find("_A_"), std::string::npos) << "every term has its text: " << entry.answer;
    }
    UIGameHelpPanel::Open()->ShowGameHelpDetail(c.type, map);
    EXPECT_FALSE(Showing(UIType::UIGameHelp));
    UIGameHelpDetailPanel* list = manager->GetUI<UIGameHelpDetailPanel>(UIType::UIGameHelpDetail);
    ASSERT_NE(list, nullptr);
    std::vector<std::string> expected;
    for (const HelpEntry& entry : map) expected.push_back(entry.question);
    EXPECT_EQ(list->ShownQuestions(), expected);
    Frames(1);
  }
  // A row opens its answer; closing the answer reopens the same list.
  UIGameHelpDetailPanel* list = manager->GetUI<UIGameHelpDetailPanel>(UIType::UIGameHelpDetail);
  list->ClickItem(2);
  UIGameHelpAnswerPanel* answer = manager->GetUI<UIGameHelpAnswerPanel>(UIType::UIGameHelpAnswer);
  ASSERT_NE(answer, nullptr);
  EXPECT_TRUE(Showing(UIType::UIGameHelpAnswer));
  EXPECT_FALSE(Showing(UIType::UIGameHelpDetail));
  EXPECT_EQ(answer->Question(), UIGameHelpConfig::Get(HelpType::Clubs)[2].question);
  EXPECT_EQ(answer->Answer(), UIGameHelpConfig::Get(HelpType::Clubs)[2].answer);
}

}  // namespace
}  // namespace Hall
