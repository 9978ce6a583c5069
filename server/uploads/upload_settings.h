#pragma once
// The picture uploads' part of fennic-server's settings ("Uploads"): the
// shared upload name and token (the client's secrets.json values) and the
// limits. Picture addresses start with the server's public base.

#include <cstdint>
#include <string>

#include "platform/core/json/json_record.h"
#include "platform/core/result.h"

namespace Server {

struct UploadSettings {
  std::string UserName;
  std::string UserToken;
  std::int64_t MaxBytes = 512 * 1024;
  std::int64_t MinSide = 16;
  std::int64_t MaxSide = 1024;
  std::int64_t PerAccountPerHour = 20;
  // An upload no profile edit has bound is deleted after this.
  std::int64_t UnboundLifetimeSeconds = 24 * 60 * 60;
  FENNIC_JSON_FIELDS(UserName, UserToken, MaxBytes, MinSide, MaxSide, PerAccountPerHour,
                     UnboundLifetimeSeconds)
};

// Checks the limits; the failure names the field, under `name` (the file).
Platform::Status CheckUploadSettings(const UploadSettings& settings, const std::string& name);

}  // namespace Server
