#include "hall/match/match_table_bot.h"

#include "engine/controller/cards/deck.h"
#include "framework/event_ids_game.h"
#include "framework/uni_event.h"
#include "platform/core/event_system.h"
#include "platform/core/log.h"
#include "variants/runner/card_drop.h"

namespace Hall {

namespace {
constexpr int kMaxBotSteps = 1000;
}

MatchTableBot::MatchTableBot(const MatchTable& table, double thinkSeconds)
    : _table(table), _think(Platform::SecondsToMicros(thinkSeconds)) {}

void MatchTableBot::Tick() {
  if (_done) return;
  if (_table.MatchEnded()) {
    _done = true;
    Platform::Log::Info("MatchTableBot", "the match ended after ", _steps, " bot steps");
    return;
  }
  // The table deals on its first frame; the bot starts on the next.
  if (_table.parts().logic->DealCount() == 0 || !_table.Idle()) return;
  const Platform::Micros now = Platform::Time::NowMicros();
  if (now < _nextAt || _ended) return;
  if (!_progress) {
    _progress.emplace(*_table.parts().logic);
    _progressAtPassStart = _progress->Count();
  }
  _nextAt = now + _think;
  if (_steps < kMaxBotSteps && !_table.variant().IsWon(_table.parts()) && Step()) {
    ++_steps;
    _progress->Measure();
    return;
  }
  // A won game ends with its animation; anything else the bot ends itself.
  if (!_table.variant().IsWon(_table.parts())) ClientFramework::UniEvent::Run<>(ClientFramework::GameEventType::EndGameNow);
  _ended = true;
}

bool MatchTableBot::Step() {
  const Tessary::Runner::TableParts& parts = _table.parts();
  if (const std::optional<Tessary::Runner::BotMove> move = _table.variant().NextBotMove(parts))
    return Tessary::Runner::DropCardAt(*move->card, move->dropPoint);
  Tessary::Controller::Deck* stock = parts.logic->PackDeck.Get();
  const Tessary::Controller::Deck* waste = parts.logic->WasteDeck.Get();
  if (stock == nullptr) return false;
  if (!stock->HasCards()) {
    // A recycle begins the next pass; the pass before it had to help.
    if (waste == nullptr || !waste->HasCards() || _progress->Count() == _progressAtPassStart) return false;
    _progressAtPassStart = _progress->Count();
  }
  Platform::PointerEventData event;
  if (stock->HasCards())
    stock->CardsArray.back()->OnPointerClick(event);
  else
    stock->OnPointerClick(event);
  return true;
}

}  // namespace Hall
