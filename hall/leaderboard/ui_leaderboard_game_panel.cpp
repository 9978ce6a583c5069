/*
 * Draws the RANK ranking a page at a time and, after a claim, a pop-up with the prize. Redraw
 * reads the board afresh from LeaderboardSystem on show, on scrolling and when the update event
 * names this kind, and it sets the row count and the player's index. Scrolling, the pinned row and
 * the claim rely on those two values, so they follow the last redraw. Claim and continue both
 * settle through LeaderboardSystem, which is handed the closing of the panel as its next step.
 */
#include "hall/leaderboard/ui_leaderboard_game_panel.h"

#include <algorithm>
#include <string>

#include "framework/event_ids.h"
#include "framework/uni_event.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/ui_type.h"
#include "hall/boot/game_assets.h"
#include "hall/leaderboard/leaderboard_system.h"
#include "hall/text/number_expand.h"
#include "hall/userdata/user_info.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Hall {

namespace {

using GameMessage::TextOf;

const std::string kKind = LeaderboardSystem::kRank;

void SetText(Platform::SceneObject* row, std::string_view path, std::string text) {
  if (row == nullptr) return;
  if (Platform::SceneObject* child = row->Find(path)) {
    if (auto* label = child->GetComponent<Platform::Text>()) label->SetText(std::move(text));
  }
}

// The two credit units go through NumberExpand::ToCredits; another unit shows its number and name,
// so 5 of "gems" reads "5 gems".
std::string UnitText(const GameMessage::MSGUnit& unit) {
  const auto name = TextOf(unit.unit);
  if (name == "credits" || name == "bonus_credits") return NumberExpand::ToCredits(unit.number);
  return std::to_string(unit.number) + " " + std::string(name);
}

std::string PrizeText(const std::vector<GameMessage::MSGUnit>& units) {
  std::string text;
  for (const auto& unit : units) text += (text.empty() ? "" : " + ") + UnitText(unit);
  return text;
}

void FillRow(Platform::SceneObject* row, const GameMessage::MSGLeaderboardPlayerData& player) {
  SetText(row, "Rank", std::to_string(player.rank));
  SetText(row, "Name", std::string(TextOf(player.userName)));
  SetText(row, "Score", std::to_string(player.score));
  SetText(row, "Prize", PrizeText(player.rankRewards));
}

}  // namespace

UILeaderboardGamePanel::UILeaderboardGamePanel() {
  uiCfg.package = GameAssets::Package_Hall();
  uiCfg.location = kLocation;
  uiCfg.uiLayer = ClientFramework::UILayer::UILayer;
}

void UILeaderboardGamePanel::OnCreate() {
  const auto click = [this](const char* path, std::function<void()> action) {
    if (auto* button = GetChild<Platform::Button>(path)) button->onClick().AddListener(std::move(action));
  };
  click("CloseBtn", [this] { Close(); });
  click("List/PrevBtn", [this] { ScrollTo(_firstRow - RowsPerPage); });
  click("List/NextBtn", [this] { ScrollTo(_firstRow + RowsPerPage); });
  click("ClaimBtn", [this] { ClickClaim(); });
  click("ContinueBtn", [this] { ClickContinue(); });
  (void)ClientFramework::UniEvent::AddListener<std::string>(
      ClientFramework::GameEventType::LeaderboardDataUpdated,
      ClientFramework::Callback<std::string>::Bind<&UILeaderboardGamePanel::HandleDataUpdated>(this));
}

// The destructor runs this too, so the listener bound to this object does not outlive the panel.
// The removal must name the same event and method as the registration in OnCreate.
void UILeaderboardGamePanel::OnDestory() {
  (void)ClientFramework::UniEvent::RemoveListener<std::string>(
      ClientFramework::GameEventType::LeaderboardDataUpdated,
      ClientFramework::Callback<std::string>::Bind<&UILeaderboardGamePanel::HandleDataUpdated>(this));
}

void UILeaderboardGamePanel::HandleDataUpdated(std::string kind) {
  if (kind == kKind) Redraw();
}

void UILeaderboardGamePanel::Redraw() {
  LeaderboardSystem& boards = LeaderboardSystem::Instance();
  const GameMessage::MSGLeaderboardData* data = boards.DetailData(kKind);
  // Without data the count becomes 0 and the index -1, which keeps the code below from
  // dereferencing the null rows.
  const auto* rows = data != nullptr ? &data->rankData : nullptr;
  _rowCount = rows != nullptr ? static_cast<int>(rows->size()) : 0;
  _selfIndex = -1;
  const std::int64_t self = UserInfo::Instance().UserId();
  for (int i = 0; i < _rowCount; ++i) {
    if ((*rows)[static_cast<std::size_t>(i)].uid == self) _selfIndex = i;
  }
  for (int i = 0; i < RowsPerPage; ++i) {
    Platform::SceneObject* row = GetChildGo("List/Row" + std::to_string(i));
    if (row == nullptr) continue;
    const int index = _firstRow + i;
    // With 23 rows and _firstRow 20, the first three row objects are filled and the other seven
    // hidden.
    row->SetActive(index < _rowCount);
    if (index < _rowCount) FillRow(row, (*rows)[static_cast<std::size_t>(index)]);
  }
  // Only the texts are set here; OnUpdate, called at the end, decides from the fresh index whether
  // the pinned row is visible.
  if (_selfIndex >= 0) FillRow(GetChildGo("BottomSelf"), (*rows)[static_cast<std::size_t>(_selfIndex)]);
  const bool final = boards.State(kKind) == ELeaderboardState::COMPLETED;
  const bool prize = _selfIndex >= 0 && !(*rows)[static_cast<std::size_t>(_selfIndex)].rankRewards.empty();
  // Both buttons stay hidden until the state is COMPLETED; then one or the other is active, never
  // both.
  if (Platform::SceneObject* claim = GetChildGo("ClaimBtn")) claim->SetActive(final && prize);
  if (Platform::SceneObject* next = GetChildGo("ContinueBtn")) next->SetActive(final && !prize);
  if (auto* time = GetChild<Platform::Text>("Time")) time->SetText(boards.GetSettlementTimeDisplay(kKind));
  OnUpdate();
}

void UILeaderboardGamePanel::ScrollTo(int firstRow) {
  // Start of the last page: 23 rows give 22 / 10 * 10 = 20, and 20 rows give 10, so a full last
  // page is not followed by an empty one.
  const int lastPage = _rowCount == 0 ? 0 : (_rowCount - 1) / RowsPerPage * RowsPerPage;
  _firstRow = std::clamp(firstRow, 0, lastPage);
  Redraw();
}

void UILeaderboardGamePanel::OnUpdate() {
  const ELeaderboardState state = LeaderboardSystem::Instance().State(kKind);
  const bool pinning = state == ELeaderboardState::PROCESSING || state == ELeaderboardState::BILLING;
  // With _firstRow 10 the page covers indexes 10 to 19, so a player at 19 is in view and one at 20
  // is not.
  const bool outOfView = _selfIndex >= 0 && (_selfIndex < _firstRow || _selfIndex >= _firstRow + RowsPerPage);
  if (Platform::SceneObject* pinned = GetChildGo("BottomSelf")) pinned->SetActive(pinning && outOfView);
}

void UILeaderboardGamePanel::ClickClaim() {
  const int rank = _selfIndex + 1;
  LeaderboardSystem::Instance().RequestSettlement(
      kKind,
      [rank](const GameMessage::MSGUnit& prize) {
        using ClientFramework::UIManager;
        if (!UIManager::HasInstance()) return;
        if (auto* panel = UIManager::Instance()->ShowUI<UILeaderboardRewardsPanel>(
                ClientFramework::UIType::UILeaderboardRewardsPanel))
          panel->SetData(rank, prize);
      },
      [this] { Close(); });
}

void UILeaderboardGamePanel::ClickContinue() {
  // The prize callback is left empty, so no rewards panel opens from here.
  LeaderboardSystem::Instance().RequestSettlement(kKind, {}, [this] { Close(); });
}

UILeaderboardRewardsPanel::UILeaderboardRewardsPanel() {
  uiCfg.package = GameAssets::Package_Hall();
  uiCfg.location = kLocation;
  uiCfg.uiLayer = ClientFramework::UILayer::PopLayer;
}

void UILeaderboardRewardsPanel::OnCreate() {
  if (auto* ok = GetChild<Platform::Button>("Content/OKBtn")) ok->onClick().AddListener([this] { Close(); });
}

// Stores nothing and writes straight to the labels, so it has to run once the layout exists;
// ClickClaim calls it on the panel ShowUI returns.
void UILeaderboardRewardsPanel::SetData(int rank, const GameMessage::MSGUnit& prize) {
  if (auto* label = GetChild<Platform::Text>("Content/Rank")) label->SetText("Rank " + std::to_string(rank));
  if (auto* label = GetChild<Platform::Text>("Content/Prize")) label->SetText(UnitText(prize));
}

}  // namespace Hall
