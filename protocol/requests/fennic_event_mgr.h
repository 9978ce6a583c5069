#pragma once
// The analytics events the client forwards to the server's event endpoint.
// One record names the device and the account; each event fills its type,
// remark and parameters and is posted unencrypted, stamped with the server
// time. The parameters start from the event object of the start-up payload,
// in its key order, and the event's own pairs follow.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/json/json_record.h"
#include "protocol/messages/event_report_body.h"

namespace Protocol {

class FennicMessageMgr;

class FennicEventMgr {
 public:
  // Hands a written event on: its JSON text and whether to resend it until
  // it gets through.
  using Sender = std::function<void(std::string json, bool force)>;

  // Posts through `manager`, which must outlive this.
  explicit FennicEventMgr(FennicMessageMgr& manager);
  ~FennicEventMgr();
  FennicEventMgr(const FennicEventMgr&) = delete;
  FennicEventMgr& operator=(const FennicEventMgr&) = delete;

  // Once: fills the device's and the app's keys and listens to
  // FennicBaseUserData (3054), which names the signed-in user.
  void Init();
  bool isInit() const { return _isInit; }

  // Times in seconds.
  void SetUserCreateTime(std::int64_t time) { fennicEvent.user_create_ts = time; }
  void SetUserLastLoginTime(std::int64_t time) { fennicEvent.last_login_ts = time; }
  // The start-up payload's event object; anything but a JSON object is
  // logged and leaves no entries.
  void SetEventObjectFromServer(const Platform::Json::Raw& eventObject);

  void LogEvent(const std::string& eventType, const std::string& eventValue);
  void LogEvent(const std::string& eventType, const std::string& gameIdKey, std::int32_t gameId,
                const std::string& scoreKey, std::int32_t score, const std::string& solvedKey, bool isSolve,
                const std::string& timeLeftKey, std::int32_t timeLeftInSeconds);
  void LogAdsEvent(const std::string& adData);

  // Where events go; the manager's EventPost unless replaced (a bench
  // measures the events without the network).
  void SetSender(Sender sender) { _sender = std::move(sender); }

  GameMessage::MSGFennicEventBody fennicEvent;
  // Keys and their values as JSON text, in the server's order.
  std::vector<std::pair<std::string, std::string>> eventObjectFromServer;

 private:
  void OnFennicBaseUserData(const std::string& token, const std::int32_t& uid);
  void ResetEventFields(const std::string& eventType);
  // The parameters: the server's entries, then the event's own pairs.
  void RebuildEventObject(const std::function<void(Platform::Json::Writer&)>& ownPairs);
  void Log(bool force);

  FennicMessageMgr& _manager;
  Sender _sender;
  bool _isInit = false;
};

}  // namespace Protocol
