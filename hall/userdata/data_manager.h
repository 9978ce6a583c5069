#pragma once
// The user's game-data record: one JSON object of counters, flags and
// feature snapshots that the server keeps per account. It is read once at
// login and written back whole whenever a feature saves. Keys this client
// does not know, their values and the key order are kept as the server sent
// them, so a save never loses what a newer client stored.
//
// Every known key has a typed property (MSGCmnGameData). Setting one writes
// the typed copy and the JSON object at once and does not save: the feature
// calls SaveData when it wants its values kept. One per process
// (Instance()), main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "hall/userdata/cmn_game_data.h"
#include "platform/core/backoff.h"

namespace Hall {

class DataManager {
 public:
  using InitCallback = std::function<void()>;
  // ok: the server stored the record that carried the caller's values.
  using SaveCallback = std::function<void(bool ok)>;

  static DataManager& Instance();

  DataManager();
  ~DataManager();
  DataManager(const DataManager&) = delete;
  DataManager& operator=(const DataManager&) = delete;

  // Loads the record and runs `call` once it is in memory. A user without a
  // record gets one with the starting values, saved (repeated on the
  // back-off until the server takes it) and read back before `call` runs. A
  // later Init (another account) supersedes a load still under way.
  void Init(InitCallback call);

  // Sends the whole record. One save is in flight at a time: one asked for
  // meanwhile goes next, carrying the record as it is then, and each
  // caller's `call` runs when the save carrying its values is answered.
  void SaveData(SaveCallback call = {});

  // The record as it will be sent, and the typed copy of its known keys.
  const nlohmann::ordered_json& gameJsonData() const { return *_gameJsonData; }
  const MSGCmnGameData& gameData() const { return _gameData; }
  // The record as the text a save sends.
  std::string RecordText() const;

  bool addListener() const { return _addListener; }

  void SetToday(int year, int month, int day);
  bool IsToday(int year, int month, int day) const;
  // The stored day as eight digits ("20240305").
  std::string TodayString() const;

  // A new server day clears the day's best score; the roll-over saves it.
  void HandleGameDay(bool isNew);

#define HALL_RECORD_VALUE(Type, Name, member)                                  \
  Type Name() const { return _gameData.member; }                               \
  void Set##Name(Type value) { SetKey(#member, _gameData.member, value); }
#define HALL_RECORD_TEXT(Name, member)                                         \
  const std::string& Name() const { return _gameData.member; }                 \
  void Set##Name(std::string value) { SetKey(#member, _gameData.member, std::move(value)); }

  HALL_RECORD_VALUE(double, UserCreateTime, userCreateTime)
  HALL_RECORD_VALUE(int, TodayYear, todayYear)
  HALL_RECORD_VALUE(int, TodayMonth, todayMonth)
  HALL_RECORD_VALUE(int, TodayDay, todayDay)
  HALL_RECORD_VALUE(bool, NoviceGuide, noviceGuide)
  HALL_RECORD_VALUE(bool, UserClubGuide, userClubGuide)
  HALL_RECORD_VALUE(int, DiamondDecimal, diamondDecimal)
  HALL_RECORD_VALUE(bool, AppReviews, appReviews)
  HALL_RECORD_VALUE(double, TotalRevenue, totalRevenue)
  HALL_RECORD_VALUE(double, PlayerAdRevenue, playerAdRevenue)
  HALL_RECORD_TEXT(BouncingBall, bouncingBall)
  HALL_RECORD_TEXT(BouncingBallStandalone, bouncingBallStandalone)
  HALL_RECORD_TEXT(ClubChestsRewarded, clubChestsRewarded)
  HALL_RECORD_VALUE(int, DailyAdDiamondAdCount, dailyAdDiamondAdCount)
  HALL_RECORD_VALUE(int, GuideEmitterCount, guideEmitterCount)
  HALL_RECORD_VALUE(int, CreditsGamesCount, creditsGamesCount)
  HALL_RECORD_VALUE(int, AdGamesCount, adGamesCount)
  HALL_RECORD_VALUE(int, TotalGamesCount, totalGamesCount)
  HALL_RECORD_VALUE(int, TodayHighestScore, todayHighestScores)
  HALL_RECORD_VALUE(int, HighestGameScore, highestGameScores)
  HALL_RECORD_VALUE(float, TotalGamesScores, totalGamesScores)
  HALL_RECORD_TEXT(GamesCountInfos, gamesCountInfos)
  HALL_RECORD_VALUE(double, GameSharedAdIntervalTime, gameSharedAdIntervalTime)
  HALL_RECORD_TEXT(RecordSeeDetailSeqIds, recordHasSeeDetailSeqIds)
  HALL_RECORD_TEXT(RecordUseChallenge1stSeqIds, recordUsedChallenge1stSeqIds)
  HALL_RECORD_TEXT(TempleData, templeData)
  HALL_RECORD_TEXT(MaginCauldronData, maginCauldronData)
  HALL_RECORD_TEXT(MonopolyData, monopolyData)
  HALL_RECORD_TEXT(OceanOdysseyData, oceanOdysseyData)
  HALL_RECORD_VALUE(bool, NoviceOptEnable, noviceOptEnable)
  HALL_RECORD_VALUE(int, GameSkin, gameSkin)
  HALL_RECORD_TEXT(SolitaireThemeData, solitaireThemeData)
  HALL_RECORD_TEXT(LeaderboardsShown, leaderboardsShown)
  HALL_RECORD_TEXT(RoundInterstitial2Video, roundInterstitial2Video)

#undef HALL_RECORD_VALUE
#undef HALL_RECORD_TEXT

  // The waits between repeated saves of a new record; tests pin its draws.
  Platform::Backoff& newRecordBackoff() { return _newRecordBackoff; }

 private:
  template <class T>
  void SetKey(const char* key, T& field, T value);

  void Request(std::uint64_t load);
  void OnRecordAnswer(std::uint64_t load, const std::string& answerText);
  void StartNewRecord(std::uint64_t load);
  void ReadRecord(nlohmann::ordered_json record);
  void ReadUnreadable();
  void SaveNewRecord(std::uint64_t load);
  void FinishLoad();
  void SendSave(std::vector<SaveCallback> calls);
  void OnSaveAnswered(bool ok);

  std::unique_ptr<nlohmann::ordered_json> _gameJsonData;
  MSGCmnGameData _gameData;
  InitCallback InitCall;
  bool _addListener = true;
  // Each Init starts a new load; answers to an older one are dropped.
  std::uint64_t _load = 0;
  Platform::Backoff _newRecordBackoff;

  bool _saveInFlight = false;
  std::vector<SaveCallback> _inFlightCalls;
  bool _savePending = false;
  std::vector<SaveCallback> _pendingCalls;
};

}  // namespace Hall
