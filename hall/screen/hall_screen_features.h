#pragma once
// The hall screen's links to the features around it: the results tab shows
// the match records (HallResultsView), the gifts view carries the RANK
// board's tile, the top bar's avatar opens the profile (25), its menu
// button the hall menu (32, whose account entry reaches the account dialog
// 64), taps play the click sound, and the reward display's input blocker
// is the hall's blocker panel (185). The boot installs them once; without
// them the hall screen runs on its plain defaults (the screen's own tests).

#include <memory>

#include "hall/leaderboard/hall_gift_leaderboard_game_item.h"
#include "hall/records/hall_results_view.h"
#include "hall/rewards/reward_display_links.h"
#include "hall/screen/hall_hosted_views.h"
#include "hall/screen/hall_screen_links.h"

namespace Hall {

// The results tab: the records under the view's "Records" object. The
// records poll faster while the tab is the one shown.
class HallResultsTab final : public UIBaseItem {
 public:
  ~HallResultsTab() override;
  void OnCreate() override;
  void GameStart(EGameStartType startType) override;
  HallResultsView* Results() const { return _results.get(); }

 private:
  void HandleHallViewScroll(int type);

  std::unique_ptr<HallResultsView> _results;
  bool _listening = false;
};

// The gifts view's RANK board tile; the boards start with the hall and
// follow each new entrance list.
class HallLeaderboardTile final : public UIBaseItem {
 public:
  void OnCreate() override;
  void GameStart(EGameStartType startType) override;

 private:
  std::unique_ptr<HallGiftLeaderboardGameItem> _tile;
};

class HallFeatureViews final : public IHallHostedViews {
 public:
  std::unique_ptr<UIBaseItem> CreateResultsView() override;
  std::unique_ptr<UIBaseItem> CreateLeaderboardTile() override;
};

class HallFeatureLinks final : public IHallScreenLinks {
 public:
  void PlayClickSound() override;
  void LogEvent(const std::string& name) override;
  void OpenMenu() override;
  void OpenProfile() override;
  bool ClubsUnlocked() override;
};

// The experience bar's fill blocks input with panel 185.
class HallRewardDisplayLinks final : public IRewardDisplayLinks {
 public:
  bool IsBlockerShowing() const override;
  void ShowBlocker() override;
  void CloseBlocker() override;
  void UnlockClubsView() override;
};

// Fills HallHostedViews, HallScreenLinks and RewardDisplayLinks for the rest
// of the process.
void InstallHallScreenFeatures();

}  // namespace Hall
