#pragma once
// The play statistics of one variant's table, kept in the stored
// preferences under the variant's key: games played and won, moves, play
// time, scores and the best results, each shown in the statistics panel's
// text while the panel is there. The base does all the work; a variant only
// names its key (TripeaksStatisticsController, ...).
//
// Stored as ten decimal numbers joined by "/": the seconds on the tables,
// the play time of finished games, the average play time, played, won,
// moves, the summed score of won games, the average score, the best time
// and the best moves (0: none yet). Every change is written at once. A
// stored text that is not ten numbers is read as a fresh record, with a log
// line, and the damaged text is kept under "<key>.corrupt".
//
// The table feeds it: the first deal of the table and each new deal on it
// counts a played game, each step (a move, a stock tap, an undo) a move, and
// the end of a match its play time, and for a win the win, the match's total,
// the best time and the best moves. The tick counts the seconds the table is
// open. Headless runs (the server's bots) record nothing: see SetRecording.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/controller/cards/card_logic.h"
#include "engine/controller/match/game_manager.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/time.h"
#include "platform/ui/text.h"

namespace Platform {
class LayoutFields;
}

namespace Tessary::Controller {

class StatisticsController : public Platform::Behaviour {
 public:
  // The ten stored numbers in their stored order.
  struct Record {
    std::int64_t GameTimeAmount = 0;
    std::int64_t TimeForAllPlayedGames = 0;
    std::int64_t AverageGameTime = 0;
    std::int32_t PlayedGamesAmount = 0;
    std::int32_t WonGamesAmount = 0;
    std::int64_t MovesAmount = 0;
    std::int64_t AllScoreAmount = 0;
    std::int64_t AverageScoreAmount = 0;
    std::int64_t BestGameTime = 0;
    std::int64_t BestGameMoves = 0;
    bool operator==(const Record&) const = default;
  };

  // Whether tables record statistics at all (class-wide, on by default). A
  // table made while it is off neither reads nor writes its record.
  static void SetRecording(bool recording) { _recording = recording; }
  static bool Recording() { return _recording; }

  // The stored-preference key of the variant's record.
  virtual std::string_view StatisticPrefs() const = 0;
  // The key the record is kept under now: StatisticPrefs, unless a variant
  // keeps one record per rule.
  virtual std::string RecordKey() const { return std::string(StatisticPrefs()); }
  // Listens to the table's end of match.
  virtual void SubscribeEvents();
  virtual void UnsubscribeEvents();
  // SaveByRule(RecordKey()) and GetByRule(RecordKey()).
  virtual void SaveStatisticInPrefs();
  virtual void GetStatisticFromPrefs();
  virtual void IncreasePlayedGamesAmount();
  // Counts a second of table time when more than a second has passed since the last.
  virtual void GameTimer();

  void SaveByRule(std::string_view prefsByRule);
  // Loads the record under the key; a missing key is stored fresh first.
  void GetByRule(std::string_view prefsByRule);
  void IncreaseMovesAmount();
  void IncreasePlayedGamesTime(std::int64_t value);
  void IncreaseWonGamesAmount();
  void IncreaseScoreAmount(std::int64_t value);
  // Smaller is better; 0 stands for none yet.
  void SetBestWinMoves(std::int64_t value);
  void SetBestWinTime(std::int64_t value);
  // The averages over played (time) and won (score) games; unchanged with none.
  void GetAverageGameTime();
  void GetAverageScore();
  static std::string_view GetGameVersion();
  // "HH:MM:SS", each part at least two digits: 3725 is "01:02:05".
  static std::string ConvertLongToTimeFormat(std::int64_t timeAmount);

  // The record as stored, and read back: none when the text is not ten
  // numbers (or one does not fit its field).
  static std::string FormatRecord(const Record& record);
  static bool ParseRecord(std::string_view text, Record& record);

  const Record& Statistics() const { return _record; }
  const CardLogic* CardLogicComponent() const { return _cardLogicComponent.Get(); }
  const std::string& GameVersion() const { return _gameVersion; }

  // The table it counts (the rules and the table controller).
  void SetTable(CardLogic& cardLogic, GameManager& gameManager);
  // The texts that show the numbers (any may be absent).
  struct Texts {
    Platform::Ref<Platform::Text> gameTime, averageGameTime, bestGameTime, bestGameMoves, playedGames, wonGames, moves,
        averageScore, gameVersion;
    // Won games in whole percent of the played ones ("45%").
    Platform::Ref<Platform::Text> winRate;
  };
  void SetTexts(const Texts& texts);
  // "cardLogic", "gameManager" (paths) and the texts "gameTimeAmountText",
  // "averageGameTimeText", "bestGameTimeText", "bestGameMovesText",
  // "playedGamesAmountText", "wonGamesAmountText", "movesAmountText",
  // "averageScoreAmountText", "gameVersionText", "winRateText", and "panel"
  // (the statistics panel, shown and hidden by the table's buttons).
  void ReadLayoutFields(const Platform::LayoutFields& fields);
  // The table now holds a saved game put back (a resumed game): the deal
  // made to hold it is no new game, and the steps it brings were counted
  // when they were made.
  void ContinueSavedGame();
  // The panel with the numbers as they are now; and away again.
  void ShowStatisticsPanel();
  void HideStatisticsPanel();
  // "ShowStatistics" and "HideStatistics" for TableButton, on the object
  // that holds the controller.
  static void RegisterButtonActions();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // The table's steps and deals since the last look; at the end of a match
  // its result.
  void FollowTable();
  void OnMatchResult(const int& total);
  void ShowAll();
  bool Active() const { return _loaded; }
  bool IsTableWon() const;

  Platform::Ref<CardLogic> _cardLogicComponent;
  Platform::Ref<GameManager> _gameManagerComponent;
  Record _record;
  std::string _gameVersion;
  // Unscaled frame time of the last tick; far in the past at first.
  Platform::Micros _lastTime = INT64_MIN / 2;
  std::int32_t _time = 1;
  // The key the record was read from.
  std::string _key;
  bool _loaded = false;
  // Made while recording: it follows its table and the end of its matches.
  bool _following = false;
  // What the table had done at the last look.
  int _deal = 0;
  int _steps = 0;
  int _countedDeal = 0;
  Texts _texts;
  Platform::Ref<Platform::SceneObject> _panel;

  static inline bool _recording = true;
};

}  // namespace Tessary::Controller
