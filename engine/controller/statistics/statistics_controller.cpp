/*
 * Keeps play statistics as a record of ten numbers, stored as text in the player prefs under a key
 * per rule, and mirrors them in text fields. Update drives the counting: FollowTable compares the
 * table's deal and step counts with those last seen, then GameTimer adds time. OnMatchResult adds
 * a finished match. The methods that change the record save it at once, so GetByRule can switch to
 * another key without writing the old record first.
 */
#include "engine/controller/statistics/statistics_controller.h"

#include <charconv>
#include <cstdio>
#include <vector>

#include "engine/controller/cards/card_logic.h"
#include "engine/controller/cards/deck.h"
#include "engine/controller/match/game_manager.h"
#include "engine/controller/match/table_button.h"
#include "framework/uni_event.h"
#include "platform/core/app_version.h"
#include "platform/core/log.h"
#include "platform/core/player_prefs.h"
#include "platform/ui/layout_fields.h"

namespace Tessary::Controller {

using ClientFramework::Callback;
using ClientFramework::GameEventType;
using ClientFramework::UniEvent;
using Model::Enum::DeckType;

namespace {

constexpr std::string_view kTag = "StatisticsController";
// Appended to a record's key to form the key under which unreadable text is kept.
constexpr std::string_view kCorruptSuffix = ".corrupt";

// Succeeds only if the whole text is one number that fits T; empty text, "12x" and an overflowing
// value fail.
template <typename T>
bool ReadNumber(std::string_view text, T& out) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && end == text.data() + text.size();
}

// A text that is not set is skipped, so a layout may leave out fields.
void Show(const Platform::Ref<Platform::Text>& text, std::string value) {
  if (Platform::Text* shown = text.Get()) shown->SetText(std::move(value));
}

}  // namespace

// The order of the fields is the storage format and must match ParseRecord. Adding a field there
// and here makes records already stored fail the count of ten, and GetByRule then sets them aside.
std::string StatisticsController::FormatRecord(const Record& r) {
  return std::to_string(r.GameTimeAmount) + "/" + std::to_string(r.TimeForAllPlayedGames) + "/" +
         std::to_string(r.AverageGameTime) + "/" + std::to_string(r.PlayedGamesAmount) + "/" +
         std::to_string(r.WonGamesAmount) + "/" + std::to_string(r.MovesAmount) + "/" +
         std::to_string(r.AllScoreAmount) + "/" + std::to_string(r.AverageScoreAmount) + "/" +
         std::to_string(r.BestGameTime) + "/" + std::to_string(r.BestGameMoves);
}

bool StatisticsController::ParseRecord(std::string_view text, Record& record) {
  // Split at "/", empty pieces dropped.
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  // Start may equal the size after a trailing slash; the find then fails and the loop ends without
  // adding a piece. "5//7/" gives "5" and "7".
  while (start <= text.size()) {
    const std::size_t slash = text.find('/', start);
    const std::size_t end = slash == std::string_view::npos ? text.size() : slash;
    if (end > start) pieces.push_back(text.substr(start, end - start));
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  if (pieces.size() != 10) return false;
  // Read into a local first, because a bad seventh number would otherwise leave the caller's
  // record half overwritten.
  Record read;
  const bool ok = ReadNumber(pieces[0], read.GameTimeAmount) && ReadNumber(pieces[1], read.TimeForAllPlayedGames) &&
                  ReadNumber(pieces[2], read.AverageGameTime) && ReadNumber(pieces[3], read.PlayedGamesAmount) &&
                  ReadNumber(pieces[4], read.WonGamesAmount) && ReadNumber(pieces[5], read.MovesAmount) &&
                  ReadNumber(pieces[6], read.AllScoreAmount) && ReadNumber(pieces[7], read.AverageScoreAmount) &&
                  ReadNumber(pieces[8], read.BestGameTime) && ReadNumber(pieces[9], read.BestGameMoves);
  if (ok) record = read;
  return ok;
}

// Hours are not wrapped into days: 3725 gives "01:02:05" and 360000 gives "100:00:00".
std::string StatisticsController::ConvertLongToTimeFormat(std::int64_t timeAmount) {
  char text[64];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(timeAmount / 3600),
                static_cast<long long>(timeAmount / 60 % 60), static_cast<long long>(timeAmount % 60));
  return text;
}

std::string_view StatisticsController::GetGameVersion() { return Platform::AppVersion(); }

void StatisticsController::SaveByRule(std::string_view prefsByRule) {
  Platform::PlayerPrefs::SetString(prefsByRule, FormatRecord(_record));
}

// Replaces the record in memory with the one stored under this key. A missing key starts a zero
// record and writes it at once.
void StatisticsController::GetByRule(std::string_view prefsByRule) {
  if (!Platform::PlayerPrefs::HasKey(prefsByRule)) {
    _record = {};
    SaveByRule(prefsByRule);
  } else {
    const std::string stored = Platform::PlayerPrefs::GetString(prefsByRule);
    Record read;
    if (ParseRecord(stored, read)) {
      _record = read;
    } else {
      // Kept aside, so a record damaged on the device is not silently lost.
      const std::string aside = std::string(prefsByRule) + std::string(kCorruptSuffix);
      Platform::Log::Error(kTag, "the statistics under \"", prefsByRule,
                           "\" are not ten numbers; they start afresh and the stored text is kept under \"", aside,
                           "\"");
      // There is one such place per key, so a later damaged text replaces the one kept before.
      Platform::PlayerPrefs::SetString(aside, stored);
      _record = {};
      SaveByRule(prefsByRule);
    }
  }
  // From here on SaveStatisticInPrefs writes to this key, and FollowTable compares it with
  // RecordKey() to notice a change of rule.
  _key = std::string(prefsByRule);
  _gameVersion = std::string(GetGameVersion());
  _loaded = true;
  ShowAll();
}

void StatisticsController::SaveStatisticInPrefs() {
  if (Active()) SaveByRule(_key);
}

void StatisticsController::GetStatisticFromPrefs() { GetByRule(RecordKey()); }

void StatisticsController::IncreasePlayedGamesAmount() {
  ++_record.PlayedGamesAmount;
  Show(_texts.playedGames, std::to_string(_record.PlayedGamesAmount));
  SaveStatisticInPrefs();
}

// Keeps a resumed game from being counted twice. A nonzero _deal means FollowTable has already
// counted this deal as a new game, so that one is taken back.
void StatisticsController::ContinueSavedGame() {
  const GameManager* manager = _gameManagerComponent.Get();
  if (!Active() || manager == nullptr) return;
  if (_deal != 0 && _record.PlayedGamesAmount > 0) --_record.PlayedGamesAmount;
  // Steps restored with the game count as seen: with 12 restored, the next move adds one and not
  // thirteen.
  _steps = manager->StepCount();
  ShowAll();
  SaveStatisticInPrefs();
}

void StatisticsController::IncreaseMovesAmount() {
  ++_record.MovesAmount;
  Show(_texts.moves, std::to_string(_record.MovesAmount));
  SaveStatisticInPrefs();
}

void StatisticsController::IncreasePlayedGamesTime(std::int64_t value) {
  _record.TimeForAllPlayedGames += value;
  SaveStatisticInPrefs();
}

void StatisticsController::IncreaseWonGamesAmount() {
  ++_record.WonGamesAmount;
  Show(_texts.wonGames, std::to_string(_record.WonGamesAmount));
  SaveStatisticInPrefs();
}

void StatisticsController::IncreaseScoreAmount(std::int64_t value) {
  _record.AllScoreAmount += value;
  SaveStatisticInPrefs();
}

void StatisticsController::SetBestWinMoves(std::int64_t value) {
  // Zero stands for no best yet. Starting from 0, a win in 95 moves is stored, one in 120 changes
  // nothing and one in 80 replaces it.
  if (_record.BestGameMoves != 0 && _record.BestGameMoves <= value) return;
  _record.BestGameMoves = value;
  Show(_texts.bestGameMoves, std::to_string(value));
  SaveStatisticInPrefs();
}

void StatisticsController::SetBestWinTime(std::int64_t value) {
  // Works as in SetBestWinMoves, with zero meaning that no time is stored yet.
  if (_record.BestGameTime != 0 && _record.BestGameTime <= value) return;
  _record.BestGameTime = value;
  Show(_texts.bestGameTime, ConvertLongToTimeFormat(value));
  SaveStatisticInPrefs();
}

void StatisticsController::GetAverageGameTime() {
  // Guards the division; without a played game the stored average stays as it is.
  if (_record.PlayedGamesAmount < 1) return;
  // Whole seconds, with the fraction dropped: 605 seconds over 4 games give 151.
  _record.AverageGameTime = _record.TimeForAllPlayedGames / _record.PlayedGamesAmount;
  Show(_texts.averageGameTime, ConvertLongToTimeFormat(_record.AverageGameTime));
  SaveStatisticInPrefs();
}

void StatisticsController::GetAverageScore() {
  if (_record.WonGamesAmount < 1) return;
  // Divides by wins rather than games played, because OnMatchResult adds a score for won matches
  // alone.
  _record.AverageScoreAmount = _record.AllScoreAmount / _record.WonGamesAmount;
  Show(_texts.averageScore, std::to_string(_record.AverageScoreAmount));
  SaveStatisticInPrefs();
}

// Adds at most one second per call, when at least _time seconds of unscaled time have passed since
// the last one. A gap of five seconds between calls therefore counts as one. Each counted second
// also saves the record.
void StatisticsController::GameTimer() {
  const Platform::Micros now = Platform::Time::UnscaledNowMicros();
  if (now - _lastTime < Platform::SecondsToMicros(_time)) return;
  _lastTime = now;
  ++_record.GameTimeAmount;
  Show(_texts.gameTime, ConvertLongToTimeFormat(_record.GameTimeAmount));
  SaveStatisticInPrefs();
}

void StatisticsController::ShowAll() {
  Show(_texts.gameTime, ConvertLongToTimeFormat(_record.GameTimeAmount));
  Show(_texts.averageGameTime, ConvertLongToTimeFormat(_record.AverageGameTime));
  Show(_texts.bestGameTime, ConvertLongToTimeFormat(_record.BestGameTime));
  Show(_texts.bestGameMoves, std::to_string(_record.BestGameMoves));
  Show(_texts.playedGames, std::to_string(_record.PlayedGamesAmount));
  Show(_texts.wonGames, std::to_string(_record.WonGamesAmount));
  Show(_texts.moves, std::to_string(_record.MovesAmount));
  Show(_texts.averageScore, std::to_string(_record.AverageScoreAmount));
  Show(_texts.gameVersion, "GAME VERSION V." + _gameVersion);
  // Widened before multiplying so that the product cannot overflow an int. 3 wins in 7 games give
  // 300 / 7, shown as 42%.
  const std::int64_t rate =
      _record.PlayedGamesAmount > 0 ? std::int64_t{_record.WonGamesAmount} * 100 / _record.PlayedGamesAmount : 0;
  Show(_texts.winRate, std::to_string(rate) + "%");
}

void StatisticsController::ShowStatisticsPanel() {
  // The win rate is written by ShowAll alone, so the fields are refreshed before the panel
  // appears.
  ShowAll();
  if (Platform::SceneObject* panel = _panel.Get()) panel->SetActive(true);
}

void StatisticsController::HideStatisticsPanel() {
  if (Platform::SceneObject* panel = _panel.Get()) panel->SetActive(false);
}

void StatisticsController::RegisterButtonActions() {
  using Method = void (StatisticsController::*)();
  const std::pair<const char*, Method> actions[] = {{"ShowStatistics", &StatisticsController::ShowStatisticsPanel},
                                                    {"HideStatistics", &StatisticsController::HideStatisticsPanel}};
  for (const auto& [name, method] : actions) {
    // The method pointer is captured by value, since the actions array is gone once this function
    // returns. False tells the caller that the target carries no statistics controller.
    TableButton::RegisterAction(name, [method](Platform::SceneObject& target) {
      StatisticsController* statistics = target.GetComponent<StatisticsController>();
      if (statistics == nullptr) return false;
      (statistics->*method)();
      return true;
    });
  }
}

void StatisticsController::SetTable(CardLogic& cardLogic, GameManager& gameManager) {
  _cardLogicComponent = cardLogic;
  _gameManagerComponent = gameManager;
}

void StatisticsController::SetTexts(const Texts& texts) {
  _texts = texts;
  ShowAll();
}

void StatisticsController::ReadLayoutFields(const Platform::LayoutFields& fields) {
  CardLogic* logic = fields.ComponentAt<CardLogic>("cardLogic");
  GameManager* manager = fields.ComponentAt<GameManager>("gameManager");
  // Both parts are needed together; if either is missing, the table set earlier stays.
  if (logic != nullptr && manager != nullptr) SetTable(*logic, *manager);
  _texts.gameTime = fields.ComponentAt<Platform::Text>("gameTimeAmountText");
  _texts.averageGameTime = fields.ComponentAt<Platform::Text>("averageGameTimeText");
  _texts.bestGameTime = fields.ComponentAt<Platform::Text>("bestGameTimeText");
  _texts.bestGameMoves = fields.ComponentAt<Platform::Text>("bestGameMovesText");
  _texts.playedGames = fields.ComponentAt<Platform::Text>("playedGamesAmountText");
  _texts.wonGames = fields.ComponentAt<Platform::Text>("wonGamesAmountText");
  _texts.moves = fields.ComponentAt<Platform::Text>("movesAmountText");
  _texts.averageScore = fields.ComponentAt<Platform::Text>("averageScoreAmountText");
  _texts.gameVersion = fields.ComponentAt<Platform::Text>("gameVersionText");
  _texts.winRate = fields.ComponentAt<Platform::Text>("winRateText");
  _panel = fields.Object("panel");
}

void StatisticsController::SubscribeEvents() {
  (void)UniEvent::AddListener<int>(GameEventType::OstrelGameResultSubmit,
                                   Callback<int>::Bind<&StatisticsController::OnMatchResult>(this));
}

void StatisticsController::UnsubscribeEvents() {
  (void)UniEvent::RemoveListener<int>(GameEventType::OstrelGameResultSubmit,
                                      Callback<int>::Bind<&StatisticsController::OnMatchResult>(this));
}

void StatisticsController::Awake() {
  // Without recording, _following is not set here and there is no subscription, so a controller
  // can serve purely to show its fields.
  if (!_recording) return;
  _time = 1;
  _following = true;
  SubscribeEvents();
  // A table's record is read at its first deal, which settles the rule the
  // record belongs to.
  if (!_cardLogicComponent) GetStatisticFromPrefs();
}

// Refreshes the averages of a record read in Awake. For a table, FollowTable makes the same two
// calls when it reads the record.
void StatisticsController::Start() {
  if (!Active()) return;
  GetAverageGameTime();
  GetAverageScore();
}

void StatisticsController::Update() {
  if (!_following) return;
  // Runs before the timer, so a new deal's record is loaded before a second is added to it.
  FollowTable();
  if (Active()) GameTimer();
}

void StatisticsController::OnDestroy() {
  // Mirrors Awake, which subscribes exactly when it sets _following.
  if (_following) UnsubscribeEvents();
}

// Polls the table instead of being told of moves. Nothing happens until both parts are set and a
// first deal exists.
void StatisticsController::FollowTable() {
  const CardLogic* logic = _cardLogicComponent.Get();
  const GameManager* manager = _gameManagerComponent.Get();
  if (logic == nullptr || manager == nullptr || logic->DealCount() == 0) return;
  if (logic->DealCount() != _deal) {
    // The table's first deal and each new one on it is a played game,
    // perhaps under another rule than the last.
    _deal = logic->DealCount();
    // Steps are counted per deal, so the loop below starts from zero for the new one.
    _steps = 0;
    // The prefs are read again only when no record is active or the rule changed; otherwise
    // counting goes on in the record in memory.
    if (!Active() || RecordKey() != _key) {
      GetStatisticFromPrefs();
      GetAverageGameTime();
      GetAverageScore();
    }
    IncreasePlayedGamesAmount();
  }
  // Catches up on all steps since the last call: from 4 seen to a count of 7 it adds three moves.
  // If the count falls, nothing is taken off, and counting resumes above the highest step seen.
  while (_steps < manager->StepCount()) {
    ++_steps;
    IncreaseMovesAmount();
  }
}

// Books a finished match once per deal. Time is added whether won or lost; the win count, score
// and bests change for a win alone.
void StatisticsController::OnMatchResult(const int& total) {
  const CardLogic* logic = _cardLogicComponent.Get();
  const GameManager* manager = _gameManagerComponent.Get();
  if (!_following || logic == nullptr || manager == nullptr || !manager->HasMatchEnded()) return;
  // Another table's result, or this deal's again.
  if (_countedDeal == logic->DealCount()) return;
  // Brings the deal and its last moves up to date first, so that the match goes into the right
  // record even if Update has not run since.
  FollowTable();
  _countedDeal = logic->DealCount();
  // The time used is the starting time less what remains: 300 at the start and 180 left make 120
  // seconds.
  const std::int64_t played = manager->StartingTimeCount() - manager->TimeCount();
  IncreasePlayedGamesTime(played);
  if (IsTableWon()) {
    IncreaseWonGamesAmount();
    IncreaseScoreAmount(total);
    SetBestWinMoves(manager->StepCount());
    SetBestWinTime(played);
  }
  // The averages come last because they divide the totals and counts changed above.
  GetAverageGameTime();
  GetAverageScore();
}

bool StatisticsController::IsTableWon() const {
  const CardLogic* logic = _cardLogicComponent.Get();
  if (logic == nullptr) return false;
  // A layout variant is won when its layout is empty; any other when the
  // foundations hold every card.
  int onFoundations = 0;
  for (const Platform::Ref<Deck>& each : logic->AllDeckArray) {
    const Deck& pile = *each;
    // The first layout pile found decides the result at once, and the foundation sum is then not
    // used.
    if (pile.Type == DeckType::DECK_TYPE_TRIPEAKS || pile.Type == DeckType::DECK_TYPE_PYRAMID) return !pile.HasCards();
    if (pile.Type == DeckType::DECK_TYPE_ACE) onFoundations += pile.CardsCount();
  }
  // With 52 cards, four foundations of 13 add up to 52 and the table is won; one card elsewhere
  // makes it 51 and not won.
  return onFoundations == logic->CardNums();
}

}  // namespace Tessary::Controller
