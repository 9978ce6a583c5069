#include "framework/ui/message_box.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/framework/ui/panel_fixture.h"

namespace ClientFramework::Testing {
namespace {

using Platform::SceneObject;

// The patching panel's message side: the real pre-package layout and its
// "MessgeBox" template.
class PatchingMessagesPanel final : public BasePanel {
 public:
  PatchingMessagesPanel() { uiCfg = UIConfig{kPrePackage, "UIPatching", UILayer::PopLayer, false}; }
  std::unique_ptr<MessageBoxList> messages;
  Platform::Ref<SceneObject> templateBox;

 protected:
  void OnCreate() override {
    SceneObject* box = GetChildGo("MessgeBox");
    ASSERT_NE(box, nullptr);
    box->SetActive(false);
    templateBox = box;
    messages = std::make_unique<MessageBoxList>(*box);
  }
};

class MessageBoxTest : public PanelTest {
 protected:
  void SetUp() override {
    PanelTest::SetUp();
    panel = manager->ShowUI<PatchingMessagesPanel>(UIType::UIPatching);
    ASSERT_NE(panel, nullptr);
  }

  // A tap on the box's OK button, handled at the start of the next frame.
  void TapOK(MessageBox& box) {
    engine->input().PushTap(CentreOf(*box.Object()->Find("Content/Btn_OK")));
    Frames(1);
  }

  PatchingMessagesPanel* panel = nullptr;
  std::vector<std::string> calls;
};

TEST_F(MessageBoxTest, OKRunsTheCallbackThenHidesTheBoxForReuse) {
  MessageBox* box = panel->messages->Show("Network error", [this] { calls.push_back("retry"); }, false);
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->ActiveSelf());
  EXPECT_EQ(box->ContentText(), "Network error");
  EXPECT_FALSE(panel->templateBox->activeSelf());
  // The clone sits beside the template, in front of its siblings.
  EXPECT_EQ(box->Object()->parent(), panel->panelGo.Get());
  EXPECT_EQ(box->Object()->GetSiblingIndex(), panel->panelGo->childCount() - 1);

  TapOK(*box);
  EXPECT_EQ(calls, std::vector<std::string>{"retry"});
  EXPECT_FALSE(box->ActiveSelf());
  EXPECT_EQ(box->ContentText(), "");

  // The hidden box is reused; its old callback is gone.
  EXPECT_EQ(panel->messages->Show("Second", nullptr, false), box);
  EXPECT_EQ(panel->messages->Count(), 1u);
  TapOK(*box);
  EXPECT_EQ(calls.size(), 1u);
  EXPECT_FALSE(box->ActiveSelf());
}

TEST_F(MessageBoxTest, AMessageThatStaysKeepsTheBoxOpenAfterOK) {
  MessageBox* box = panel->messages->Show("Update failed", [this] { calls.push_back("ok"); }, true);
  ASSERT_NE(box, nullptr);
  TapOK(*box);
  TapOK(*box);
  EXPECT_EQ(calls, (std::vector<std::string>{"ok", "ok"}));
  EXPECT_TRUE(box->ActiveSelf());
  EXPECT_EQ(box->ContentText(), "Update failed");
}

TEST_F(MessageBoxTest, AnOpenBoxIsNotReusedAndTheNewestIsInFront) {
  MessageBox* first = panel->messages->Show("First", [this] { calls.push_back("first"); }, false);
  MessageBox* second = panel->messages->Show("Second", [this] { calls.push_back("second"); }, false);
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  EXPECT_EQ(panel->messages->Count(), 2u);
  EXPECT_GT(second->Object()->GetSiblingIndex(), first->Object()->GetSiblingIndex());

  // Both boxes cover the same spot: the tap reaches the one in front.
  TapOK(*second);
  EXPECT_EQ(calls, std::vector<std::string>{"second"});
  TapOK(*first);
  EXPECT_EQ(calls, (std::vector<std::string>{"second", "first"}));
}

TEST_F(MessageBoxTest, ACallbackMayShowTheNextMessage) {
  MessageBox* box = panel->messages->Show(
      "Step one", [this] { panel->messages->Show("Step two", [this] { calls.push_back("two"); }, false); }, false);
  ASSERT_NE(box, nullptr);
  TapOK(*box);
  // The first box was still open while its callback ran, so a second one carries the next message.
  ASSERT_EQ(panel->messages->Count(), 2u);
  MessageBox* next = panel->messages->At(1);
  EXPECT_TRUE(next->ActiveSelf());
  EXPECT_EQ(next->ContentText(), "Step two");
  EXPECT_FALSE(box->ActiveSelf());
}

TEST_F(MessageBoxTest, ATemplateWithoutItsPartsIsRefused) {
  SceneObject& bare = SceneObject::Create("MessgeBox", panel->panelGo.Get());
  bare.SetActive(false);
  MessageBoxList list(bare);
  Platform::ScopedLogCapture log;
  EXPECT_EQ(list.Show("Lost", nullptr, false), nullptr);
  EXPECT_TRUE(log.Contains("no \"Content\"")) << log.Joined();
  EXPECT_EQ(list.Count(), 0u);
}

}  // namespace
}  // namespace ClientFramework::Testing
