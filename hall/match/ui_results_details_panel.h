#pragma once
// The results of a regular match (panel 101, "UIResultsDetails" in the hall
// package): "ID:" and the result id, a title by state (completed: the
// player's rank; waiting or pending: the matching tip) and one row per
// ranked player, made one a frame. Its button closes it; after a match the
// round-over prompt for the player's rank runs, then the balances are
// refreshed and what the match credited flies to the counters.

#include <cstddef>
#include <vector>

#include "framework/ui/base_panel.h"
#include "platform/core/scene_object.h"
#include "protocol/messages/match_result_records.h"

namespace Hall {

class UIResultsDetailsPanel final : public ClientFramework::BasePanel {
 public:
  static constexpr const char* kLocation = "UIResultsDetails";
  static constexpr const char* kWaitingTip = "Waiting for the other players to finish...";
  UIResultsDetailsPanel();

  // Shows the panel with `result`; null when it cannot be shown (logged).
  static UIResultsDetailsPanel* OpenWith(const GameMessage::MSGGameResultData& result, bool isRoundOver,
                                         bool isNoviceGuide);
  void SetData(const GameMessage::MSGGameResultData& result, bool isRoundOver, bool isNoviceGuide);
  // What the close button does.
  void ClickClose();

  // "Rank 1" for a completed result, the waiting tip otherwise.
  static std::string TitleOf(const GameMessage::MSGGameResultData& result, int uid);
  std::size_t RowsShown() const { return _rowsShown; }
  const GameMessage::MSGGameResultData& Result() const { return _result; }

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void FillRow(Platform::SceneObject& row, const GameMessage::MSGGameResultPlayerData& data, bool own) const;

  GameMessage::MSGGameResultData _result;
  bool _isRoundOver = false;
  bool _isNoviceGuide = false;
  std::size_t _rowsShown = 0;
  Platform::Ref<Platform::SceneObject> _template;
  std::vector<Platform::Ref<Platform::SceneObject>> _rows;
};

}  // namespace Hall
