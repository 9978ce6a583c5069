/*
 * Carries the login from signing in to the hall as a chain of callbacks: the sign-in answer starts
 * the record load, whose answer either opens the first-time page or starts the payload routine.
 * Two things have to meet before GoGame runs: a progress of 100, which sets fennicReady, and
 * entryPackageReady. Whichever comes second makes the call, from UpdateProgress or through the
 * function parked in EntryPackageCall. The login's asynchronous answers carry the entry number
 * they started under and do nothing if it has changed. Later payload requests come in by event and
 * share GameBaseDataCall.
 */
#include "hall/login/fsm_scene_login.h"

#include <cmath>
#include <utility>

#include "framework/event_ids_game.h"
#include "framework/event_ids_patch.h"
#include "framework/uni_event.h"
#include "framework/native/deep_link_scheme_manager.h"
#include "hall/boot/game_entry.h"
#include "hall/boot/startup_clock.h"
#include "hall/hallscene/game_round_manager.h"
#include "hall/hallscene/hall_link_router.h"
#include "hall/hallscene/hall_services.h"
#include "hall/images/hall_pictures.h"
#include "hall/login/app_version_system.h"
#include "hall/login/first_page_opener.h"
#include "hall/login/game_record_list.h"
#include "hall/login/game_start_type.h"
#include "hall/login/login_services.h"
#include "hall/userdata/data_manager.h"
#include "hall/userdata/game_data.h"
#include "hall/userdata/server_time_system.h"
#include "hall/userdata/user_info.h"
#include "hall/zone/game_zone.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "protocol/requests/fennic_event_mgr.h"

namespace Hall {

namespace {
using ClientFramework::Callback;
using ClientFramework::GameEventType;
using ClientFramework::PatchEventType;
using ClientFramework::UniEvent;

// Rounds instead of truncating, so a float just under its decimal value still counts whole: the
// steps give 20, 30, 30 and 20, which add up to exactly 100.
int Hundredths(float step) { return static_cast<int>(std::lround(step * 100.0f)); }

// Links wait in the holder from the sign-in until the start-up data is in.
void HoldLinks(bool hold) {
  if (auto* holder = ClientFramework::DeepLinkSchemeManager::Instance()) holder->SetCanInvokeCall(!hold);
}
}  // namespace

FsmSceneLogin::FsmSceneLogin() = default;

FsmSceneLogin::~FsmSceneLogin() {
  _baseDataSteps.Stop();
  Subscribe(false);
  if (_listeningPackage) {
    (void)UniEvent::RemoveListener<>(GameEventType::EntryPackageReady,
                                     Callback<>::Bind<&FsmSceneLogin::Handle_EntryPackageReady>(this));
  }
}

void FsmSceneLogin::Subscribe(bool on) {
  if (on == _subscribed) return;
  _subscribed = on;
  const auto baseData = Callback<int>::Bind<&FsmSceneLogin::HandleRequestGameBaseData>(this);
  if (on) {
    (void)UniEvent::AddListener<int>(GameEventType::RequestGameBaseData, baseData);
  } else {
    (void)UniEvent::RemoveListener<int>(GameEventType::RequestGameBaseData, baseData);
  }
}

void FsmSceneLogin::OnCreate(ClientFramework::StateMachine* machine) {
  _machine = machine;
  // Held from creation to destruction rather than per entry, so payload requests raised while the
  // player is in the hall are still answered.
  Subscribe(true);
  HallLinkRouter::Instance().Attach();
}

void FsmSceneLogin::OnEnter() {
  Platform::Log::Info(kTag, "login state entered after ", StartupClock::ElapsedMilliseconds(), " ms (frame ",
                      Platform::Time::frameCount(), ")");
  // An answer asked for in entry 1 finds 2 here after a second entry and is dropped, so it cannot
  // add to the new run's progress.
  ++_entry;
  _enteredFrame = Platform::Time::frameCount();
  // Signed out (or not yet in): the hall's timers stop asking the server.
  GameZone::GameState = GameScene::Login;
  GameZone::ToHallFromLogin = true;
  HoldLinks(true);
  HallLinkRouter::Instance().HallLeft();
  _enteredMs = StartupClock::ElapsedMilliseconds();
  _wentToHall = false;
  _outdated = false;
  EntryPackageCall = nullptr;
  // Readiness sticks once seen. The direct question covers a package that was ready before this
  // state listened for the event.
  entryPackageReady = entryPackageReady || GameEntry::IsEntryPackageReady();
  if (entryPackageReady) StartHallPictures();
  if (!entryPackageReady && !_listeningPackage) {
    _listeningPackage = true;
    (void)UniEvent::AddListener<>(GameEventType::EntryPackageReady,
                                  Callback<>::Bind<&FsmSceneLogin::Handle_EntryPackageReady>(this));
  }
  // Comes last because it already reports progress, which reads entryPackageReady and can lead on
  // to GoGame, which reads _wentToHall.
  FennicLogin();
}

void FsmSceneLogin::OnExit() {
  _baseDataSteps.Stop();
  if (!_listeningPackage) return;
  _listeningPackage = false;
  (void)UniEvent::RemoveListener<>(GameEventType::EntryPackageReady,
                                   Callback<>::Bind<&FsmSceneLogin::Handle_EntryPackageReady>(this));
}

void FsmSceneLogin::FennicLogin() {
  fennicReady = false;
  nowProgress = INIT;
  _progressHundredths = 0;
  UpdateProgress(INIT);
  // Made on the first entry and kept for later ones, so a new sign-in reuses the same manager and
  // link.
  if (!_services) _services = std::make_unique<LoginServices>();
  if (Protocol::FennicEventMgr& events = _services->manager().events(); !events.isInit()) events.Init();
  const int entry = _entry;
  _services->manager().Login([this, entry] {
    if (entry == _entry) FennicLoginCall();
  });
}

void FsmSceneLogin::FennicLoginCall() {
  UpdateProgress(LOGIN);
  RequestUserGameData();
}

void FsmSceneLogin::RequestUserGameData() {
  const int entry = _entry;
  DataManager::Instance().Init([this, entry] {
    if (entry == _entry) UserGameDataCall();
  });
}

void FsmSceneLogin::UserGameDataCall() {
  // A new player's payload request waits for the page to be finished, and the page waits for the
  // hall package. The progress stays at 20% meanwhile.
  if (DataManager::Instance().NoviceGuide()) {
    if (entryPackageReady) {
      EntryPackageCall_NoviceGuide();
    } else {
      EntryPackageCall = [this] { EntryPackageCall_NoviceGuide(); };
    }
    return;
  }
  // A returning player needs no page, so the payload is fetched while the package may still be
  // loading; the parked call only sets the title and enters the hall if the progress is already
  // whole.
  RequestBaseGameData();
  EntryPackageCall = [this] { EntryPackageCall_GoGame(); };
}

void FsmSceneLogin::EntryPackageCall_NoviceGuide() {
  EntryPackageCall = nullptr;
  UniEvent::Run<bool>(PatchEventType::PatchingProgressVisible, false);
  const int entry = _entry;
  FirstPageOpener::Current().Open([this, entry] {
    if (entry == _entry) RequestBaseGameData();
  });
}

void FsmSceneLogin::RequestBaseGameData() {
  _baseDataSteps.Stop();
  _baseDataSteps = Platform::StartRoutine(RequestBaseGameDataSteps());
}

// Spreads the work over frames. The payload request goes out before the record list load, but
// their answers may come in either order, as each adds its own share: 50 after the record, then 80
// or 70, then 100.
Platform::Routine FsmSceneLogin::RequestBaseGameDataSteps() {
  if (entryPackageReady) {
    UniEvent::Run<std::string>(PatchEventType::UpdatePatchingTitle, TITLE);
    UniEvent::Run<bool>(PatchEventType::PatchingProgressVisible, true);
  }
  co_await Platform::NextFrame();
  GameRoundManager::Get().Create();
  UpdateProgress(USER_DATA);
  co_await Platform::NextFrame();
  requestGameBaseDataType = static_cast<int>(EGameStartType::Login);
  const int entry = _entry;
  _services->manager().GameBaseData(requestGameBaseDataType,
                                    [this, entry](const GameMessage::MSGGameBaseData& baseData) {
                                      if (entry == _entry) GameBaseDataCall(baseData);
                                    });
  co_await Platform::NextFrame();
  IGameActivities& activities = GameActivities::Get();
  activities.Init();
  activities.InitLeaderboards();
  activities.PostAppResumeEventByLogin();
  GameRecordList::Current().Load([this, entry] {
    if (entry == _entry) GameRecordDataCall();
  });
}

void FsmSceneLogin::GameBaseDataCall(const GameMessage::MSGGameBaseData& baseData) {
  const bool atLogin = requestGameBaseDataType == static_cast<int>(EGameStartType::Login);
  if (atLogin && baseData.conf) {
    const std::string minimum(GameMessage::TextOf(baseData.conf->appVersion));
    if (!AppVersionSystem::CanGame(minimum, AppVersionSystem::LocalVersion())) {
      // Returning from this branch leaves out BASE_DATA, so the progress can reach at most 70 and
      // GoGame is not called. The links stay held and the old payload stays in GameData.
      _outdated = true;
      Platform::Log::Warning(kTag, "this app version ", AppVersionSystem::LocalVersion(), " is older than ", minimum);
      const std::string store(GameMessage::TextOf(baseData.conf->appUrl));
      _services->manager().ShowTipMsg(AppVersionSystem::kOutdatedTip,
                                      [store] { AppVersionSystem::OpenStore(store); });
      return;
    }
  }
  GameData::BaseData = baseData;
  ++GameZone::UIDataValue;
  if (baseData.baseTimeData) {
    ServerTimeSystem::GetInstance().Init(*baseData.baseTimeData);
    RecordLoginTimes(baseData.baseTimeData->timestamp);
  }
  HoldLinks(false);
  if (atLogin) {
    UpdateProgress(BASE_DATA);
  } else {
    UniEvent::Run<int>(GameEventType::UpdateGameBaseData, requestGameBaseDataType);
  }
}

void FsmSceneLogin::RecordLoginTimes(std::int64_t serverMillis) {
  DataManager& data = DataManager::Instance();
  // Zero means no creation time is recorded yet, so the server's time becomes it. Milliseconds are
  // stored, while the analytics calls get seconds: 1700000000000 goes out as 1700000000.
  if (data.UserCreateTime() == 0) data.SetUserCreateTime(static_cast<double>(serverMillis));
  Protocol::FennicEventMgr& events = _services->manager().events();
  events.SetUserCreateTime(static_cast<std::int64_t>(data.UserCreateTime()) / 1000);
  events.SetUserLastLoginTime(serverMillis / 1000);
}

void FsmSceneLogin::GameRecordDataCall() { UpdateProgress(RECORD_DATA); }

std::string FsmSceneLogin::ProgressText() const {
  if (_progressHundredths >= 100) return "100%";
  return std::to_string(_progressHundredths) + "%";
}

void FsmSceneLogin::UpdateProgress(float step) {
  _progressHundredths += Hundredths(step);
  nowProgress = static_cast<float>(_progressHundredths) / 100.0f;
  if (entryPackageReady) {
    UniEvent::Run<std::string, float>(PatchEventType::UpdatePatchingProgress, ProgressText(), nowProgress);
  }
  // Without the package only fennicReady is kept, and EntryPackageCall_GoGame reads it when the
  // package arrives.
  if (_progressHundredths >= 100) {
    fennicReady = true;
    if (entryPackageReady) GoGame();
  }
}

void FsmSceneLogin::Handle_EntryPackageReady() {
  Platform::Log::Info(kTag, "Entry Package Ready!!!");
  entryPackageReady = true;
  StartHallPictures();
  if (EntryPackageCall) {
    // Moved to a local first, since the called method clears EntryPackageCall and would otherwise
    // destroy the function while it runs.
    const std::function<void()> call = std::move(EntryPackageCall);
    EntryPackageCall = nullptr;
    call();
  }
}

void FsmSceneLogin::HandleRequestGameBaseData(int type) {
  if (!_services) return;
  HallMusic::Get().StopMusic();
  requestGameBaseDataType = type;
  _services->manager().GameBaseData(type, [this](const GameMessage::MSGGameBaseData& baseData) {
    GameBaseDataCall(baseData);
  });
}

void FsmSceneLogin::EntryPackageCall_GoGame() {
  UniEvent::Run<std::string>(PatchEventType::UpdatePatchingTitle, TITLE);
  EntryPackageCall = nullptr;
  // If steps are still missing, the UpdateProgress that completes them calls GoGame itself, as the
  // package is now in.
  if (fennicReady) GoGame();
}

void FsmSceneLogin::GoGame() {
  // Two paths lead here, so the flag keeps LoginIn to one per entry; OnEnter clears it.
  if (_wentToHall) return;
  _wentToHall = true;
  Platform::Log::Info(kTag, "signed in as user ", UserInfo::Instance().UserId(), ", to the hall ",
                      Platform::Time::frameCount() - _enteredFrame, " frames and ",
                      StartupClock::ElapsedMilliseconds() - _enteredMs, " ms after entering");
  UniEvent::Run<>(GameEventType::LoginIn);
}

}  // namespace Hall
