#pragma once
// Payloads about the account and the clock: the account record, balances and
// the server time.

#include <cstdint>
#include <vector>

#include "protocol/messages/common_records.h"

namespace GameMessage {

// The server clock. `timestamp` is in milliseconds since the Unix epoch,
// `todayLeftTime` the seconds left in the server's day.
struct MSGTimeData {
  std::int64_t timestamp = 0;
  Text formatDate;
  Text today;
  std::int32_t todayLeftTime = 0;
  FENNIC_JSON_FIELDS(timestamp, formatDate, today, todayLeftTime)
  bool operator==(const MSGTimeData&) const = default;
};

// The user's balances.
struct MSGBalanceData {
  std::vector<MSGUnit> assets;
  FENNIC_JSON_FIELDS(assets)
  bool operator==(const MSGBalanceData&) const = default;
};

// The signed-in account. `avatar` is a built-in avatar number as text or
// the address of an uploaded picture.
struct MSGUserData {
  std::int32_t uid = 0;
  Text appId;
  Text name;
  Text avatar;
  std::int32_t frameId = 0;
  Text phoneNumber;
  Text email;
  Text facebookId;
  Text fennicCode;
  Text invitedFennicCode;
  Text accessToken;
  Text deeplink;
  FENNIC_JSON_FIELDS(uid, appId, name, avatar, frameId, phoneNumber, email, facebookId, fennicCode, invitedFennicCode,
                     accessToken, deeplink)
  bool operator==(const MSGUserData&) const = default;
};

}  // namespace GameMessage
