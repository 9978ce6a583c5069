#pragma once
// What the user data store asks the hall zone (GameZone): whether the hall
// is the current scene, which level tables the server chose, and the
// diagnostic switches. The hall zone installs itself with
// GameZoneQueries::Install.

#include "hall/userdata/service_slot.h"
#include "protocol/levels/user_exp_config.h"

namespace Hall {

class IGameZoneQueries {
 public:
  virtual ~IGameZoneQueries() = default;

  // The hall is the current scene (the clock resyncs only there).
  virtual bool InHall() const = 0;
  // The start-up switch `conf.level2Exp` is 0: the "Round2" level tables.
  virtual bool Level2ExpRound2() const = 0;
  // GameZone.DEBUG and GameZone.DEBUG_HTTP.
  virtual bool IsDebug() const = 0;
  virtual bool IsDebugHttp() const = 0;

  GameMessage::ELevelExpSet LevelExpSet() const {
    return Level2ExpRound2() ? GameMessage::ELevelExpSet::Round2 : GameMessage::ELevelExpSet::Round4;
  }

  // Before the hall zone exists: not in the hall, Round2 (what a start-up
  // payload without `conf` means), the debug switches of the log.
  static IGameZoneQueries& Fallback();
};

using GameZoneQueries = ServiceSlot<IGameZoneQueries>;

}  // namespace Hall
