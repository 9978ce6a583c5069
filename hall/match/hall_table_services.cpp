/*
 * Answers the card table from the hall's state: the flags come straight from OstrelConfig, the
 * deal is copied out of GameData, and score changes go on to GameScorePrefsSystem. Install hands
 * this object to the table side. A request for the end-now screen goes to the panel held here or,
 * without one, out as an event.
 */
#include "hall/match/hall_table_services.h"

#include "framework/event_ids_game.h"
#include "framework/uni_event.h"
#include "hall/match/game_score_prefs_system.h"
#include "hall/match/ostrel_config.h"
#include "hall/userdata/game_data.h"
#include "hall/zone/game_zone.h"

namespace Hall {

HallTableServices& HallTableServices::Instance() {
  static HallTableServices services;
  return services;
}

void HallTableServices::Install() { Tessary::Controller::TableHall::InstallAll(*this); }

bool HallTableServices::NoviceGuide() const { return OstrelConfig::NoviceGuide; }
int HallTableServices::ScoreAmountPerSecondsLeft() const { return OstrelConfig::ScoreAmountPerSecondsLeft; }
bool HallTableServices::IsOstrelTripeaks() const { return OstrelConfig::IsOstrelTripeaks(); }
bool HallTableServices::IsOstrel1CardDraw() const { return OstrelConfig::IsOstrel1CardDraw(); }
bool HallTableServices::AutoCompleteGame() const { return OstrelConfig::AutoCompleteGame; }
bool HallTableServices::CardsPositionOnTop() const { return OstrelConfig::CardsPositionOnTop; }

const Tessary::Controller::TableMatchRecord* HallTableServices::SolitaireData() const {
  // The tutorial flag alone is enough for null, even if GameData still holds a record.
  if (OstrelConfig::NoviceGuide || !GameData::SolitaireData) return nullptr;
  // The copy lives in the mutable _record, so the returned pointer outlasts the call, but the next
  // call overwrites what it points to.
  _record.balls.assign(GameData::SolitaireData->balls.begin(), GameData::SolitaireData->balls.end());
  _record.gameId = GameData::SolitaireData->gameId;
  return &_record;
}

void HallTableServices::UpdateGameScore(int score) { GameScorePrefsSystem::Instance().UpdateGameScore(score); }

void HallTableServices::ShowUI(int uiType) {
  if (uiType != Tessary::Controller::UIGameEndNow) return;
  if (Tessary::Controller::UIGameEndNowPanel* panel = _endNowPanel.Get())
    panel->Show();
  else
    ClientFramework::UniEvent::Run<>(ClientFramework::GameEventType::EndGameNow);
}

void HallTableServices::LogEvent(std::string_view eventType, std::string_view, int, std::string_view, int,
                                 std::string_view, bool, std::string_view, int) {
  // The event type alone is passed on; the other arguments are dropped.
  GameZone::LogEvent(std::string(eventType));
}

}  // namespace Hall
