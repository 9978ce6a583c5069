/*
 * Wires the hall's shared systems to one request manager for as long as the object lives. The
 * constructor builds the manager over the hall's link, hands the systems their request objects or
 * callbacks, and calls Init last; the destructor takes these back before the members they point to
 * are destroyed.
 */
#include "hall/login/login_services.h"

#include "hall/leaderboard/leaderboard_system.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/ui_type.h"
#include "hall/login/stored_fennic_prefs_data.h"
#include "hall/records/ui_congratulations_panel.h"
#include "hall/userdata/reward_fly.h"
#include "hall/zone/game_data_list_system.h"
#include "hall/zone/game_zone.h"

namespace Hall {

namespace {
// Static, so it outlives LoginServices and can carry the manager put in place by the destructor.
Protocol::FennicHallLink& LinkWithoutHall() {
  static Protocol::FennicHallLink link;
  return link;
}
// The records' loading indicator is the hall link's; the collect-all
// totals go to the congratulations panel and collected prizes fly.
RecordHallHooks HallRecordHooks(HallMessageLink& link) {
  // These hooks refer to the link without owning it, so it has to outlive them.
  RecordHallHooks hooks;
  hooks.showLoading = [&link] { link.ShowLoading(); };
  hooks.closeLoading = [&link] { link.CloseLoading(); };
  hooks.showCongratulations = [](int creditsT, int creditsF, int diamond, int exp, int count) {
    using ClientFramework::UIManager;
    if (!UIManager::HasInstance()) return;
    if (auto* panel = UIManager::Instance()->ShowUI<UICongratulationsPanel>(ClientFramework::UIType::UICongratulations))
      panel->SetReward(creditsT, creditsF, diamond, exp, count);
  };
  hooks.flyRewards = [](int credits, int diamond) { RewardFly::Get().SetReward(0, credits, diamond, 0, false, {}); };
  return hooks;
}

}  // namespace

// Initialisation follows the declaration order in the header: the link, then the manager over it,
// then the requests that use the manager. Reordering those members would hand out objects not yet
// built.
LoginServices::LoginServices()
    : _manager(&Protocol::FennicMessageMgr::Use(_link, OpenFennicPrefsData())),
      _userDataRequests(std::make_unique<InstalledUserDataRequests>(*_manager)) {
  GameZone::InstallQueries();
  GameDataListSystem::Instance().Listen(
      [this](GameDataListSystem::ListAnswer answer) { _manager->RequestRefreshGameList(std::move(answer)); });
  _recordRequests = std::make_unique<MessageMgrRecordRequests>(*_manager);
  GameRecordDataListSystem::Instance().Use(_recordRequests.get(), HallRecordHooks(_link));
  GameRecordList::Install(&_recordLoader);
  _leaderboardRequests = std::make_unique<MessageMgrLeaderboardRequests>(*_manager);
  ActivityEntranceList::Instance().Use(_leaderboardRequests->EntranceListRequest());
  LeaderboardSystem::Instance().Use(_leaderboardRequests.get(), _leaderboardRequests->Hooks(_link));
  _manager->Init();
}

LoginServices::~LoginServices() {
  LeaderboardSystem::Instance().Use(nullptr);
  ActivityEntranceList::Instance().Use({});
  GameRecordList::Install(nullptr);
  GameRecordDataListSystem::Instance().Use(nullptr);
  GameDataListSystem::Instance().Listen({});
  GameZone::Reset();
  // Released by hand while the manager it was built on is still the current one; the line below
  // replaces that.
  _userDataRequests.reset();
  (void)Protocol::FennicMessageMgr::Use(LinkWithoutHall());
}

}  // namespace Hall
