/*
 * Turns hall-wide events into changes of one scene state machine. OnCreate subscribes the handlers
 * and installs the match flow and the result submission before Run adds the states and enters
 * login; from then on OnUpdate ticks the machine and the handlers switch its state. Preparation
 * for a scene, such as starting the count limits or fitting the canvas, is done ahead of the
 * switch. OnDestroy takes the manager's listeners and the result submission's subscription off
 * again.
 */
#include "hall/boot/game_manager.h"

#include "framework/event_ids_game.h"
#include "framework/settings/client_framework_config.h"
#include "framework/ui/ui_manager.h"
#include "framework/uni_event.h"
#include "hall/boot/hall_app_configs.h"
#include "hall/boot/scene_state_stand_ins.h"
#include "hall/hallscene/fsm_scene_hall.h"
#include "hall/login/fsm_scene_login.h"
#include "hall/zone/game_zone.h"
#include "hall/match/fsm_scene_ostrel_game.h"
#include "hall/match/game_count_limit_system.h"
#include "hall/match/game_result_submit_system.h"
#include "hall/match/match_flow.h"
#include "platform/core/log.h"

namespace Hall {

namespace {
constexpr const char* kTag = "GameManager";
using ClientFramework::Callback;
using ClientFramework::GameEventType;
using ClientFramework::UniEvent;
}  // namespace

GameManager::GameManager() : _machine(this) {}

void GameManager::OnCreate() {
  Subscribe(true);
  // The match flow answers the lobby's play taps and the tutorial, and
  // takes the table's results.
  MatchFlow::Instance().Install();
  GameResultSubmitSystem::Instance().Subscribe();
}

void GameManager::OnUpdate() { _machine.Update(); }

void GameManager::OnDestroy() {
  Subscribe(false);
  GameResultSubmitSystem::Instance().Unsubscribe();
}

// No handle is kept from adding, so removal rebuilds the callbacks from the same methods and
// object. The two lists must stay in step: a listener left behind would still be bound to a
// destroyed manager.
void GameManager::Subscribe(bool on) {
  const auto loginIn = Callback<>::Bind<&GameManager::Handle_LoginIn>(this);
  const auto loginOff = Callback<>::Bind<&GameManager::Handle_LoginOff>(this);
  const auto backHall = Callback<>::Bind<&GameManager::Handle_BackHallFromGame>(this);
  const auto ballGame = Callback<>::Bind<&GameManager::HandleGoBouncingBallGame>(this);
  const auto game = Callback<>::Bind<&GameManager::HandleGoGame>(this);
  if (on) {
    (void)UniEvent::AddListener<>(GameEventType::LoginIn, loginIn);
    (void)UniEvent::AddListener<>(GameEventType::LoginOff, loginOff);
    (void)UniEvent::AddListener<>(GameEventType::BackHallFromGame, backHall);
    (void)UniEvent::AddListener<>(GameEventType::GoBouncingBallGame, ballGame);
    (void)UniEvent::AddListener<>(GameEventType::GoGame, game);
  } else {
    (void)UniEvent::RemoveListener<>(GameEventType::LoginIn, loginIn);
    (void)UniEvent::RemoveListener<>(GameEventType::LoginOff, loginOff);
    (void)UniEvent::RemoveListener<>(GameEventType::BackHallFromGame, backHall);
    (void)UniEvent::RemoveListener<>(GameEventType::GoBouncingBallGame, ballGame);
    (void)UniEvent::RemoveListener<>(GameEventType::GoGame, game);
  }
}

// Login is entered last, once all four nodes are in the machine, so a later event finds its target
// state there.
void GameManager::Run() {
  if (Platform::Log::Switch(ClientFramework::ClientFrameworkConfig::DEBUG)) Platform::Log::Info(kTag, "开启游戏流程...");
  (void)_machine.AddNode<FsmSceneLogin>();
  (void)_machine.AddNode<FsmSceneHall>();
  (void)_machine.AddNode<FsmSceneBouncingBallGame>();
  (void)_machine.AddNode<FsmSceneOstrelGame>();
  (void)_machine.Run<FsmSceneLogin>();
}

void GameManager::Handle_LoginIn() {
  // The user data is in: the advert intervals it keeps are read.
  GameCountLimitSystem::Instance().Init();
  (void)_machine.ChangeState<FsmSceneHall>();
}

void GameManager::Handle_LoginOff() { (void)_machine.ChangeState<FsmSceneLogin>(); }

void GameManager::Handle_BackHallFromGame() {
  // Written before the switch, so the flag is already false when the hall state is entered.
  GameZone::ToHallFromLogin = false;
  (void)_machine.ChangeState<FsmSceneHall>();
}

void GameManager::HandleGoBouncingBallGame() {
  AdaptCanvasForTablet();
  (void)_machine.ChangeState<FsmSceneBouncingBallGame>();
}

// The canvas fit and MatchFlow::OnGoGame() both come before the state change, so the game scene is
// entered with them done.
void GameManager::HandleGoGame() {
  AdaptCanvasForTablet();
  MatchFlow::OnGoGame();
  (void)_machine.ChangeState<FsmSceneOstrelGame>();
}

void GameManager::AdaptCanvasForTablet() {
  // Does nothing off tablets, or when there is no UIManager to adjust.
  if (!ClientFramework::UIManager::IsIPad || !ClientFramework::UIManager::HasInstance()) return;
  ClientFramework::UIManager* manager = ClientFramework::UIManager::Instance();
  // ScreenOrientation is a compile-time constant set to Portrait, so the height branch is the one
  // taken; the width branch applies if that constant changes.
  if (AppConfigs::ScreenOrientation == ClientFramework::SelfScreenOrientation::Portrait) {
    manager->SetCanvasScalerMatchHeight();
  } else {
    manager->SetCanvasScalerMatchWidth();
  }
}

}  // namespace Hall
