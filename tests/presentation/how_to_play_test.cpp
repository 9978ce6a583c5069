// The how-to-play pages: every variant's pages load with a text and a
// picture; they open by themselves on a variant's first table, storing the
// first-play marker, and only from the "?" button afterwards, from the
// first page, the table paused while they show.

#include <gtest/gtest.h>

#include <fstream>

#include "engine/controller/match/game_manager.h"
#include "platform/core/pinned_deal.h"
#include "platform/core/player_prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_assets.h"
#include "presentation/how_to_play/how_to_play_panel.h"
#include "tests/presentation/presentation_fixture.h"
#include "tests/support/temp_folder.h"
#include "variants/runner/table_session.h"

namespace Tessary::Presentation::Testing {
namespace {

// Options for a table with a fixed deal, so each run plays the same cards. Spider's deal covers
// 104 cards, the other variants' 52.
Runner::SessionOptions Table(const std::string& variant) {
  UseSourceContent();
  Runner::SessionOptions options;
  options.variant = variant;
  options.deal = Platform::PinnedDeal(3, variant == "spider" ? 104 : 52);
  return options;
}

// Invokes the button's listeners directly, without going through pointer input. A failed ASSERT
// leaves only this helper, and the calling test goes on.
void Click(Platform::SceneObject* object) {
  ASSERT_NE(object, nullptr);
  object->GetComponent<Platform::Button>()->onClick().Invoke();
}

TEST(HowToPlay, EveryVariantHasPagesWithTextAndAPicture) {
  UseSourceContent();
  Platform::UiAssets pictures;
  // The pictures are loaded first because LoadFile looks up each page's preview among them.
  ASSERT_TRUE(HowToPlayDataContainer::LoadPictures(pictures));
  for (const char* variant : kVariants) {
    SCOPED_TRACE(variant);
    Platform::Result<HowToPlayDataContainer> pages = HowToPlayDataContainer::LoadFile(
        (Platform::Paths::ContentPath() / "how_to_play" / (std::string(variant) + ".json")).string(), &pictures);
    ASSERT_TRUE(pages) << pages.error();
    EXPECT_GE(pages->Pages.size(), 3u);
    for (const HowToPlayData& page : pages->Pages) {
      EXPECT_GT(page.Text.size(), 40u);
      EXPECT_NE(page.Preview, nullptr);
    }
  }
}

TEST(HowToPlay, AFileWithoutPagesOrAPageWithoutTextIsRefusedByName) {
  TestSupport::TempFolder folder;
  struct Case {
    const char* text;
    const char* error;
  };
  // The second file has a good page before the bad one, so its error must name index 1. No picture
  // set is passed, so these refusals do not depend on one.
  for (const Case each : {Case{"[]", "not an object with a list of pages"},
                          Case{R"({"pages": [{"text": "a"}, {"preview": "x/y"}]})", "/pages/1: a page needs a text"},
                          Case{R"({"pages": [{"text": "a", "preview": 3}]})", "/pages/0/preview: not a sprite name"}}) {
    SCOPED_TRACE(each.text);
    const std::string path = (folder.path() / "pages.json").string();
    { std::ofstream(path) << each.text; }
    // The stream above is a temporary that closes at the end of its statement, so the whole text
    // is on disk before it is read.
    Platform::Result<HowToPlayDataContainer> pages = HowToPlayDataContainer::LoadFile(path, nullptr);
    ASSERT_FALSE(pages);
    // The error must name both the file and the fault, wherever they stand in the message.
    EXPECT_NE(pages.error().find(path), std::string::npos);
    EXPECT_NE(pages.error().find(each.error), std::string::npos) << pages.error();
  }
}

TEST(HowToPlay, ThePagesOpenByThemselvesOnTheFirstTableThenOnlyFromTheHelpButton) {
  // Lives across the whole loop, so the marker stored by a variant's first table is still there
  // for its second. Each variant has its own key, so the next one starts unmarked.
  Controller::Testing::ScratchPrefs prefs;
  for (const char* variant : kVariants) {
    SCOPED_TRACE(variant);
    // The names are compared as std::string because comparing two char pointers would compare
    // addresses. For "klondike" the key becomes "KlondikeFirstPlay".
    const std::string key = std::string(variant == std::string("klondike") ? "Klondike"
                                        : variant == std::string("tripeaks") ? "Tripeaks"
                                        : variant == std::string("pyramid")  ? "Pyramid"
                                        : variant == std::string("spider")   ? "Spider"
                                                                             : "Freecell") +
                            "FirstPlay";
    EXPECT_FALSE(Platform::PlayerPrefs::HasKey(key));
    {
      // The inner scope destroys the first session before the second opens, so what the second
      // table knows of the first comes from the stored preferences.
      Runner::TableSession session(Table(variant));
      ASSERT_TRUE(session.Open());
      Platform::Result<HowToPlayManager*> opened = HowToPlayPanel::Open(*session.canvas(), variant, nullptr);
      ASSERT_TRUE(opened) << opened.error();
      HowToPlayManager& pages = **opened;
      EXPECT_EQ(pages.FirstPlayKey(), key);
      session.RunFor(0.2);
      EXPECT_TRUE(pages.IsShown());
      EXPECT_TRUE(Platform::PlayerPrefs::HasKey(key));
      EXPECT_TRUE(session.table().manager->IsGamePaused());
      ASSERT_NE(pages.Pager(), nullptr);
      EXPECT_GE(pages.Pager()->PageCount(), 3);
      EXPECT_EQ(pages.Pager()->CurrentPage(), 0);
      // Taken while the pages show; five more seconds must leave it unchanged.
      const int time = session.table().manager->TimeCount();
      session.RunFor(5);
      EXPECT_EQ(session.table().manager->TimeCount(), time) << "the clock waits while the pages show";
      Click(pages.sceneObject().Find("Pages/Box/Close"));
      EXPECT_FALSE(pages.IsShown());
      EXPECT_FALSE(session.table().manager->IsGamePaused());
    }
    Runner::TableSession again(Table(variant));
    ASSERT_TRUE(again.Open());
    // This time the table's keys are handed over too, for the Escape presses further down.
    HowToPlayManager& pages =
        *HowToPlayPanel::Open(*again.canvas(), variant, nullptr,
                              again.table().root->GetComponent<Controller::TableKeys>())
             .value();
    // Well beyond the 0.2 seconds in which the pages had appeared on the first table.
    again.RunFor(1);
    EXPECT_FALSE(pages.IsShown()) << "a second table does not open them by itself";
    Click(pages.sceneObject().Find("Help"));
    EXPECT_TRUE(pages.IsShown());
    EXPECT_EQ(pages.Pager()->CurrentPage(), 0);
    Click(pages.sceneObject().Find("Pages/Box/Right"));
    EXPECT_EQ(pages.Pager()->CurrentPage(), 1);
    // The game is paused here, so the page turn has to finish on time that keeps running during a
    // pause.
    again.RunFor(2);
    EXPECT_FALSE(pages.Pager()->IsLerping()) << "the pages turn while the table they cover is paused";
    Platform::SceneObject* content = pages.sceneObject().Find("Pages/Box/View/Content");
    ASSERT_NE(content, nullptr);
    ASSERT_GE(content->childCount(), 3);
    // Child 1 is the second page, the one the Right button has just turned to.
    Platform::SceneObject* text = content->GetChild(1).Find("Text");
    ASSERT_NE(text, nullptr) << content->GetChild(1).name();
    EXPECT_FALSE(text->GetComponent<Platform::Text>()->text().empty());
    // Escape over the pages closes them and nothing else; the next one asks
    // to end the game as usual.
    again.PressKey("escape");
    // If the same key press also reached the table, the end-now dialog would open and leave the
    // game paused.
    EXPECT_FALSE(pages.IsShown());
    EXPECT_FALSE(again.table().manager->IsGamePaused()) << "the end-now dialog did not open";
    again.PressKey("escape");
    EXPECT_TRUE(again.table().manager->IsGamePaused()) << "the end-now dialog opens";
  }
}

}  // namespace
}  // namespace Tessary::Presentation::Testing
