#pragma once
// The pieces every message shares: the text type, one amount of one asset,
// and the common parameters that ride in every request body.
//
// The message records are plain records with public fields, linked by the
// client and by the game server alike, so nothing here may depend on the
// client (no settings, no frame loop, no device). A record lists its fields
// once; the order of that list is the key order on the wire.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/json/json_record.h"

namespace GameMessage {

// A text field. Unset is written as null and a null or missing key reads as
// unset, which peers tell apart from the empty text (an access token is null
// before the first sign-in and empty after a sign-out).
using Text = std::optional<std::string>;

// The text, or "" when unset.
inline std::string_view TextOf(const Text& text) { return text ? std::string_view(*text) : std::string_view(); }

// One amount of one asset. `unit` is an asset name: "credits",
// "bonus_credits", "diamond", "experience", "ads", "ball", "trophy", "box"
// and the event units; credits are counted in hundredths of a credit.
struct MSGUnit {
  Text unit;
  std::int32_t number = 0;
  FENNIC_JSON_FIELDS(unit, number)
  bool operator==(const MSGUnit&) const = default;
};

// Sent under the key "commonParam" at the start of every request body.
struct MSGCommonParam {
  std::int32_t uid = 0;  // 0 before sign-in and after sign-out
  Text accessToken;      // null before the first sign-in, empty after sign-out
  Text appId;
  Text appName;
  Text appVersion;
  Text platform;
  Text country;
  Text language;
  Text requestId;  // never filled
  Text deviceId;
  Text accessType;  // "wifi", "4g" or "none"
  Text phone;       // the device model
  Text system;      // the operating system description
  Text pushToken;   // null until the push service reports one
  FENNIC_JSON_FIELDS(uid, accessToken, appId, appName, appVersion, platform, country, language, requestId, deviceId,
                     accessType, phone, system, pushToken)
  bool operator==(const MSGCommonParam&) const = default;
};

// The body of every request that needs nothing but the common parameters,
// and the start of every other body.
struct MSGCommonBody {
  MSGCommonParam commonParam;
  FENNIC_JSON_FIELDS(commonParam)
  bool operator==(const MSGCommonBody&) const = default;
};

}  // namespace GameMessage
