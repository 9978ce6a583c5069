// The results view on a headless scene: both sections in list order, red
// dots until seen, the collect bar only with a completed current record,
// taps raising the record events, and rank updates.

#include "hall/records/hall_results_view.h"

#include <memory>

#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "tests/hall/records/records_fixture.h"

namespace Hall::Testing {
namespace {

using Platform::SceneObject;

// Builds by hand the object tree the view looks up by name, so no layout file is needed. The names
// must match the view's lookups exactly. Taps are collected from the events, as the view itself
// carries out no collecting.
class HallResultsViewTest : public RecordsFixture {
 protected:
  void SetUp() override {
    RecordsFixture::SetUp();
    // The engine has to exist before the first scene object is created.
    engine = std::make_unique<Platform::Engine>();
    view = &SceneObject::Create("Results");
    SceneObject::Create("CurTitle", view);
    SceneObject::Create("ComTitle", view);
    // The single row that both sections take as their pattern. It is switched off below, so that
    // it does not show as a record itself.
    SceneObject& row = SceneObject::Create("Row", view);
    row.AddComponent<Platform::Button>();
    for (const char* label : {"Title", "Date", "Score", "Rank", "Rewards"})
      SceneObject::Create(label, &row).AddComponent<Platform::Text>();
    for (const char* mark : {"Collect", "InProgress", "RedDot", "Medal1", "Medal2", "Medal3"})
      SceneObject::Create(mark, &row);
    row.SetActive(false);
    SceneObject& bar = SceneObject::Create("CollectBar", view);
    SceneObject::Create("CollectBtn", &bar).AddComponent<Platform::Button>();
    Listen<std::string, bool>(GameEventType::UserClickRecordItem,
                              [this](const std::string& id, bool isCur) { taps.emplace_back(id, isCur); });
    Listen<>(GameEventType::CollectAllCurCompletedRewards, [this] { ++collectAll; });
  }
  void TearDown() override {
    // Torn down in reverse: the view refers to scene objects, so it goes before the engine, and
    // both go before the base closes the events.
    results.reset();
    engine.reset();
    RecordsFixture::TearDown();
  }
  // The path must exist and carry a Text, because the result of Find is used directly.
  static std::string TextAt(const HallResultItem& item, std::string_view path) {
    return item.object().Find(path)->GetComponent<Platform::Text>()->text();
  }
  static bool Shown(const HallResultItem& item, std::string_view path) {
    return item.object().Find(path)->activeSelf();
  }

  std::unique_ptr<Platform::Engine> engine;
  // Not owned; results is built over this object.
  SceneObject* view = nullptr;
  std::unique_ptr<HallResultsView> results;
  std::vector<std::pair<std::string, bool>> taps;
  int collectAll = 0;
};

// Follows one view from its first drawing through taps, single-row updates and a redraw after a
// new fetch.
TEST_F(HallResultsViewTest, RowsMarksAndTheCollectBarFollowTheRecords) {
  auto seen = Record(4, "completed");
  seen.pkResult = "7";
  Start(MSGGameRecordsDataList{{Record(1, "processing"), Record(2, "completed", kSelf, {{std::string("credits"), 500}})},
                               {Record(3, "completed"), seen},
                               {}});
  system().AddRecordByGameEnd(Ranking(4, true, 1));  // marks the fourth as seen
  // Built after the records are in place, so the first drawing has to take the seen state from the
  // system and not from an event.
  results = std::make_unique<HallResultsView>(*view);
  // Showing the view moves the system to the short poll period; hiding it at the end moves it
  // back.
  results->SetShown(true);
  EXPECT_EQ(system().TargetUpdateTime(), GameRecordDataListSystem::UpdateTime_InRecordPage);

  ASSERT_EQ(results->curItems().size(), 2u);
  ASSERT_EQ(results->comItems().size(), 2u);
  // Record 1 is open with an empty pkResult, so its rank reads "--" and it shows the progress mark
  // instead of the collect mark.
  const auto& open = results->curItems()[0];
  EXPECT_EQ(TextAt(open, "Rank"), "--");
  EXPECT_TRUE(Shown(open, "InProgress"));
  EXPECT_FALSE(Shown(open, "Collect"));
  const auto& done = results->curItems()[1];
  EXPECT_TRUE(Shown(done, "Collect"));
  // Record 2 has pkResult "1", which selects the first medal.
  EXPECT_TRUE(Shown(done, "Medal1"));
  EXPECT_FALSE(TextAt(done, "Rewards").empty());
  EXPECT_TRUE(results->bottomContentIsShow());
  // The completed section is newest first: 4 at index 0 and 3 at index 1, although the fetch
  // listed 3 before 4.
  EXPECT_TRUE(Shown(results->comItems()[1], "RedDot")) << "never opened";
  EXPECT_FALSE(Shown(results->comItems()[0], "RedDot")) << "seen when it came in complete";

  results->curItems()[0].object().GetComponent<Platform::Button>()->Click();
  view->Find("CollectBar/CollectBtn")->GetComponent<Platform::Button>()->Click();
  // True marks a row of the current section.
  EXPECT_EQ(taps.front(), (std::pair<std::string, bool>{SeqId(1), true}));
  EXPECT_EQ(collectAll, 1);

  // These two events change one row in place, without another fetch.
  UniEvent::Run<std::string, int>(GameEventType::HallResultsUpdateRank, SeqId(1), 2);
  EXPECT_EQ(TextAt(results->curItems()[0], "Rank"), "2");
  UniEvent::Run<std::string>(GameEventType::HallResultsHideRedPoint, SeqId(3));
  EXPECT_FALSE(Shown(results->comItems()[1], "RedDot"));

  // Without a completed current record the bar goes.
  requests.fetches.clear();
  system().ReGetData(true);
  // Record 2 was the completed record that held the bar up. The open record that stays is not
  // enough.
  requests.AnswerFetch(MSGGameRecordsDataList{{Record(1, "processing")}, {}, {}});
  EXPECT_FALSE(results->bottomContentIsShow());
  EXPECT_EQ(results->curItems().size(), 1u);
  results->SetShown(false);
  EXPECT_EQ(system().TargetUpdateTime(), GameRecordDataListSystem::UpdateTime);
}

}  // namespace
}  // namespace Hall::Testing
