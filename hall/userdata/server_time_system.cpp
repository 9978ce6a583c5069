/*
 * Keeps a clock that starts from the last readable server answer and advances by monotonic time.
 * Init takes the first answer and starts the one-second tick; each tick updates the day's
 * countdown and counts down to the next resync. A resync answer goes through UpdateData to
 * OperationTime, which compares the server day with the day in DataManager. If the day has
 * changed, the tick stops and a new start-up payload is requested, whose Init starts it again.
 * isRequesting keeps the tick, the focus event and the day's end from sending two requests at
 * once.
 */
#include "hall/userdata/server_time_system.h"

#include <chrono>

#include "framework/event_ids.h"
#include "framework/routine_utils.h"
#include "framework/uni_event.h"
#include "hall/login/game_start_type.h"
#include "hall/text/number_expand.h"
#include "hall/text/string_utils.h"
#include "hall/userdata/data_manager.h"
#include "hall/userdata/game_zone_queries.h"
#include "hall/userdata/user_data_requests.h"
#include "platform/core/json/json_record.h"
#include "platform/core/log.h"

namespace Hall {
namespace {

using ClientFramework::Callback;
using ClientFramework::EOnApplicationFocusEventDetails;
using ClientFramework::GameEventType;
using ClientFramework::RoutineUtils;
using ClientFramework::UniEvent;

constexpr std::string_view kTag = "ServerTimeSystem";

std::int64_t DeviceUtcMillis() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

Platform::Micros SteadyMicros() {
  using namespace std::chrono;
  return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

// 3725 seconds split into 1 hour, 3725 / 60 % 60 = 2 minutes and 5 seconds.
std::string HoursMinutesSeconds(int seconds) {
  return NumberExpand::TimeString(seconds / 3600) + ":" + NumberExpand::TimeString(seconds / 60 % 60) + ":" +
         NumberExpand::TimeString(seconds % 60);
}

}  // namespace

ServerTimeSystem& ServerTimeSystem::GetInstance() {
  // Never destroyed: its destructor leaves the tick list and the event bus,
  // whose static state may be gone by then.
  static ServerTimeSystem* const instance = new ServerTimeSystem(DataManager::Instance(), SteadyMicros);
  return *instance;
}

ServerTimeSystem::ServerTimeSystem(DataManager& dataManager, MonotonicClock monotonic)
    : _dataManager(dataManager), _monotonic(std::move(monotonic)) {}

ServerTimeSystem::~ServerTimeSystem() {
  RoutineUtils::SecondUpdate().Remove(SecondTick());
  // The flag reads in reverse: true means the listener is still to be added, so false means there
  // is one to remove.
  if (!addListener) {
    (void)UniEvent::RemoveListener<int>(GameEventType::OnApplicationFocus,
                                         Callback<int>::Bind<&ServerTimeSystem::HandleOnApplicationFocus>(this));
  }
}

// Add and Remove each get a freshly bound callback, so removal relies on equal bindings comparing
// equal. Both must go through this method.
Callback<> ServerTimeSystem::SecondTick() { return Callback<>::Bind<&ServerTimeSystem::OnSecondUpdate>(this); }

void ServerTimeSystem::Init(const GameMessage::MSGTimeData& time) {
  UpdateData(time);
  // Init runs again with each payload. Removing first leaves one tick per second instead of one
  // more for every call.
  RoutineUtils::SecondUpdate().Remove(SecondTick());
  RoutineUtils::SecondUpdate().Add(SecondTick());
  if (addListener) {
    addListener = false;
    (void)UniEvent::AddListener<int>(GameEventType::OnApplicationFocus,
                                      Callback<int>::Bind<&ServerTimeSystem::HandleOnApplicationFocus>(this));
  }
}

bool ServerTimeSystem::UpdateData(const GameMessage::MSGTimeData& time) {
  // Reset before parsing, so an unreadable answer also ends the pending request and cannot block
  // later ones.
  isRequesting = false;
  requestLeft = RequestTime;
  const std::optional<DateTime> parsed = DateTime::Parse(GameMessage::TextOf(time.formatDate));
  if (!parsed) {
    Platform::Log::Error(kTag, "server time \"", GameMessage::TextOf(time.formatDate),
                         "\" does not read; the clock runs on as it was");
    return false;
  }
  data = time;
  dataTime = *parsed;
  // Must change together with data and dataTime, because Elapsed() counts from it. An old arrival
  // time with a new date would count the same seconds twice.
  clientTime = _monotonic();
  // Set before the GetTime() call below, which would otherwise return the device's time.
  _hasData = true;
  const DateTime now = GetTime();
  // The fields start at 0, which no month or day equals, so the first answer always sets
  // dateTimeNextDay. Later answers move it only when the date changes.
  if (now.Year() != oldYear || now.Month() != oldMonth || now.Day() != oldDay) {
    oldYear = now.Year();
    oldMonth = now.Month();
    oldDay = now.Day();
    dateTimeNextDay = now.StartOfNextDay();
  }
  if (GameZoneQueries::Get().IsDebugHttp()) {
    Platform::Log::Info(kTag, "server time---------->", Platform::Json::Write(data), " dataTime ", dataTime.Text(),
                        " clientTime ", clientTime, " nextDay ", dateTimeNextDay.Text());
  }
  return true;
}

DateTime ServerTimeSystem::GetTime() const {
  if (!_hasData) return DateTime::FromUnixMillis(DeviceUtcMillis());
  return dataTime + DateTime::Micros(Elapsed());
}

double ServerTimeSystem::TimeStamp() const {
  if (!_hasData) return static_cast<double>(DeviceUtcMillis());
  // The stamp is in milliseconds and Elapsed() in microseconds: 2,500,000 elapsed adds 2500.
  return static_cast<double>(data.timestamp) + static_cast<double>(Elapsed()) / 1000.0;
}

std::string ServerTimeSystem::TodayString() const {
  const DateTime now = GetTime();
  return StringUtils::TodayString(now.Year(), now.Month(), now.Day());
}

std::string ServerTimeSystem::DataMgrTodayString() const { return _dataManager.TodayString(); }

bool ServerTimeSystem::IsSameDay(std::string_view dayText) const {
  return !dayText.empty() && dayText == TodayString();
}

bool ServerTimeSystem::CheckGameDay(bool fromLogin) {
  const DateTime now = GetTime();
  if (_dataManager.IsToday(now.Year(), now.Month(), now.Day())) {
    // At login listeners hear GameDay even when the day is unchanged, with false. A resync on the
    // same day raises nothing.
    if (fromLogin) UniEvent::Run<bool>(GameEventType::GameDay, false);
    return true;
  }
  // Stored before the event, so a listener that compares days already sees the new one.
  _dataManager.SetToday(now.Year(), now.Month(), now.Day());
  // Listeners reset their daily values in the record during this call, so
  // the save below carries them.
  UniEvent::Run<bool>(GameEventType::GameDay, true);
  _dataManager.SaveData();
  return false;
}

void ServerTimeSystem::OperationTime(bool fromLogin) {
  // CheckGameDay stands first so that it also runs at login; the other order would skip it there.
  // A login always goes on to the countdown, even on a new day.
  if (CheckGameDay(fromLogin) || fromLogin) {
    DaySecondUpdate();
    return;
  }
  // A resync found a new day: the fresh start-up payload calls Init, which
  // puts the tick back.
  RoutineUtils::SecondUpdate().Remove(SecondTick());
  UniEvent::Run<int>(GameEventType::RequestGameBaseData, static_cast<int>(EGameStartType::DayUpdate));
}

void ServerTimeSystem::DaySecondUpdate() {
  // With 1,500,000 microseconds left, (1,500,000 + 999,999) / 1,000,000 gives 2, and a single
  // microsecond still gives 1. Past midnight the plain division truncates towards zero, so
  // -2,500,000 gives -2.
  const Platform::Micros left = (dateTimeNextDay - GetTime()).count();
  // Rounded up, so the count reaches 0 only once the day has turned.
  todayLeftSeconds = static_cast<int>(left > 0 ? (left + Platform::kMicrosPerSecond - 1) / Platform::kMicrosPerSecond
                                               : left / Platform::kMicrosPerSecond);
  if (todayLeftSeconds > 0) {
    UniEvent::Run<std::string>(GameEventType::SecondDownOfDay, HoursMinutesSeconds(todayLeftSeconds));
    return;
  }
  UniEvent::Run<std::string>(GameEventType::SecondDownOfDay, std::string("00:00:00"));
  if (!isRequesting) RequestServerTime();
}

void ServerTimeSystem::RequestServerTime() {
  if (!GameZoneQueries::Get().InHall() || isRequesting) return;
  isRequesting = true;
  // The completion captures this, so the object must outlive a pending request. The shared
  // instance is never destroyed.
  UserDataRequests::Get().RequestServerTime([this](bool ok, const GameMessage::MSGTimeData& time) {
    // An answer whose time does not read counts as a failed try: going on
    // with the old clock at the day's end would ask again at once.
    if (ok && UpdateData(time)) {
      OperationTime(false);
      return;
    }
    // Needed for ok == false, where UpdateData never ran. After an unreadable time, the short
    // retry replaces the 180 that UpdateData has just set.
    isRequesting = false;
    requestLeft = RetryAfterFailure;
  });
}

void ServerTimeSystem::OnSecondUpdate() {
  // Outside the hall both the countdown and the resync counter stand still.
  if (!GameZoneQueries::Get().InHall()) return;
  DaySecondUpdate();
  // Checked after DaySecondUpdate, which may itself have just sent a request at the day's end.
  if (isRequesting) return;
  // From 180 the 180th tick reaches 0 and asks; after a failure the third does.
  if (--requestLeft <= 0) RequestServerTime();
}

void ServerTimeSystem::HandleOnApplicationFocus(int step) {
  if (step != static_cast<int>(EOnApplicationFocusEventDetails::ServerTime)) return;
  DaySecondUpdate();
  // With 0 or less left, DaySecondUpdate has already tried to ask. At 0 this second call is
  // stopped by isRequesting if that request is still open.
  if (todayLeftSeconds >= 0) RequestServerTime();
}

}  // namespace Hall
