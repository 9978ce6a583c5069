#pragma once
// The server clock: the server's date and time now, its calendar day with
// the roll-over at midnight, and the countdown to the next day. The clock
// runs on from the last server answer by the device's monotonic time, so
// changing the device's wall clock moves nothing; it is resynchronised every
// RequestTime seconds while the hall is showing, 3 seconds after a failed
// try, and at once when the day runs out or the app comes back. One per
// process (GetInstance()), main thread only.

#include <functional>
#include <string>
#include <string_view>

#include "framework/callback.h"
#include "hall/userdata/date_time.h"
#include "platform/core/time.h"
#include "protocol/messages/account_records.h"

namespace Hall {

class DataManager;

class ServerTimeSystem {
 public:
  static constexpr int RequestTime = 180;
  static constexpr int RetryAfterFailure = 3;
  // The Unix epoch.
  static DateTime UtcStart() { return DateTime::FromFields(1970, 1, 1); }

  // Monotonic microseconds: steady_clock in the app, the frame clock in tests.
  using MonotonicClock = std::function<Platform::Micros()>;

  static ServerTimeSystem& GetInstance();
  ServerTimeSystem(DataManager& dataManager, MonotonicClock monotonic);
  ~ServerTimeSystem();
  ServerTimeSystem(const ServerTimeSystem&) = delete;
  ServerTimeSystem& operator=(const ServerTimeSystem&) = delete;

  GameMessage::MSGTimeData data;  // the last server time answer
  DateTime dataTime;               // its formatDate
  Platform::Micros clientTime = 0; // the monotonic time it arrived
  int oldYear = 0;
  int oldMonth = 0;
  int oldDay = 0;
  DateTime dateTimeNextDay;  // 00:00 that starts the next server day
  int todayLeftSeconds = 0;
  bool isRequesting = false;
  int requestLeft = RequestTime;
  bool addListener = true;

  // Each start-up payload's clock: take it and (again) tick once a second.
  void Init(const GameMessage::MSGTimeData& time);
  void GameStart() { OperationTime(true); }

  // The server's date-time and its time stamp (ms since 1970) now; before
  // the first answer, the device's UTC time.
  DateTime GetTime() const;
  DateTime Now() const { return GetTime(); }
  double TimeStamp() const;

  // The server day, the record's stored day, as eight digits ("20240305").
  std::string TodayString() const;
  std::string DataMgrTodayString() const;
  bool IsSameDay(std::string_view dayText) const;

  // Takes a server answer; false (the old clock kept, logged) when its
  // formatDate does not read.
  bool UpdateData(const GameMessage::MSGTimeData& time);
  // True when the server day is the record's stored day. A new day is
  // stored, announced (GameDay true) and saved.
  bool CheckGameDay(bool fromLogin);
  void OperationTime(bool fromLogin);
  // Counts the day down (SecondDownOfDay "HH:MM:SS"); at its end, resyncs.
  void DaySecondUpdate();
  void RequestServerTime();
  void OnSecondUpdate();
  void HandleOnApplicationFocus(int step);

  bool HasServerTime() const { return _hasData; }

 private:
  Platform::Micros Elapsed() const { return _monotonic() - clientTime; }
  ClientFramework::Callback<> SecondTick();

  DataManager& _dataManager;
  MonotonicClock _monotonic;
  bool _hasData = false;
};

}  // namespace Hall
