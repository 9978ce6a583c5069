#pragma once
// Panel 102 ("UIResultsDetailsOneHundredPlayer", UI layer, hall package):
// the hundred-player race results. The rank page lists the entrants ten to
// a page ("RankPage/Row0" … "Row9", "RankPage/PrevBtn", "RankPage/NextBtn")
// with the player's row pinned at the bottom ("BottomSelf") whenever its
// page is not the one shown; the reward page ("RewardPage/Row0" … "Row12")
// lists the prizes; "ClaimBtn" claims a waiting prize, "OKBtn" closes. The
// logic is RaceResultsDetails'.

#include <memory>

#include "framework/ui/base_panel.h"
#include "hall/records/race_results_details.h"

namespace Hall {

class UIResultsDetailsPanelOneHundredPlayer final : public ClientFramework::BasePanel {
 public:
  static constexpr const char* kLocation = "UIResultsDetailsOneHundredPlayer";
  static constexpr int RowsPerPage = 10;

  UIResultsDetailsPanelOneHundredPlayer();

  // Opens the panel (when there is a panel manager) with a race result.
  static void Open(bool isRoundOver, bool isNoviceGuide, const GameMessage::MSGGameResultData& result);

  void SetData(bool isRoundOver, bool isNoviceGuide, const GameMessage::MSGGameResultData& result);
  void ShowRankPage(bool rankPage);
  void ScrollTo(int firstRow);
  const RaceResultsDetails* details() const { return _details.get(); }

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnClose() override;

 private:
  void DrawRankRows();
  void DrawRewardRows();

  std::unique_ptr<RaceResultsDetails> _details;
  bool _rankPage = true;
  int _firstRow = 0;
};

}  // namespace Hall
