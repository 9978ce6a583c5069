#pragma once
// The answer of a picture upload: where the stored picture is served. A
// profile edit may then name it as the account's avatar.

#include "protocol/messages/common_records.h"

namespace GameMessage {

struct MSGUploadPhotoData {
  Text imageUrl;  // the public base followed by "pictures/<32 hex>.png"
  FENNIC_JSON_FIELDS(imageUrl)
  bool operator==(const MSGUploadPhotoData&) const = default;
};

}  // namespace GameMessage
