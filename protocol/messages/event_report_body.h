#pragma once
// The analytics event the client forwards to the server's event endpoint.
// Unlike the request bodies it carries no common parameters: the event
// names the device and the account in its own keys.

#include <cstdint>

#include "protocol/messages/common_records.h"

namespace GameMessage {

struct MSGFennicEventBody {
  Text uid;  // the user id as text; empty before sign-in
  Text uname;
  Text email;
  Text fb_id;
  Text device_id;  // the advertising id
  Text android_id;
  Text device_type;
  Text platform;
  Text os_version;
  Text app_version;
  Text app_id;
  Text app_name;
  Text game_id;
  Text store_id;
  Text country;
  Text language;
  std::int64_t user_create_ts = 0;  // seconds
  std::int64_t last_login_ts = 0;   // seconds
  Text ip;
  Text network;
  Text event_type;
  double timestamp = 0.0;  // server time, milliseconds
  Text ads_data;
  Text purchase_data;
  double revenue = 0.0;
  Text remark;
  Text partner;
  Text source;
  bool purchased = false;
  // The event's parameters: a JSON object, its keys in the order they were added.
  Platform::Json::Raw eventObject;
  FENNIC_JSON_FIELDS(uid, uname, email, fb_id, device_id, android_id, device_type, platform, os_version, app_version,
                     app_id, app_name, game_id, store_id, country, language, user_create_ts, last_login_ts, ip,
                     network, event_type, timestamp, ads_data, purchase_data, revenue, remark, partner, source,
                     purchased, eventObject)
  bool operator==(const MSGFennicEventBody&) const = default;
};

}  // namespace GameMessage
