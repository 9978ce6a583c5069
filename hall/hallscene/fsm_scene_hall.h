#pragma once
// The hall's scene state. Entered from the login it runs the staged start
// of the hall services (one step per frame, as a routine on the engine, so
// each step sees the previous frame's work); entered back from a match it
// only plays the hall music and aims the reward flights at the hall. It
// runs the same start again for every later start-up payload the hall asked
// for, and reports an app resume to the event framework unless a hall
// feature announced the absence.
//
// Frames of a start, counted from the frame it begins (F):
//   F      log the type (with GameZone::DEBUG)
//   F+1    hall services (login-only ones at login), game list, video offer
//   F+2    activities' GameStart
//   F+3    server time, hall panel's GameStart
//   F+4    (not at login) patching panel destroyed; the start ends at F+5
//   F+5    (login) patching panel destroyed
//   F+6    (login) tutorial pending: GoGame; else hall music
//   F+8    (login, no tutorial) entrance list, GameRoundOverContinue(0)

#include <cstdint>
#include <string>
#include <vector>

#include "framework/state_machine.h"
#include "framework/state_node.h"
#include "hall/login/game_start_type.h"
#include "hall/zone/hall_panel_interface.h"
#include "platform/core/routine.h"

namespace Hall {

class FsmSceneHall final : public ClientFramework::IStateNode {
 public:
  static constexpr const char* kTag = "[Fsm Hall]";

  FsmSceneHall() = default;
  ~FsmSceneHall() override;

  // Listens to UpdateGameBaseData, OnApplicationPauseType and
  // OnApplicationFocus for the rest of the process.
  void OnCreate(ClientFramework::StateMachine* machine) override;
  void OnEnter() override;
  void OnUpdate() override {}
  void OnExit() override;

  Platform::Routine GameStart(EGameStartType startType);
  Platform::Routine GameStartEnd(EGameStartType startType);
  Platform::Routine GameStartEndByLogin();
  void StateHall();
  void BackHallFromGame();
  void AdaptionIPad();
  void PlayBGM();

  void HandleUpdateGameBaseData(int type);
  void HandleOnApplicationPauseType(int type);
  void HandleOnApplicationFocus(int step);

  int PauseType() const { return pauseType; }
  // Who entered, logged on every entry: "<name> (id N), level L, credits C,
  // bonus credits B, diamonds D".
  static std::string PlayerLine();
  // The panel StateHall opened; null before (or when it did not load).
  IHallPanel* HallPanel() const { return _hallPanel; }

 private:
  void StartGameStart(EGameStartType startType);
  void Subscribe(bool on);

  ClientFramework::StateMachine* _machine = nullptr;
  int pauseType = 0;
  IHallPanel* _hallPanel = nullptr;
  bool _subscribed = false;
  // Starts still running (a later payload may start one while another runs).
  std::vector<Platform::RoutineHandle> _starts;
  // When the hall was last entered, for the log line of the lobby's drawing.
  std::int64_t _enteredFrame = 0;
  std::int64_t _enteredMs = 0;
};

}  // namespace Hall
