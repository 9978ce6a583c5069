/*
 * Carries a play tap through to the match scene. RequestGame settles the fee and lets one request
 * through at a time, Send publishes the entry and asks the server, and the answer goes to Failed
 * or to EntryRoutine, which raises GoGame a frame later. GameData hands the entry and the record
 * on to OnGoGame. _requesting is set before Send and cleared by Failed, by an unpaid advert or by
 * EntryRoutine; a new path has to clear it too, or later taps are turned away.
 */
#include "hall/match/match_flow.h"

#include "framework/event_ids_game.h"
#include "hall/match/match_frames.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/ui_type.h"
#include "framework/uni_event.h"
#include "hall/login/game_start_type.h"
#include "hall/match/fsm_scene_ostrel_game.h"
#include "hall/match/game_activity_event_system.h"
#include "hall/match/game_count_limit_system.h"
#include "hall/match/game_score_prefs_system.h"
#include "hall/match/match_record_check.h"
#include "hall/match/match_services.h"
#include "hall/match/ostrel_config.h"
#include "hall/match/ui_game_matching_panel.h"
#include "hall/match/ui_game_matching_panel_one_hundred_player.h"
#include "hall/userdata/data_manager.h"
#include "hall/userdata/game_data.h"
#include "hall/userdata/user_info.h"
#include "hall/zone/game_zone.h"
#include "platform/core/json/json_record.h"
#include "platform/core/log.h"
#include "protocol/requests/fennic_message_mgr.h"

namespace Hall {

using MatchFrames::AfterFrames;
using ClientFramework::GameEventType;
using ClientFramework::UIManager;
using ClientFramework::UIType;
using ClientFramework::UniEvent;

namespace {

constexpr const char* kTag = "RequestGame";

// Closes both screens, because Failed has by then cleared the entry that tells which one was
// opened.
void CloseMatchingPanels() {
  if (!UIManager::HasInstance()) return;
  UIManager::Instance()->Close(UIType::UIGameMatching);
  UIManager::Instance()->Close(UIType::UIGameMatchingPanelOneHundredPlayer);
}

}  // namespace

MatchFlow& MatchFlow::Instance() {
  static MatchFlow flow;
  return flow;
}

void MatchFlow::Install() {
  MatchEntry::Install(this);
  // Autoplay may have put its own tutorial in first.
  if (!TutorialGame::IsInstalled()) TutorialGame::Install(this);
}

void MatchFlow::RequestGame(const GameMessage::MSGGameData& entry) {
  if (_requesting) {
    Platform::Log::Info(kTag, "a match request is on its way; the tap on entry ", entry.id, " waits for it");
    return;
  }
  const EntryFee fee = GameRequestNoteSystem::ReadFee(entry.entryFee);
  if (fee.ads) {
    // Set before the video starts, not in Send, so a second tap during the advert cannot start
    // another request.
    _requesting = true;
    // The entry and fee are captured by value, since the caller's reference may be gone by the
    // time the video ends.
    MatchAdvert::Get().ShowRewardedVideo(kAdPlacement, [this, entry, fee](bool success) {
      if (!success) {
        _requesting = false;
        Platform::Log::Info(kTag, "the advert for entry ", entry.id, " did not pay; no match is asked for");
        return;
      }
      Send(entry, fee);
    });
    return;
  }
  const UserInfo& user = UserInfo::Instance();
  // Advert entries have returned above, so this is for paid ones. No state has been set yet, and
  // refusing leaves nothing to undo.
  if (!GameRequestNoteSystem::CanPay(fee, user.Credits_All(), user.Diamond())) {
    Platform::Log::Info(kTag, "entry ", entry.id, ": the balance does not cover the fee");
    Protocol::FennicMessageMgr::Instance().ShowTipMsg(kInsufficientBalance);
    return;
  }
  _requesting = true;
  Send(entry, fee);
}

void MatchFlow::Send(const GameMessage::MSGGameData& entry, const EntryFee& fee) {
  // The split depends on the Credits_F balance at this moment and the note is written from it, so
  // the order matters. The same split is booked later in EntryRoutine.
  _split = GameRequestNoteSystem::Split(fee, UserInfo::Instance().Credits_F());
  _note = GameRequestNoteSystem::GetNote_EntryFee(entry, _split);
  // Published before the request because OnGoGame picks the matching screen by this entry's
  // playKind, and MatchAutoplay takes a set entry as a sign that the attempt is alive.
  GameData::GamingData = entry;
  FsmSceneOstrelGame::ForgetEarlyReady();
  if (UIManager::HasInstance()) {
    UIManager& ui = *UIManager::Instance();
    // OnGoGame makes the same test to find the screen again; the two must agree, or the record
    // goes to a panel that was not opened.
    if (OstrelConfig::IsHundredPlayer(entry.playKind)) {
      if (auto* panel = ui.ShowUI<UIGameMatchingPanelOneHundredPlayer>(UIType::UIGameMatchingPanelOneHundredPlayer))
        panel->Open();
    } else if (auto* panel = ui.ShowUI<UIGameMatchingPanel>(UIType::UIGameMatching)) {
      panel->Open(entry.playerCount);
    }
  }
  Platform::Log::Info(kTag, "RequestGame ", entry.id, " note ", _note);
  // A copy of its own, so the booking uses this request's split whatever _split holds by then.
  const FeeSplit split = _split;
  Protocol::FennicMessageMgr::Instance().RequestGameData(
      entry.id, 0, _note, 0, [this, entry, fee, split](bool success, const std::string& text) {
        // The answer passes three gates: the request succeeded, the text reads as a record, and
        // the record passes its checks. Asking for entry 7 and getting a record for entry 8, for
        // example, stops at the third.
        if (!success) return Failed("the match request failed");
        auto record = Platform::Json::Read<GameMessage::MSGSolitaireData>(text);
        if (!record) return Failed("the match record does not read: " + record.error());
        if (Platform::Status checked = CheckMatchRecord(*record, entry.id); !checked)
          return Failed("the match record is refused: " + checked.message());
        // Assigned only after the last gate, so Failed has no new record to take back.
        GameData::SolitaireData = std::move(*record);
        EntryRoutine(entry, fee, split);
      });
}

void MatchFlow::Failed(const std::string& why) {
  Platform::Log::Warning(kTag, why, "; the player stays in the hall");
  _requesting = false;
  GameData::ClearGamingData();
  CloseMatchingPanels();
}

// Each wait starts when the step before it has run. With waits of 1, 2, 2 and then 2 or 0 frames,
// GoGame comes at frame 1, the booking and save at 3, the games-count event at 5, and the data
// refresh at 7 if that event was logged, otherwise without a further wait.
void MatchFlow::EntryRoutine(const GameMessage::MSGGameData& entry, const EntryFee& fee, FeeSplit split) {
  DataManager& data = DataManager::Instance();
  const int total = data.TotalGamesCount() + 1;
  data.SetTotalGamesCount(total);
  // Credits are tested first, so a fee with both credits and an advert counts as a credits game. A
  // fee with neither adds to the total alone.
  if (fee.credits >= 1)
    data.SetCreditsGamesCount(data.CreditsGamesCount() + 1);
  else if (fee.ads)
    data.SetAdGamesCount(data.AdGamesCount() + 1);
  UniEvent::Run<int>(GameEventType::UpdateUserRounds, total);
  AfterFrames(1, [this, entry, split, total] {
    // New taps are accepted from here on. GamingData is still set, so MatchAutoplay does not take
    // the cleared flag for a refusal.
    _requesting = false;
    UniEvent::Run<>(GameEventType::GoGame);
    AfterFrames(2, [entry, split, total] {
      GameCountLimitSystem::Instance().GameCountAdd(entry.id);
      UniEvent::Run<int, int, int>(GameEventType::PublicityGameEntryFee, split.creditsT, split.creditsF, split.diamond);
      UniEvent::Run<>(GameEventType::UpdateUserAssetsUI);
      DataManager::Instance().SaveData();
      AfterFrames(2, [total] {
        const int wait = GameZone::LogGameCountEvent(total) ? 2 : 0;
        AfterFrames(wait, [] {
          UniEvent::Run<int>(GameEventType::RequestGameBaseData,
                             static_cast<int>(EGameStartType::OnEnterGameRequestBaseDta));
        });
      });
    });
  });
}

// Needs no request and no record: the running entry is cleared and the event raised directly.
void MatchFlow::GoGame() {
  Platform::Log::Info(kTag, "the tutorial table");
  GameData::ClearGamingData();
  UniEvent::Run<>(GameEventType::GoGame);
}

void MatchFlow::OnGoGame() {
  // Asked of DataManager, because a record in GameData does not by itself rule out the tutorial.
  const bool tutorial = DataManager::Instance().NoviceGuide();
  if (!tutorial && GameData::SolitaireData) {
    GameActivityEventSystem::PostAppResumeEventByGameToHall();
    const GameMessage::MSGSolitaireData& record = *GameData::SolitaireData;
    if (UIManager::HasInstance()) {
      UIManager& ui = *UIManager::Instance();
      // With no running entry the regular matching screen is looked for; if the screen is not
      // there, the record is simply not shown.
      if (GameData::GamingData && OstrelConfig::IsHundredPlayer(GameData::GamingData->playKind)) {
        if (auto* panel = ui.GetUI<UIGameMatchingPanelOneHundredPlayer>(UIType::UIGameMatchingPanelOneHundredPlayer))
          panel->DataCompleted();
      } else if (auto* panel = ui.GetUI<UIGameMatchingPanel>(UIType::UIGameMatching)) {
        panel->SetRecord(record.playerCount, record.pkUserList);
      }
    }
  }
  // Names the match whose key UpdateGameScore writes to; until then the table's scores are
  // dropped.
  if (GameData::SolitaireData && !tutorial)
    GameScorePrefsSystem::Instance().StartGame(std::string(GameMessage::TextOf(GameData::SolitaireData->pkSeqId)));
}

}  // namespace Hall
