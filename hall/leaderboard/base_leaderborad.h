#pragma once
// One server-run board: its entrance record, phase, countdown to the
// settlement moment, the last whole ranking and its top three.

#include <cstdint>
#include <optional>
#include <string>

#include "hall/leaderboard/leaderboard_state.h"
#include "protocol/messages/leaderboard_data_type.h"
#include "protocol/messages/leaderboard_records.h"

namespace Hall {

class BaseLeaderborad {
 public:
  static constexpr int BILLING_TIME = 60;

  explicit BaseLeaderborad(std::string kind) : RemoteConfigName(std::move(kind)) {}

  std::string RemoteConfigName;
  ELeaderboardState State = ELeaderboardState::OFF;
  std::optional<GameMessage::MSGEntranceData> EntranceData;
  std::optional<GameMessage::MSGLeaderboardData> DataCache;
  std::optional<GameMessage::MSGLeaderboardData> TopThreeData;
  double settlementTimeStamp = 0;
  int billingTime = 0;

  void SetEntranceData(const GameMessage::MSGEntranceData& entrance, std::int64_t serverNowMs);
  void SetDetailData(const GameMessage::MSGLeaderboardData& data);
  void SetTopThreeData(const GameMessage::MSGLeaderboardData& data);
  void SetState(std::string_view text, GameMessage::ELeaderboardDataType dataType);
  void ShutDown();

  // Once a second while not COMPLETED.
  void OnSecondUpdate(std::int64_t serverNowMs);
  // "" when OFF; else the whole seconds to the settlement moment as a clock.
  std::string GetSettlementTimeDisplay(std::int64_t serverNowMs) const;

 private:
  void CheckSettlementMoment(std::int64_t serverNowMs);
};

}  // namespace Hall
