/*
 * Runs the hall as a scene state. OnEnter reports the player's rounds, has StateHall open a panel,
 * then either launches the start routine (from the login) or resumes music and panel (from a
 * match). StartGameStart launches the routine for both OnEnter and the UpdateGameBaseData
 * listener, and keeps the handle so that the destructor can stop it. The routine reads _hallPanel
 * when it reaches the panel's step, so StateHall has to run first. The pause listener leaves
 * pauseType for the focus listener, which uses it to tell a hall feature's absence from a real
 * resume.
 */
#include "hall/hallscene/fsm_scene_hall.h"

#include <algorithm>

#include "framework/event_ids_game.h"
#include "framework/routine_utils.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/ui_type.h"
#include "framework/uni_event.h"
#include "hall/boot/hall_app_configs.h"
#include "hall/boot/startup_clock.h"
#include "hall/hallscene/hall_link_router.h"
#include "hall/hallscene/hall_panel_opener.h"
#include "hall/hallscene/hall_services.h"
#include "hall/userdata/data_manager.h"
#include "hall/userdata/game_data.h"
#include "hall/text/number_expand.h"
#include "hall/userdata/server_time_system.h"
#include "hall/userdata/user_info.h"
#include "hall/zone/game_data_list_system.h"
#include "hall/zone/game_zone.h"
#include "hall/zone/tutorial_game.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/time.h"

namespace Hall {

namespace {
using ClientFramework::Callback;
using ClientFramework::GameEventType;
using ClientFramework::UIManager;
using ClientFramework::UIType;
using ClientFramework::UniEvent;
}  // namespace

// The routines and the listeners all work on this object, so both are ended here; a start left
// running would resume on a destroyed state.
FsmSceneHall::~FsmSceneHall() {
  for (Platform::RoutineHandle& start : _starts) start.Stop();
  Subscribe(false);
}

// Repeating the current setting does nothing, so the destructor may call this even if OnCreate
// never ran. Removal binds the callbacks anew instead of storing them, and so relies on the same
// method and object giving an equal callback.
void FsmSceneHall::Subscribe(bool on) {
  if (on == _subscribed) return;
  _subscribed = on;
  const auto baseData = Callback<int>::Bind<&FsmSceneHall::HandleUpdateGameBaseData>(this);
  const auto pause = Callback<int>::Bind<&FsmSceneHall::HandleOnApplicationPauseType>(this);
  const auto focus = Callback<int>::Bind<&FsmSceneHall::HandleOnApplicationFocus>(this);
  if (on) {
    (void)UniEvent::AddListener<int>(GameEventType::UpdateGameBaseData, baseData);
    (void)UniEvent::AddListener<int>(GameEventType::OnApplicationPauseType, pause);
    (void)UniEvent::AddListener<int>(GameEventType::OnApplicationFocus, focus);
  } else {
    (void)UniEvent::RemoveListener<int>(GameEventType::UpdateGameBaseData, baseData);
    (void)UniEvent::RemoveListener<int>(GameEventType::OnApplicationPauseType, pause);
    (void)UniEvent::RemoveListener<int>(GameEventType::OnApplicationFocus, focus);
  }
}

void FsmSceneHall::OnCreate(ClientFramework::StateMachine* machine) {
  _machine = machine;
  Subscribe(true);
}

void FsmSceneHall::OnEnter() {
  if (GameZone::DEBUG) Platform::Log::Info(kTag, ": OnEnter");
  Platform::Log::Info(kTag, "hall for ", PlayerLine());
  _enteredFrame = Platform::Time::frameCount();
  _enteredMs = StartupClock::ElapsedMilliseconds();
  const DataManager& data = DataManager::Instance();
  if (data.NoviceGuide()) GameZone::ShowUIMaskRunning();
  // Goes out before any start can reach GameRoundOverContinue, which the fallback round manager
  // answers with the count it stored from this event.
  UniEvent::Run<int>(GameEventType::UpdateUserRounds, data.TotalGamesCount());
  AdaptionIPad();
  // Has to precede both branches below, since each of them works on the panel it opens.
  StateHall();
  if (GameZone::ToHallFromLogin) {
    StartGameStart(EGameStartType::Login);
  } else {
    BackHallFromGame();
  }
  // Comes after the panel is opened, because links that waited are routed inside this call.
  HallLinkRouter::Instance().HallEntered();
}

std::string FsmSceneHall::PlayerLine() {
  const UserInfo& user = UserInfo::Instance();
  return user.UserName() + " (id " + std::to_string(user.UserId()) + "), level " + std::to_string(user.Level()) +
         ", credits " + NumberExpand::ToCredits(user.Credits_T()) + ", bonus credits " +
         NumberExpand::ToCredits(user.Credits_F()) + ", diamonds " + std::to_string(user.Diamond());
}

void FsmSceneHall::OnExit() {
  // A running start goes on: its last step may be what left the hall (the
  // tutorial's GoGame), and the services it starts belong to the process.
  if (GameZone::DEBUG) Platform::Log::Info(kTag, ": OnExit");
}

void FsmSceneHall::AdaptionIPad() {
  if (!UIManager::IsIPad || !UIManager::HasInstance()) return;
  GameZone::CloseMaskShadows();
  if (AppConfigs::ScreenOrientation == ClientFramework::SelfScreenOrientation::Portrait) {
    UIManager::Instance()->SetCanvasScalerMatchWidth();
  } else {
    UIManager::Instance()->SetCanvasScalerMatchHeight();
  }
}

// After the ball game its small hall is closed first; the standalone game then gets the normal
// hall panel, otherwise the small hall is shown afresh. In that last case _hallPanel keeps what an
// earlier entry set, null included.
void FsmSceneHall::StateHall() {
  IHallPanelOpener& opener = HallPanelOpener::Get();
  if (GameZone::GameState == GameScene::BouncingBallGame) {
    opener.CloseHallSmallGameUI();
    if (GameZone::IsDropGameStandalone()) {
      _hallPanel = opener.ShowHallPanel();
    } else {
      opener.ShowHallSmallGameUI();
    }
  } else {
    _hallPanel = opener.ShowHallPanel();
  }
  // Reset last, since the choice above reads GameState to learn which game the player came from.
  GameZone::GameState = GameScene::Hall;
}

void FsmSceneHall::BackHallFromGame() {
  if (GameZone::DEBUG) Platform::Log::Info(kTag, "back hall from game.......");
  PlayBGM();
  if (_hallPanel != nullptr) _hallPanel->BackFromGame();
}

void FsmSceneHall::PlayBGM() { HallMusic::Get().PlayHallMusic(); }

// Finished handles are dropped on each call, so the list holds only live starts plus the new one.
// Starts may overlap: a payload arriving two frames into the login's start leaves two handles.
// Without an engine nothing is started.
void FsmSceneHall::StartGameStart(EGameStartType startType) {
  std::erase_if(_starts, [](const Platform::RoutineHandle& start) { return !start.IsRunning(); });
  if (!Platform::Engine::Exists()) return;
  _starts.push_back(Platform::StartRoutine(GameStart(startType)));
}

// Control returns to the engine at each co_await, so shared data may change between steps. The
// start type is taken by value, which gives the coroutine its own copy across those waits.
Platform::Routine FsmSceneHall::GameStart(EGameStartType startType) {
  const bool isLogin = startType == EGameStartType::Login;
  if (GameZone::DEBUG) Platform::Log::Error(kTag, "GameStartType ", static_cast<int>(startType));
  co_await Platform::NextFrame();

  IHallStartServices& services = HallStartServices::Get();
  if (isLogin) {
    services.InitDailyAdDiamond();
    services.InitResultSubmission();
    services.InitUserClubData();
    if (GameZone::IsOstrelGame()) services.InitSolitaireThemes();
  }
  // Null when the base data or its advanced part is missing; the list is then initialised empty
  // and the video offer gets nullopt. It points into shared data that a later payload may replace,
  // so don't use it past the next co_await.
  const GameMessage::MSGAdvancedGameData* advanced =
      GameData::BaseData && GameData::BaseData->advancedGameData ? &*GameData::BaseData->advancedGameData : nullptr;
  GameDataListSystem::Instance().Init(advanced != nullptr ? advanced->msg_game_datas
                                                          : std::vector<GameMessage::MSGGameData>{});
  services.InitRoundAdInterstitial2Video(advanced != nullptr ? advanced->roundInterstitial2Video : std::nullopt);
  services.InitGameCountLimits();
  co_await Platform::NextFrame();

  GameActivities::Get().GameStart(startType);
  co_await Platform::NextFrame();

  ServerTimeSystem::GetInstance().GameStart();
  if (_hallPanel != nullptr) _hallPanel->GameStart(startType);
  if (isLogin) {
    // Measured from the latest OnEnter. If the routine begins in the frame of entry, say 100,
    // three waits bring it here at frame 103 and it logs 3 frames.
    Platform::Log::Info(kTag, "lobby drawn ", Platform::Time::frameCount() - _enteredFrame, " frames and ",
                        StartupClock::ElapsedMilliseconds() - _enteredMs, " ms after entering the hall");
  }
  co_await Platform::NextFrame();

  // The login keeps the patching panel for two frames after the lobby is drawn, other starts for
  // one.
  if (isLogin) co_await Platform::NextFrame();

  if (UIManager::HasInstance()) UIManager::Instance()->Destory(UIType::UIPatching);
  co_await Platform::NextFrame();

  co_await GameStartEnd(startType);
}

// Starts other than the login end here, without music, entrance list or round-over event.
Platform::Routine FsmSceneHall::GameStartEnd(EGameStartType startType) {
  if (startType == EGameStartType::Login) co_await GameStartEndByLogin();
}

Platform::Routine FsmSceneHall::GameStartEndByLogin() {
  if (DataManager::Instance().NoviceGuide()) {
    // GoGame takes over from here, so the hall music, the entrance list and GameRoundOverContinue
    // are all skipped.
    TutorialGame::Get().GoGame();
    co_return;
  }
  PlayBGM();
  co_await Platform::NextFrame();
  co_await Platform::NextFrame();
  GameActivities::Get().FetchEntranceList();
  UniEvent::Run<int>(GameEventType::GameRoundOverContinue, 0);
}

// The number is cast unchecked, so senders must pass an EGameStartType value; Login would run the
// login-only steps again.
void FsmSceneHall::HandleUpdateGameBaseData(int type) { StartGameStart(static_cast<EGameStartType>(type)); }

void FsmSceneHall::HandleOnApplicationPauseType(int type) { pauseType = type; }

// The scene is checked before pauseType, so a focus event outside the hall leaves the mark in
// place. In the hall a mark excuses one return: with pauseType 2 the first focus clears it, and
// the next one reports a resume.
void FsmSceneHall::HandleOnApplicationFocus(int step) {
  if (step != static_cast<int>(ClientFramework::EOnApplicationFocusEventDetails::FsmSceneHall)) return;
  if (!GameZone::InHall()) return;
  if (pauseType != 0) {
    // A hall feature sent the app away (store review, photo library, an
    // advert...): coming back from it is no resume of the app.
    pauseType = 0;
    return;
  }
  GameActivities::Get().PostAppResumeEventByApplocationFource();
}

}  // namespace Hall
