/*
 * Tracks the phase of one board from server records and the clock, and raises events when the
 * phase is set or data is needed. Each record is stored first and its status text then goes
 * through SetState; OnSecondUpdate covers the time between answers. The board sends no request
 * itself: it raises LeaderboardDataRequest and waits for a setter to be called.
 */
#include "hall/leaderboard/base_leaderborad.h"

#include <algorithm>

#include "framework/event_ids.h"
#include "framework/uni_event.h"
#include "hall/text/number_expand.h"

namespace Hall {

namespace {
using ClientFramework::GameEventType;
using ClientFramework::UniEvent;
using GameMessage::ELeaderboardDataType;
}  // namespace

ELeaderboardState ParseLeaderboardState(std::string_view text) {
  // The match is exact, so "off" or "Billing" also falls through to OFF.
  if (text == "OFF") return ELeaderboardState::OFF;
  if (text == "PROCESSING") return ELeaderboardState::PROCESSING;
  if (text == "BILLING") return ELeaderboardState::BILLING;
  if (text == "COMPLETED") return ELeaderboardState::COMPLETED;
  if (text == "Client_EMPTY") return ELeaderboardState::Client_EMPTY;
  return ELeaderboardState::OFF;
}

void BaseLeaderborad::SetEntranceData(const GameMessage::MSGEntranceData& entrance, std::int64_t serverNowMs) {
  EntranceData = entrance;
  settlementTimeStamp = static_cast<double>(entrance.time);
  // Checks the phase held before this record against the new time; SetState then puts the record's
  // own phase in place. A new board is still OFF here, so nothing is asked for.
  CheckSettlementMoment(serverNowMs);
  SetState(GameMessage::TextOf(entrance.rankStatus), ELeaderboardDataType::Entrance);
}

void BaseLeaderborad::SetDetailData(const GameMessage::MSGLeaderboardData& data) {
  DataCache = data;
  SetState(GameMessage::TextOf(data.rankStatus), ELeaderboardDataType::FullDetai);
}

void BaseLeaderborad::SetTopThreeData(const GameMessage::MSGLeaderboardData& data) {
  TopThreeData = data;
  SetState(GameMessage::TextOf(data.rankStatus), ELeaderboardDataType::TopThree);
}

void BaseLeaderborad::SetState(std::string_view text, ELeaderboardDataType dataType) {
  State = ParseLeaderboardState(text);
  // Raised after State is set, because listeners read the phase from the board and not from the
  // event.
  UniEvent::Run<std::string, int>(GameEventType::LeaderboardUpdateState, RemoteConfigName,
                                  static_cast<int>(dataType));
  if (State == ELeaderboardState::BILLING) {
    billingTime = 0;
  } else if (dataType == ELeaderboardDataType::TopThree && State == ELeaderboardState::COMPLETED && !DataCache) {
    UniEvent::Run<std::string>(GameEventType::LeaderboardDataRequest, RemoteConfigName);
  }
}

void BaseLeaderborad::ShutDown() {
  State = ELeaderboardState::OFF;
  EntranceData.reset();
  DataCache.reset();
  TopThreeData.reset();
}

void BaseLeaderborad::CheckSettlementMoment(std::int64_t serverNowMs) {
  if (State == ELeaderboardState::PROCESSING && static_cast<double>(serverNowMs) > settlementTimeStamp) {
    // Leaving PROCESSING first makes the request go out once and not every second. With a
    // settlement time of 10000, a clock of 10000 does nothing and 10001 asks.
    State = ELeaderboardState::Client_EMPTY;
    UniEvent::Run<std::string>(GameEventType::LeaderboardDataRequest, RemoteConfigName);
  }
}

void BaseLeaderborad::OnSecondUpdate(std::int64_t serverNowMs) {
  if (State == ELeaderboardState::COMPLETED) return;
  CheckSettlementMoment(serverNowMs);
  // The 60th tick in BILLING asks again; an answer that is still BILLING restarts the count from
  // 0.
  if (State == ELeaderboardState::BILLING && ++billingTime >= BILLING_TIME) {
    billingTime = 0;
    UniEvent::Run<std::string>(GameEventType::LeaderboardDataRequest, RemoteConfigName);
  }
}

std::string BaseLeaderborad::GetSettlementTimeDisplay(std::int64_t serverNowMs) const {
  if (State == ELeaderboardState::OFF) return "";
  // Milliseconds to whole seconds, fraction dropped: 90999 ms left gives 90. A moment already
  // passed is held at 0 below.
  const auto left = static_cast<std::int64_t>((settlementTimeStamp - static_cast<double>(serverNowMs)) / 1000.0);
  return NumberExpand::ToTime(std::max<std::int64_t>(0, left));
}

}  // namespace Hall
