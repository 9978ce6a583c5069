/*
 * Connects the match flow to the records by forwarding its two calls to the list system and the
 * results panel.
 */
#include "hall/records/match_record_hooks.h"

#include "hall/records/game_record_data_list_system.h"
#include "hall/records/ui_results_details_panel_one_hundred_player.h"

namespace Hall {

MatchRecordHooks::MatchRecordHooks() {
  MatchRecordSink::Install(this);
  HundredPlayerResults::Install(this);
}

// Clears both slots whoever filled them, so a second object's end would also unhook the first.
MatchRecordHooks::~MatchRecordHooks() {
  HundredPlayerResults::Install(nullptr);
  MatchRecordSink::Install(nullptr);
}

void MatchRecordHooks::AddRecordByGameEnd(const GameMessage::MSGGameResultData& result) {
  GameRecordDataListSystem::Instance().AddRecordByGameEnd(result);
}

void MatchRecordHooks::Open(const GameMessage::MSGGameResultData& result, bool isRoundOver) {
  UIResultsDetailsPanelOneHundredPlayer::Open(isRoundOver, false, result);
}

}  // namespace Hall
