/*
 * Shows a match result as a title and a list of player rows that fills up over several frames.
 * SetData stores the result, hides the old rows and sets the row index back to zero; OnUpdate then
 * fills the next row each frame until the rank list is used up, cloning the template only when no
 * earlier clone is left. When the panel was opened for a finished round, closing it leads on to
 * the round-over prompt, whose callback refreshes the balances.
 */
#include "hall/match/ui_results_details_panel.h"

#include "framework/ui/ui_manager.h"
#include "framework/ui/ui_type.h"
#include "hall/boot/game_assets.h"
#include "hall/match/game_result_states.h"
#include "hall/match/match_services.h"
#include "hall/text/number_expand.h"
#include "hall/userdata/user_info.h"
#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Hall {

using GameMessage::MSGGameResultData;

namespace {

constexpr const char* kTag = "UIResultsDetailsPanel";

void SetText(Platform::SceneObject& object, const char* path, std::string text) {
  if (Platform::SceneObject* child = object.Find(path))
    if (auto* label = child->GetComponent<Platform::Text>()) label->SetText(std::move(text));
}

// Units with an amount of zero are left out and the rest are joined by single spaces in the order
// given, so a list of nothing but zeros gives an empty text. A unit that is neither kind of
// credits is written plainly: 5 of "gems" reads "5 gems".
std::string RewardText(const std::vector<GameMessage::MSGUnit>& rewards) {
  std::string text;
  for (const GameMessage::MSGUnit& unit : rewards) {
    if (unit.number == 0) continue;
    const std::string_view name = GameMessage::TextOf(unit.unit);
    std::string part;
    if (name == "credits") part = NumberExpand::ToCreditsWithTImage(unit.number);
    else if (name == "bonus_credits") part = NumberExpand::ToCreditsWithFImage(unit.number);
    else part = std::to_string(unit.number) + " " + std::string(name);
    text += (text.empty() ? "" : " ") + part;
  }
  return text;
}

}  // namespace

UIResultsDetailsPanel::UIResultsDetailsPanel() {
  uiCfg.package = GameAssets::Package_Hall();
  uiCfg.location = kLocation;
  uiCfg.uiLayer = ClientFramework::UILayer::PopLayer;
}

// Null means that there is no UI manager or that the panel did not open; only the second is
// logged. The panel is shown before SetData because the labels can be filled only once its objects
// exist.
UIResultsDetailsPanel* UIResultsDetailsPanel::OpenWith(const MSGGameResultData& result, bool isRoundOver,
                                                       bool isNoviceGuide) {
  using ClientFramework::UIManager;
  if (!UIManager::HasInstance()) return nullptr;
  auto* panel = UIManager::Instance()->ShowUI<UIResultsDetailsPanel>(ClientFramework::UIType::UIResultsDetails);
  if (panel == nullptr) {
    Platform::Log::Error(kTag, "the results panel does not open");
    return nullptr;
  }
  panel->SetData(result, isRoundOver, isNoviceGuide);
  return panel;
}

void UIResultsDetailsPanel::OnCreate() {
  // The list rows are cloned from this one; without it the title still shows, but OnUpdate adds no
  // rows.
  if (Platform::SceneObject* row = GetChildGo("Rows/Row")) _template = Platform::Ref<Platform::SceneObject>(row);
  if (auto* close = GetChild<Platform::Button>("CloseBtn")) close->onClick().AddListener([this] { ClickClose(); });
}

void UIResultsDetailsPanel::SetData(const MSGGameResultData& result, bool isRoundOver, bool isNoviceGuide) {
  _result = result;
  _isRoundOver = isRoundOver;
  _isNoviceGuide = isNoviceGuide;
  // Old clones are hidden rather than destroyed, and refilled from index 0. When a list of 3
  // follows a fully shown list of 5, three clones are reused and two stay hidden.
  _rowsShown = 0;
  for (const auto& row : _rows)
    if (Platform::SceneObject* object = row.Get()) object->SetActive(false);
  if (panelGo.Get() == nullptr) return;
  SetText(*panelGo, "Id", "ID:" + std::string(GameMessage::TextOf(result.resultId)));
  SetText(*panelGo, "Title", TitleOf(result, UserInfo::Instance().UserId()));
  Platform::Log::Info(kTag, "result ", GameMessage::TextOf(result.pkSeqId), ": ",
                      TitleOf(result, UserInfo::Instance().UserId()), ", ", result.rankList.size(), " rows");
}

// The rank is given only once the result is complete; until then the title is the waiting tip.
std::string UIResultsDetailsPanel::TitleOf(const MSGGameResultData& result, int uid) {
  if (!GameResultStates::IsCompleted(result)) return kWaitingTip;
  return "Rank " + std::to_string(GameResultStates::OwnRank(result, uid));
}

void UIResultsDetailsPanel::OnUpdate() {
  // One row a frame, so a long list never stalls a frame.
  if (_rowsShown >= _result.rankList.size() || _template.Get() == nullptr) return;
  // Runs only when the index has passed the last clone, so _rows never holds more clones than the
  // longest list has needed.
  if (_rowsShown >= _rows.size())
    _rows.emplace_back(&Platform::Instantiate(*_template, _template->parent()));
  Platform::SceneObject& row = *_rows[_rowsShown];
  const auto& data = _result.rankList[_rowsShown];
  FillRow(row, data, data.uid == UserInfo::Instance().UserId());
  row.SetName("Row_" + std::to_string(_rowsShown));
  row.SetActive(true);
  ++_rowsShown;
}

void UIResultsDetailsPanel::FillRow(Platform::SceneObject& row, const GameMessage::MSGGameResultPlayerData& data,
                                    bool own) const {
  SetText(row, "Rank", std::to_string(data.rank));
  SetText(row, "Name", std::string(GameMessage::TextOf(data.name)) + (own ? " (you)" : ""));
  SetText(row, "Score", std::to_string(data.score));
  SetText(row, "Reward", RewardText(data.rewards));
}

void UIResultsDetailsPanel::ClickClose() {
  using ClientFramework::UIManager;
  if (UIManager::HasInstance()) UIManager::Instance()->Close(ClientFramework::UIType::UIResultsDetails);
  if (!_isRoundOver) return;
  // Cleared before the prompt, so a second click on close does not bring it up again.
  _isRoundOver = false;
  const int rank = GameResultStates::OwnRank(_result, UserInfo::Instance().UserId());
  Platform::Log::Info(kTag, "closed after the match, rank ", rank);
  // The callback captures nothing from the panel, so it does not depend on the panel still
  // existing when it runs.
  RoundOverPrompt::Get().ShowAdOrRateUsOnRoundOver(rank, [](int) {
    // The server paid the match as it completed: the refresh brings the
    // balances, and what it credited flies to the counters.
    UserInfo::Instance().SyncUserBalance(false, true, true, {}, true, {});
  });
}

}  // namespace Hall
