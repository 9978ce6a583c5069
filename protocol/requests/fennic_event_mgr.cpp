/*
 * Keeps one analytics record and reuses it for every event. Init fills the fields that stay the
 * same, and the FennicBaseUserData listener puts in the user id. Each logging call clears what the
 * last event left, fills its own fields, rebuilds the parameter object and ends in Log, which
 * stamps the record, writes it as JSON and hands it to the sender. Because the record is shared, a
 * field that is neither reset nor overwritten goes out again with the next event.
 */
#include "protocol/requests/fennic_event_mgr.h"

#include "framework/event_ids_game.h"
#include "framework/settings/app_configs.h"
#include "framework/uni_event.h"
#include "platform/core/app_version.h"
#include "platform/core/json/json_value.h"
#include "platform/core/log.h"
#include "protocol/device/device_tools.h"
#include "protocol/requests/fennic_message_mgr.h"

namespace Protocol {

using ClientFramework::GameEventType;
using ClientFramework::UniEvent;

namespace {

constexpr const char* kTag = "FennicEvent";

using UserDataListener = ClientFramework::Callback<std::string, std::int32_t>;

}  // namespace

FennicEventMgr::FennicEventMgr(FennicMessageMgr& manager)
    : _manager(manager), _sender([&manager](std::string json, bool force) { manager.EventPost(std::move(json), force); }) {}

// The listener is bound to a raw pointer to this object, so it has to be removed here. _isInit is
// also set when adding it failed, hence the ignored result.
FennicEventMgr::~FennicEventMgr() {
  if (_isInit) {
    (void)UniEvent::RemoveListener<std::string, std::int32_t>(
        GameEventType::FennicBaseUserData,
        UserDataListener::Bind<&FennicEventMgr::OnFennicBaseUserData>(this));
  }
}

void FennicEventMgr::OnFennicBaseUserData(const std::string&, const std::int32_t& uid) {
  fennicEvent.uid = std::to_string(uid);
}

void FennicEventMgr::Init() {
  if (_isInit) return;
  _isInit = true;
  const FennicHallLink& link = _manager.link();
  // These become empty text, which is not the same as an unset Text. A user id received earlier is
  // blanked too, so FennicBaseUserData has to be raised after Init.
  for (GameMessage::Text* empty : {&fennicEvent.uid, &fennicEvent.uname, &fennicEvent.email, &fennicEvent.fb_id,
                                   &fennicEvent.game_id, &fennicEvent.ip}) {
    *empty = std::string();
  }
  fennicEvent.device_id = link.AdvertisingId();
  fennicEvent.android_id = link.AndroidId();
  fennicEvent.device_type = DeviceTools::DeviceModel();
  fennicEvent.platform = std::string("android");
  fennicEvent.os_version = DeviceTools::OperatingSystem();
  fennicEvent.app_version = std::string(Platform::AppVersion());
  fennicEvent.store_id = link.StorePackageId();
  fennicEvent.country = DeviceTools::RegionName();
  fennicEvent.language = DeviceTools::SystemLanguage();
  fennicEvent.network = DeviceTools::AccessType();
  fennicEvent.app_id = ClientFramework::AppConfigs::AppId();
  fennicEvent.app_name = ClientFramework::AppConfigs::AppName();
  if (Platform::Status added = UniEvent::AddListener<std::string, std::int32_t>(
          GameEventType::FennicBaseUserData,
          UserDataListener::Bind<&FennicEventMgr::OnFennicBaseUserData>(this));
      !added) {
    // Not fatal: events still go out, but uid stays empty.
    Platform::Log::Error(kTag, "cannot listen to FennicBaseUserData: ", added.message());
  }
}

void FennicEventMgr::SetEventObjectFromServer(const Platform::Json::Raw& eventObject) {
  // Cleared first, so new entries replace the old ones and an empty or unreadable object leaves
  // none.
  eventObjectFromServer.clear();
  if (eventObject.text.empty()) return;
  Platform::Result<Platform::Json::Document> document = Platform::Json::Document::Parse(eventObject.text);
  if (!document || document->Root().kind() != Platform::Json::Kind::Object) {
    Platform::Log::Warning(kTag, "the start-up payload's event object is not a JSON object; no entries kept");
    return;
  }
  // For example, {"b":2,"a":[1]} is kept as ("b", "2") and ("a", "[1]"), in that order. The
  // strings are copies because the parsed document ends with this function.
  for (Platform::Json::Value entry = document->Root().First(); entry; entry = entry.Next()) {
    eventObjectFromServer.emplace_back(std::string(entry.Key()), entry.Text());
  }
}

// Leaves remark alone, so each caller must set or reset it.
void FennicEventMgr::ResetEventFields(const std::string& eventType) {
  fennicEvent.event_type = eventType;
  fennicEvent.ads_data.reset();
  fennicEvent.purchase_data.reset();
  fennicEvent.revenue = 0;
}

// Starts from an empty object each time, so pairs of the previous event never carry over. With the
// entry ("b", "2") and an own pair score 120 the result is {"b":2,"score":120}.
void FennicEventMgr::RebuildEventObject(const std::function<void(Platform::Json::Writer&)>& ownPairs) {
  Platform::Json::Writer writer;
  writer.BeginObject();
  for (const auto& [key, value] : eventObjectFromServer) {
    writer.Key(key);
    // The value is JSON text already; writing it as a string would quote it a second time.
    writer.Verbatim(value);
  }
  if (ownPairs) ownPairs(writer);
  writer.EndObject();
  fennicEvent.eventObject.text = writer.Take();
}

void FennicEventMgr::LogEvent(const std::string& eventType, const std::string& eventValue) {
  ResetEventFields(eventType);
  fennicEvent.remark = eventValue;
  RebuildEventObject({});
  Log(false);
}

void FennicEventMgr::LogEvent(const std::string& eventType, const std::string& gameIdKey, std::int32_t gameId,
                              const std::string& scoreKey, std::int32_t score, const std::string& solvedKey,
                              bool isSolve, const std::string& timeLeftKey, std::int32_t timeLeftInSeconds) {
  ResetEventFields(eventType);
  fennicEvent.remark.reset();
  RebuildEventObject([&](Platform::Json::Writer& writer) {
    writer.Key(gameIdKey);
    writer.Int(gameId);
    writer.Key(scoreKey);
    writer.Int(score);
    writer.Key(solvedKey);
    writer.Bool(isSolve);
    writer.Key(timeLeftKey);
    writer.Int(timeLeftInSeconds);
  });
  Log(false);
}

void FennicEventMgr::LogAdsEvent(const std::string& adData) {
  ResetEventFields("ad_revenue");
  // An advert event has no remark of its own; the last event's would be
  // stale.
  fennicEvent.remark.reset();
  // Must follow ResetEventFields, which clears ads_data.
  fennicEvent.ads_data = adData;
  RebuildEventObject({});
  Log(false);
}

void FennicEventMgr::Log(bool force) {
  // The stamp becomes part of the text, so a resend of that text carries the original time. A
  // double holds present-day milliseconds, about 1.7e12, exactly.
  fennicEvent.timestamp = static_cast<double>(_manager.link().ServerNowMillis());
  _sender(Platform::Json::Write(fennicEvent), force);
}

}  // namespace Protocol
