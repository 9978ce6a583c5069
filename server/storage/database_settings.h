#pragma once
// Where the game server keeps its data ("database" in the settings file).

#include <cstdint>
#include <string>

#include "platform/core/json/json_record.h"

namespace Server {

struct DatabaseSettings {
  // A PostgreSQL connection address ("postgresql://user@host:port/name" or
  // "host=... dbname=..."); empty: SQLite files in the data folder, for one
  // server process.
  std::string url;
  // Connections each server process holds at most; a request that finds
  // them all busy waits for one.
  std::int64_t poolSize = 16;
  FENNIC_JSON_FIELDS(url, poolSize)
};

}  // namespace Server
