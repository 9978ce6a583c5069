#pragma once
// Panel 40 ("UILeaderboardGame", UI layer, hall package): the RANK board's
// whole ranking, ten rows a page ("List/Row0" … "Row9", "List/PrevBtn",
// "List/NextBtn"). While the board runs or settles, the player's row is
// pinned at the bottom ("BottomSelf") whenever its page is not shown; once
// final, the bottom bar offers "ClaimBtn" when the player's row has a prize,
// else "ContinueBtn", both settling the board. Redrawn on
// LeaderboardDataUpdated (3070).

#include <string>

#include "framework/ui/base_panel.h"
#include "protocol/messages/common_records.h"

namespace Hall {

class UILeaderboardGamePanel final : public ClientFramework::BasePanel {
 public:
  static constexpr const char* kLocation = "UILeaderboardGame";
  static constexpr int RowsPerPage = 10;

  UILeaderboardGamePanel();
  ~UILeaderboardGamePanel() override { OnDestory(); }
  // Draws the board's ranking as it is now.
  void Redraw();
  void ScrollTo(int firstRow);
  // The player's row index in the ranking, -1 without one.
  int selfIndex() const { return _selfIndex; }

 protected:
  void OnCreate() override;
  void OnShow() override { Redraw(); }
  void OnUpdate() override;
  void OnDestory() override;

 private:
  void HandleDataUpdated(std::string kind);
  void ClickClaim();
  void ClickContinue();

  int _firstRow = 0;
  int _selfIndex = -1;
  int _rowCount = 0;
};

// Panel 156 ("UILeaderboardRewards", pop layer): the prize a settlement
// paid, with the player's rank; "OKBtn" closes it.
class UILeaderboardRewardsPanel final : public ClientFramework::BasePanel {
 public:
  static constexpr const char* kLocation = "UILeaderboardRewards";
  UILeaderboardRewardsPanel();
  void SetData(int rank, const GameMessage::MSGUnit& prize);

 protected:
  void OnCreate() override;
};

}  // namespace Hall
