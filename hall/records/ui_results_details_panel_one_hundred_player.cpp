/*
 * Draws a race result on two pages and passes the claim and close events to RaceResultsDetails,
 * which holds the data and the rules. OnCreate builds that object, so it has to run before SetData
 * has any effect. SetData then hands the result over, fills the texts and opens the rank page at
 * its start. Paging moves _firstRow, which both the row drawing and the pinned-row check in
 * OnUpdate read.
 */
#include "hall/records/ui_results_details_panel_one_hundred_player.h"

#include <string>

#include "framework/ui/ui_manager.h"
#include "framework/ui/ui_type.h"
#include "hall/boot/game_assets.h"
#include "hall/records/game_record_data_list_system.h"
#include "hall/records/record_rules.h"
#include "hall/text/number_expand.h"
#include "hall/userdata/reward_fly.h"
#include "hall/userdata/user_info.h"
#include "hall/zone/game_zone.h"
#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Hall {

namespace {

using GameMessage::TextOf;

// The close hook keeps a reference to the panel. The panel in turn owns the details object that
// stores the hooks.
RaceResultsHooks HallHooks(UIResultsDetailsPanelOneHundredPlayer& panel) {
  RaceResultsHooks hooks;
  hooks.refreshRecords = [] { GameRecordDataListSystem::Instance().ReGetData(false); };
  hooks.syncBalances = [] { UserInfo::Instance().SyncUserBalance(false, true, true, {}, false, {}); };
  hooks.flyRewards = [](int creditsT, int creditsF, int diamond, int exp) {
    RewardFly::Get().SetReward(creditsT, creditsF, diamond, exp, false, {});
  };
  // No advert service on the desktop: the offer ends at once, without bonus.
  hooks.offerRoundOver = [](int, std::function<void(int)> done) { done(0); };
  hooks.addExperience = [](int exp) { UserInfo::Instance().ExpChange(exp); };
  hooks.close = [&panel] { panel.Close(); };
  return hooks;
}

// Answers every claim with a failure while no records are installed.
class NoRecordRequests final : public IRecordRequests {
 public:
  // Each answer here runs before the call returns, which keeps the rule of exactly one answer per
  // request.
  void GetGameRecords(bool, Answer<GameMessage::MSGGameRecordsDataList> call) override { call(false, nullptr); }
  void GetRanking(std::int32_t, std::int32_t, const std::string&, Answer<GameMessage::MSGGameResultData> call) override {
    call(false, nullptr);
  }
  std::string ReportRoundReward(const std::string&, const std::string&, int, int, int, int, bool,
                                std::function<void(bool)> call) override {
    call(false);
    return {};
  }
  void ClaimRace(const std::string&, Answer<GameMessage::MSGHundredRaceClaimData> call) override {
    call(false, nullptr);
  }
};

// OnCreate calls this and the details object keeps the reference it gets. The fallback is static
// so that this reference stays valid after the function returns.
IRecordRequests& Requests() {
  static NoRecordRequests none;
  IRecordRequests* installed = GameRecordDataListSystem::Instance().requests();
  return installed != nullptr ? *installed : none;
}

// A missing row, child or label is passed over, so only that one text is lost.
void SetText(Platform::SceneObject* row, std::string_view path, std::string text) {
  if (row == nullptr) return;
  if (Platform::SceneObject* child = row->Find(path)) {
    if (auto* label = child->GetComponent<Platform::Text>()) label->SetText(std::move(text));
  }
}

// Serves the list rows and the pinned row alike, so both need children with these four names.
void FillRow(Platform::SceneObject* row, const GameMessage::MSGGameResultPlayerData& player) {
  SetText(row, "Rank", std::to_string(player.rank));
  SetText(row, "Name", std::string(TextOf(player.name)));
  SetText(row, "Score", std::to_string(player.score));
  SetText(row, "Prize", RecordRules::RewardText(player.rewards));
}

}  // namespace

UIResultsDetailsPanelOneHundredPlayer::UIResultsDetailsPanelOneHundredPlayer() {
  uiCfg.package = GameAssets::Package_Hall();
  uiCfg.location = kLocation;
  uiCfg.uiLayer = ClientFramework::UILayer::UILayer;
}

void UIResultsDetailsPanelOneHundredPlayer::Open(bool isRoundOver, bool isNoviceGuide,
                                                 const GameMessage::MSGGameResultData& result) {
  using ClientFramework::UIManager;
  if (!UIManager::HasInstance()) return;
  // ShowUI can yield null, and the result is then dropped.
  if (auto* panel = UIManager::Instance()->ShowUI<UIResultsDetailsPanelOneHundredPlayer>(
          ClientFramework::UIType::UIResultsDetailsPanelOneHundredPlayer))
    panel->SetData(isRoundOver, isNoviceGuide, result);
}

void UIResultsDetailsPanelOneHundredPlayer::OnCreate() {
  // Built before the buttons are wired, because the claim handler uses _details without a null
  // check.
  _details = std::make_unique<RaceResultsDetails>(Requests(), HallHooks(*this));
  const auto click = [this](const char* path, std::function<void()> action) {
    if (auto* button = GetChild<Platform::Button>(path)) button->onClick().AddListener(std::move(action));
  };
  click("ClaimBtn", [this] { _details->OnClickedClaimButton(); });
  click("OKBtn", [this] { Close(); });
  click("RankTab", [this] { ShowRankPage(true); });
  click("RewardTab", [this] { ShowRankPage(false); });
  // The target may lie before the first page or past the last one; ScrollTo clamps it.
  click("RankPage/PrevBtn", [this] { ScrollTo(_firstRow - RowsPerPage); });
  click("RankPage/NextBtn", [this] { ScrollTo(_firstRow + RowsPerPage); });
}

void UIResultsDetailsPanelOneHundredPlayer::SetData(bool isRoundOver, bool isNoviceGuide,
                                                    const GameMessage::MSGGameResultData& result) {
  if (!_details) return;
  // This comes first: the title, the buttons, the player's index and the prize rows below are all
  // read back from the details object.
  _details->SetData(isRoundOver, isNoviceGuide, result, UserInfo::Instance().UserId());
  // A waiting prize also counts as complete for the title, even when IsCompleted says no.
  const bool completed = RecordRules::IsCompleted(result);
  if (auto* title = GetChild<Platform::Text>("Title"))
    title->SetText(completed || _details->claimShown() ? "Race complete" : "Waiting for the other players");
  // The claim and OK buttons are set to opposite states, so a waiting prize puts the claim button
  // in the place of OK.
  if (Platform::SceneObject* claim = GetChildGo("ClaimBtn")) claim->SetActive(_details->claimShown());
  if (Platform::SceneObject* ok = GetChildGo("OKBtn")) ok->SetActive(!_details->claimShown());
  const int self = _details->selfIndexInLoopListView();
  // The index must be a position in this same rankList. It is -1 when the player has no row; the
  // pinned row then keeps its old text, but PinnedRowShown keeps it hidden.
  if (self >= 0) FillRow(GetChildGo("BottomSelf"), result.rankList[static_cast<std::size_t>(self)]);
  DrawRewardRows();
  // Reset before ShowRankPage, which draws from _firstRow; otherwise a new result would open on
  // the page last viewed.
  _firstRow = 0;
  ShowRankPage(true);
}

void UIResultsDetailsPanelOneHundredPlayer::ShowRankPage(bool rankPage) {
  _rankPage = rankPage;
  if (Platform::SceneObject* page = GetChildGo("RankPage")) page->SetActive(rankPage);
  if (Platform::SceneObject* page = GetChildGo("RewardPage")) page->SetActive(!rankPage);
  if (rankPage) DrawRankRows();
  // Updates the pinned row at once instead of leaving it in its old state until the next update.
  OnUpdate();
}

void UIResultsDetailsPanelOneHundredPlayer::ScrollTo(int firstRow) {
  if (!_details) return;
  const int count = _details->playersCount();
  // The upper bound is the first row of the last page: 25 players give 24 - 4 = 20, and 100 give
  // 99 - 9 = 90, so "next" on row 90 asks for 100 and stays at 90. With no players the bound works
  // out as -1 + 1 = 0. The value is only clamped, not rounded, so callers should pass multiples of
  // RowsPerPage.
  _firstRow = std::max(0, std::min(firstRow, count - 1 - (count - 1) % RowsPerPage));
  DrawRankRows();
}

void UIResultsDetailsPanelOneHundredPlayer::DrawRankRows() {
  if (!_details) return;
  const auto& rows = _details->resultData().rankList;
  for (int i = 0; i < RowsPerPage; ++i) {
    Platform::SceneObject* row = GetChildGo("RankPage/Row" + std::to_string(i));
    if (row == nullptr) continue;
    // On the page starting at 20 of a 25-row list, the first five rows show entries 20 to 24 and
    // the other five are hidden.
    const int index = _firstRow + i;
    row->SetActive(index < static_cast<int>(rows.size()));
    if (index < static_cast<int>(rows.size())) FillRow(row, rows[static_cast<std::size_t>(index)]);
  }
}

void UIResultsDetailsPanelOneHundredPlayer::DrawRewardRows() {
  const auto& list = _details->rewardsPageDisplayList();
  // The bound is inclusive: twelve single ranks plus the closing "K+" row make 13 rows. _details
  // is not checked here, since SetData has done so.
  for (int i = 0; i <= RaceResultsDetails::Fixed100PlayerRewardsCount; ++i) {
    Platform::SceneObject* row = GetChildGo("RewardPage/Row" + std::to_string(i));
    if (row == nullptr) continue;
    row->SetActive(i < static_cast<int>(list.size()));
    if (i >= static_cast<int>(list.size())) continue;
    SetText(row, "Rank", list[static_cast<std::size_t>(i)].ranks);
    SetText(row, "Prize", RecordRules::RewardText(list[static_cast<std::size_t>(i)].rewards));
  }
}

// The visible range is inclusive, hence the -1. With _firstRow 10 it is 10 to 19: a player at
// index 19 has no pinned row, one at index 20 does. The reward page always hides it.
void UIResultsDetailsPanelOneHundredPlayer::OnUpdate() {
  if (!_details) return;
  if (Platform::SceneObject* pinned = GetChildGo("BottomSelf"))
    pinned->SetActive(_rankPage && _details->PinnedRowShown(_firstRow, _firstRow + RowsPerPage - 1));
}

void UIResultsDetailsPanelOneHundredPlayer::OnClose() {
  // _details is still null if the panel closes before OnCreate has run.
  if (_details) _details->OnClose();
}

}  // namespace Hall
