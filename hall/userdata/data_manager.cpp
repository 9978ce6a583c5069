#include "hall/userdata/data_manager.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "framework/callback.h"
#include "framework/event_ids.h"
#include "framework/routine_utils.h"
#include "framework/uni_event.h"
#include "hall/text/string_utils.h"
#include "hall/userdata/game_zone_queries.h"
#include "hall/userdata/record_values.h"
#include "hall/userdata/user_data_requests.h"
#include "platform/core/json/json_record.h"
#include "platform/core/log.h"
#include "protocol/messages/response_envelopes.h"

namespace Hall {
namespace {

constexpr std::string_view kTag = "DataManager";

using ClientFramework::Callback;
using ClientFramework::GameEventType;
using ClientFramework::UniEvent;
using nlohmann::ordered_json;

// Whether the text nests no deeper than the record reader allows. The
// library's writer recurses per level, so a hostile record nested a million
// deep would overflow the stack on the next save; it is refused unparsed.
bool NestingWithinLimit(std::string_view text) {
  std::size_t depth = 0;
  bool inText = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inText) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        inText = false;
      }
    } else if (c == '"') {
      inText = true;
    } else if (c == '{' || c == '[') {
      if (++depth > Platform::Json::Document::kMaxDepth) return false;
    } else if ((c == '}' || c == ']') && depth > 0) {
      --depth;
    }
  }
  return true;
}

// Writes the starting value of every known key into the record.
struct NewValueWriter {
  ordered_json& json;
  template <class Field>
  NewValueWriter& operator()(std::string_view key, const Field& value) {
    json[std::string(key)] = value;
    return *this;
  }
};

// Takes every known key the record holds into the typed copy, which starts
// with the missing values: a key the record lacks, or holds in a form that
// does not convert, keeps its missing value (and joins the record only when
// a feature sets it).
struct KnownKeyReader {
  const ordered_json& record;
  template <class Field>
  KnownKeyReader& operator()(std::string_view key, Field& field) {
    const auto found = record.find(key);
    if (found != record.end() && !RecordValues::Read(*found, field)) {
      Platform::Log::Warning(kTag, "record key \"", key, "\" holds an unusable ", found->type_name(), "; read as missing");
    }
    return *this;
  }
};

}  // namespace

DataManager& DataManager::Instance() {
  // Never destroyed: it lives as long as the process, and its destructor
  // must not run after the event bus's own static state is gone.
  static DataManager* const instance = new DataManager();
  return *instance;
}

DataManager::DataManager() : _gameJsonData(std::make_unique<ordered_json>(ordered_json::object())) {}

DataManager::~DataManager() {
  if (!_addListener) {
    (void)UniEvent::RemoveListener<bool>(GameEventType::GameDay,
                                          Callback<bool>::Bind<&DataManager::HandleGameDay>(this));
  }
}

template <class T>
void DataManager::SetKey(const char* key, T& field, T value) {
  (*_gameJsonData)[key] = value;
  field = std::move(value);
}
template void DataManager::SetKey<int>(const char*, int&, int);
template void DataManager::SetKey<bool>(const char*, bool&, bool);
template void DataManager::SetKey<double>(const char*, double&, double);
template void DataManager::SetKey<float>(const char*, float&, float);
template void DataManager::SetKey<std::string>(const char*, std::string&, std::string);

void DataManager::Init(InitCallback call) {
  InitCall = std::move(call);
  Request(++_load);
  if (_addListener) {
    _addListener = false;
    (void)UniEvent::AddListener<bool>(GameEventType::GameDay, Callback<bool>::Bind<&DataManager::HandleGameDay>(this));
  }
}

void DataManager::Request(std::uint64_t load) {
  UserDataRequests::Get().GetUserData(
      [this, load](const std::string& answerText) { OnRecordAnswer(load, answerText); });
}

void DataManager::OnRecordAnswer(std::uint64_t load, const std::string& answerText) {
  if (load != _load) return;
  auto answer = Platform::Json::Read<GameMessage::MSGCmnGameDataResponse>(answerText);
  if (!answer) {
    Platform::Log::Error(kTag, "record answer unreadable (", answer.error(), "); every key read as missing");
    ReadUnreadable();
    FinishLoad();
    return;
  }
  if (answer->code != 0) {
    Platform::Log::Error(kTag, "record answer with code ", answer->code, "; every key read as missing");
    ReadUnreadable();
    FinishLoad();
    return;
  }
  const std::string_view data = GameMessage::TextOf(answer->data);
  if (data.empty()) {
    StartNewRecord(load);
    return;
  }
  if (!NestingWithinLimit(data)) {
    Platform::Log::Error(kTag, "record data nests deeper than ", Platform::Json::Document::kMaxDepth,
                         " levels; every key read as missing");
    ReadUnreadable();
    FinishLoad();
    return;
  }
  ordered_json record = ordered_json::parse(data, nullptr, false);
  if (!record.is_object()) {
    Platform::Log::Error(kTag, "record data is not a JSON object; every key read as missing");
    ReadUnreadable();
  } else {
    ReadRecord(std::move(record));
  }
  FinishLoad();
}

void DataManager::StartNewRecord(std::uint64_t load) {
  *_gameJsonData = ordered_json::object();
  _gameData = MSGCmnGameData::NewValues();
  NewValueWriter writer{*_gameJsonData};
  MSGCmnGameData::JsonFields(std::as_const(_gameData), writer);
  _newRecordBackoff.Succeeded();
  SaveNewRecord(load);
}

void DataManager::SaveNewRecord(std::uint64_t load) {
  SaveData([this, load](bool ok) {
    if (load != _load) return;
    if (ok) {
      _newRecordBackoff.Succeeded();
      Request(load);  // the load ends with the stored record read back
      return;
    }
    const Platform::Micros wait = _newRecordBackoff.Failed();
    Platform::Log::Warning(kTag, "new record refused; saving again in ", Platform::MicrosToSeconds(wait), " s");
    auto* routines = ClientFramework::RoutineUtils::Instance();
    if (routines == nullptr) {
      Platform::Log::Error(kTag, "no tick utility to wait on; the new record stays unsaved");
      return;
    }
    routines->Delay(Platform::MicrosToSeconds(wait), [this, load] {
      if (load == _load) SaveNewRecord(load);
    });
  });
}

void DataManager::ReadRecord(ordered_json record) {
  *_gameJsonData = std::move(record);
  _gameData = MSGCmnGameData::MissingValues();
  KnownKeyReader reader{*_gameJsonData};
  MSGCmnGameData::JsonFields(_gameData, reader);
}

void DataManager::ReadUnreadable() {
  *_gameJsonData = ordered_json::object();
  _gameData = MSGCmnGameData::MissingValues();
}

void DataManager::FinishLoad() {
  if (InitCallback call = std::exchange(InitCall, {})) call();
}

std::string DataManager::RecordText() const { return _gameJsonData->dump(); }

void DataManager::SaveData(SaveCallback call) {
  if (GameZoneQueries::Get().IsDebugHttp()) Platform::Log::Info(kTag, Platform::Json::Write(_gameData));
  if (_saveInFlight) {
    _savePending = true;
    _pendingCalls.push_back(std::move(call));
    return;
  }
  std::vector<SaveCallback> calls;
  calls.push_back(std::move(call));
  SendSave(std::move(calls));
}

void DataManager::SendSave(std::vector<SaveCallback> calls) {
  _saveInFlight = true;
  _inFlightCalls = std::move(calls);
  UserDataRequests::Get().UpdateUserData(RecordText(), [this](bool ok) { OnSaveAnswered(ok); });
}

void DataManager::OnSaveAnswered(bool ok) {
  std::vector<SaveCallback> answered = std::exchange(_inFlightCalls, {});
  _saveInFlight = false;
  if (_savePending) {
    _savePending = false;
    SendSave(std::exchange(_pendingCalls, {}));
  }
  for (SaveCallback& call : answered) {
    if (call) call(ok);
  }
}

void DataManager::SetToday(int year, int month, int day) {
  SetTodayYear(year);
  SetTodayMonth(month);
  SetTodayDay(day);
}

bool DataManager::IsToday(int year, int month, int day) const {
  return _gameData.todayYear == year && _gameData.todayMonth == month && _gameData.todayDay == day;
}

std::string DataManager::TodayString() const {
  return StringUtils::TodayString(_gameData.todayYear, _gameData.todayMonth, _gameData.todayDay);
}

void DataManager::HandleGameDay(bool isNew) {
  if (isNew) SetTodayHighestScore(0);
}

}  // namespace Hall
