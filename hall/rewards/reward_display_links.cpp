#include "hall/rewards/reward_display_links.h"

#include "platform/core/log.h"

namespace Hall {

namespace {

// The blocker is a plain flag here: nothing on screen to block until the
// hall screen brings its own.
class FlagRewardDisplayLinks final : public IRewardDisplayLinks {
 public:
  bool IsBlockerShowing() const override { return _blocking; }
  void ShowBlocker() override { _blocking = true; }
  void CloseBlocker() override { _blocking = false; }
  void UnlockClubsView() override { Platform::Log::Info("[RewardDisplay]", "the clubs are unlocked"); }

 private:
  bool _blocking = false;
};

}  // namespace

IRewardDisplayLinks& IRewardDisplayLinks::Fallback() {
  static FlagRewardDisplayLinks links;
  return links;
}

}  // namespace Hall
