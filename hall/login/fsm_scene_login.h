#pragma once
// The first state of the hall's scene machine: it signs the player in
// (silently with the stored id and token, else with a device login), loads
// the player's record, shows the first-time page to a new player, fetches
// the start-up payload and the game record list, and raises LoginIn once
// the progress is whole and the hall package is loaded, whichever comes
// last. The progress runs in four steps (sign-in, record, payload, record
// list) shown on the patching panel while the hall package is in.
//
// Around the payload it starts what the hall relies on: the round manager,
// the event framework with its leaderboards and cold-start report (slots
// of hall/hallscene), the analytics reporter's creation and sign-in times.
// Links given to the app wait in the link holder from the entry until the
// payload is in.
//
// On entry it still logs "login state entered after N ms (frame F)" (wall
// time since the client started, and the frame count). It is entered again
// after LoginOff (another account); the hall package stays ready then.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/state_machine.h"
#include "framework/state_node.h"
#include "platform/core/routine.h"
#include "protocol/messages/game_base_records.h"

namespace Hall {

class LoginServices;

class FsmSceneLogin final : public ClientFramework::IStateNode {
 public:
  static constexpr const char* kTag = "Fsm Scene Login";
  static constexpr const char* TITLE = "Game Preparation";
  static constexpr float INIT = 0.0f;
  static constexpr float LOGIN = 0.2f;
  static constexpr float USER_DATA = 0.3f;
  static constexpr float BASE_DATA = 0.3f;
  static constexpr float RECORD_DATA = 0.2f;

  FsmSceneLogin();
  ~FsmSceneLogin() override;

  void OnCreate(ClientFramework::StateMachine* machine) override;
  void OnEnter() override;
  void OnUpdate() override {}
  void OnExit() override;

  void FennicLogin();
  void FennicLoginCall();
  void RequestUserGameData();
  void UserGameDataCall();
  void RequestBaseGameData();
  void GameBaseDataCall(const GameMessage::MSGGameBaseData& baseData);
  void GameRecordDataCall();
  void UpdateProgress(float step);
  void Handle_EntryPackageReady();
  void HandleRequestGameBaseData(int type);
  void EntryPackageCall_NoviceGuide();
  void EntryPackageCall_GoGame();
  void GoGame();

  bool EntryPackageReady() const { return entryPackageReady; }
  bool FennicReady() const { return fennicReady; }
  float NowProgress() const { return nowProgress; }
  // The text the patching panel shows for the current progress ("80%").
  std::string ProgressText() const;
  // True once the version check of the last payload held the flow back.
  bool StoppedOutdated() const { return _outdated; }

 private:
  Platform::Routine RequestBaseGameDataSteps();
  // The record's creation time (written once) and this sign-in's, for the
  // analytics events.
  void RecordLoginTimes(std::int64_t serverMillis);
  void Subscribe(bool on);

  ClientFramework::StateMachine* _machine = nullptr;
  bool entryPackageReady = false;
  std::function<void()> EntryPackageCall;
  int requestGameBaseDataType = 0;
  bool fennicReady = false;
  float nowProgress = 0.0f;

  // The progress in hundredths, so the four steps meet 100 exactly.
  int _progressHundredths = 0;
  bool _listeningPackage = false;
  bool _subscribed = false;
  bool _wentToHall = false;
  bool _outdated = false;
  // Answers of an earlier entry are dropped once the state is entered again.
  int _entry = 0;
  // When the state was last entered, for the log line of the way to the hall.
  std::int64_t _enteredFrame = 0;
  std::int64_t _enteredMs = 0;
  Platform::RoutineHandle _baseDataSteps;
  std::unique_ptr<LoginServices> _services;
};

}  // namespace Hall
