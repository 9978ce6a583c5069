#pragma once
// One message of the socket layer. It travels as the JSON object
// {"Code":0,"MsgId":1,"Data":"..."} in UTF-8; Data is itself JSON text,
// carried as a string so the layer never needs to know its shape.

#include <string>

#include "platform/core/json/json_record.h"

namespace ClientFramework {

struct PacketBase {
  int Code = 0;       // result code; 0 is success
  int MsgId = 0;      // command or packet kind (PacketType)
  std::string Data;   // the payload as JSON text

  FENNIC_JSON_FIELDS(Code, MsgId, Data)
};

}  // namespace ClientFramework
