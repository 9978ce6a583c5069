#include "hall/userdata/game_zone_queries.h"

#include "framework/settings/client_framework_config.h"
#include "platform/core/log.h"

namespace Hall {
namespace {

class NoHallZone final : public IGameZoneQueries {
 public:
  bool InHall() const override { return false; }
  bool Level2ExpRound2() const override { return true; }
  bool IsDebug() const override { return Platform::Log::Switch(ClientFramework::ClientFrameworkConfig::DEBUG); }
  bool IsDebugHttp() const override {
    return Platform::Log::Switch(ClientFramework::ClientFrameworkConfig::DEBUG_HTTP);
  }
};

}  // namespace

IGameZoneQueries& IGameZoneQueries::Fallback() {
  static NoHallZone zone;
  return zone;
}

}  // namespace Hall
