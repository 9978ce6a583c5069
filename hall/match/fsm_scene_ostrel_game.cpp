/*
 * Runs a match scene as a count of signals followed by steps spread over frames. OnEnter starts
 * the count and requests the package; the package answer and the GameMatchUIReady event both lead
 * to Progress, which starts EnterRoutine when the count reaches MaxUsing. Work that finishes later
 * carries the value _entry had when it began and stops if that has changed. The experience report
 * is the exception, since its resends do not look at the entry.
 */
#include "hall/match/fsm_scene_ostrel_game.h"

#include <string>

#include "framework/event_ids_game.h"
#include "framework/packages/patch_helper.h"
#include "hall/match/match_frames.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/ui_type.h"
#include "framework/uni_event.h"
#include "hall/match/ostrel_config.h"
#include "hall/match/ostrel_table_panels.h"
#include "hall/userdata/data_manager.h"
#include "hall/userdata/game_data.h"
#include "hall/zone/game_zone.h"
#include "platform/core/log.h"
#include "protocol/requests/fennic_message_mgr.h"

namespace Hall {

using MatchFrames::AfterFrames;
using MatchFrames::AfterSeconds;
using ClientFramework::Callback;
using ClientFramework::GameEventType;
using ClientFramework::UIManager;
using ClientFramework::UIType;
using ClientFramework::UniEvent;

namespace {

constexpr const char* kTag = "Fsm Ostrel Game";
}  // namespace

void FsmSceneOstrelGame::OnCreate(ClientFramework::StateMachine*) {
  _subscribed = true;
  (void)UniEvent::AddListener<>(GameEventType::GameMatchUIReady,
                                Callback<>::Bind<&FsmSceneOstrelGame::OnMatchUIReady>(this));
}

FsmSceneOstrelGame::~FsmSceneOstrelGame() {
  if (_subscribed)
    (void)UniEvent::RemoveListener<>(GameEventType::GameMatchUIReady,
                                     Callback<>::Bind<&FsmSceneOstrelGame::OnMatchUIReady>(this));
}

// An early ready signal counts as the first of two: progress starts at 1, MaxUsing is 2, and the
// package answer brings it to 2. In the tutorial MaxUsing is 1 and progress starts at 0, so an
// early signal must not be counted, or the first Progress would step past 1 and the table would
// not open.
void FsmSceneOstrelGame::OnEnter() {
  Platform::Log::Info(kTag, "OnEnter");
  _active = true;
  ++_entry;
  _experienceReports = 0;
  const bool tutorial = DataManager::Instance().NoviceGuide();
  MaxUsing = tutorial ? 1 : Max;
  progress = !tutorial && _readyBeforeEnter ? 1 : 0;
  // Cleared in the tutorial too. The flag is static, so a signal left here would otherwise count
  // towards a later match.
  _readyBeforeEnter = false;
  RequestPackage(_entry);
}

void FsmSceneOstrelGame::OnExit() {
  Platform::Log::Info(kTag, "OnExit");
  _active = false;
  // Leaving moves the count as well as entering. A callback that took entry 1 finds 2 after the
  // exit and stops, even if the state is not entered again.
  ++_entry;
  // The state can be left after the UI manager has gone; then there are no panels to destroy.
  if (!UIManager::HasInstance()) return;
  UIManager::Instance()->Destory(UIType::OstrelGamePanel);
  UIManager::Instance()->Destory(UIType::OstrelGameTripeaksPanel);
}

void FsmSceneOstrelGame::RequestPackage(std::uint64_t entry) {
  ClientFramework::PatchHelper* patcher = ClientFramework::PatchHelper::Instance();
  if (patcher == nullptr) {
    Platform::Log::Error(kTag, "no patcher: the table package cannot load");
    return;
  }
  patcher->AddPatchPackage(PackageName, {}, {}, [this, entry](const std::string&, bool success) {
    // Checked before the back-off is touched, so an answer for a scene already left neither counts
    // as a signal nor lengthens the next wait.
    if (entry != _entry) return;
    if (success) {
      _packageBackoff.Succeeded();
      Progress();
      return;
    }
    const double wait = Platform::MicrosToSeconds(_packageBackoff.Failed());
    Platform::Log::Warning(kTag, "the package ", PackageName, " did not update; asking again in ", wait, " s");
    AfterSeconds(wait, [this, entry] {
      // The scene may have been left during the wait, so the entry is compared again before the
      // package is requested.
      if (entry == _entry) RequestPackage(entry);
    });
  });
}

void FsmSceneOstrelGame::OnMatchUIReady() {
  if (!_active) {
    _readyBeforeEnter = true;
    return;
  }
  Progress();
}

void FsmSceneOstrelGame::Progress() {
  if (!_active) return;
  progress += 1;
  // Compared with == and not >=, so a further signal after the table has opened (progress 3 with
  // MaxUsing 2) does not run EnterRoutine a second time.
  if (progress == MaxUsing) EnterRoutine(_entry);
}

// The flags are written before the panel is shown, so the table opens with this match's settings.
// When the start-up payload has no conf, the three values taken from it stay as they were.
void FsmSceneOstrelGame::EnterRoutine(std::uint64_t entry) {
  const bool tutorial = DataManager::Instance().NoviceGuide();
  OstrelConfig::NoviceGuide = tutorial;
  if (GameData::BaseData && GameData::BaseData->conf) {
    const GameMessage::MSGConfigData& conf = *GameData::BaseData->conf;
    OstrelConfig::ScoreAmountPerSecondsLeft = conf.scoreAmountPerSecondsLeft;
    OstrelConfig::AutoCompleteGame = conf.autoCompleteGame;
    OstrelConfig::CardsPositionOnTop = conf.cardsPosOnTop;
  }
  if (UIManager::HasInstance()) {
    UIManager& ui = *UIManager::Instance();
    if (!tutorial && OstrelConfig::IsOstrelTripeaks()) {
      (void)ui.ShowUI<OstrelGameTripeaksPanel>(UIType::OstrelGameTripeaksPanel);
    } else {
      if (!tutorial && GameData::GamingData)
        GameZone::LogEvent(std::string("OstrelGameEnter") + OstrelConfig::KindName(GameData::GamingData->playKind));
      (void)ui.ShowUI<OstrelGamePanel>(UIType::OstrelGamePanel);
    }
  }
  // The hall and matching screens are closed a frame after the table panel is shown, so they still
  // cover the screen until then.
  AfterFrames(1, [this, entry, tutorial] {
    if (entry != _entry) return;
    GameZone::GameState = GameScene::Ostrel;
    if (UIManager::HasInstance()) {
      UIManager& ui = *UIManager::Instance();
      for (UIType panel : {UIType::UIHall, UIType::UILoading, UIType::UIMaskEmpty, UIType::UIMaskRunning,
                           UIType::UIGameMatching, UIType::UIGameMatchingPanelOneHundredPlayer})
        ui.Close(panel);
    }
    if (tutorial || !GameData::SolitaireData) return;
    // Copied into a string of its own, so the report a frame later does not depend on
    // SolitaireData still being there.
    const std::string seqId(GameMessage::TextOf(GameData::SolitaireData->pkSeqId));
    AfterFrames(1, [this, entry, seqId] {
      if (entry == _entry) ReportExperience(seqId, "");
    });
  });
}

void FsmSceneOstrelGame::ReportExperience(const std::string& seqId, const std::string& orderId) {
  ++_experienceReports;
  // The same order id on every resend: a report whose answer was lost is
  // replayed by the server, not paid twice.
  auto sentId = std::make_shared<std::string>();
  *sentId = Protocol::FennicMessageMgr::Instance().RewardReportRequest(
      "RoundReward_EXPERIENCE", seqId, orderId, 0, 0, 0, GameZone::RoundExperience, false, false,
      [this, seqId, sentId](bool success) {
        if (success) {
          _experienceBackoff.Succeeded();
          return;
        }
        // It is sent again even after the match scene has gone: the
        // experience belongs to the match, not to the screen.
        const double wait = Platform::MicrosToSeconds(_experienceBackoff.Failed());
        Platform::Log::Info(kTag, "the match experience of ", seqId, " was not booked; sending it again in ", wait,
                            " s");
        AfterSeconds(wait, [this, seqId, sentId] { ReportExperience(seqId, *sentId); });
      },
      false);
}

}  // namespace Hall
