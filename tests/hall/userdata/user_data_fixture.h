#pragma once
// The ground every user data test stands on: frames on the virtual clock
// with the hall's tick utility, the scripted request manager and a hall
// zone double installed, the event bus recording what the store raises,
// and the store's log lines captured.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "framework/event_ids.h"
#include "framework/routine_utils.h"
#include "framework/uni_event.h"
#include "hall/userdata/game_zone_queries.h"
#include "platform/core/json/json_record.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "protocol/messages/response_envelopes.h"
#include "tests/hall/userdata/scripted_requests.h"

namespace Hall::Testing {

class ZoneDouble final : public IGameZoneQueries {
 public:
  bool inHall = true;
  bool round2 = true;
  bool InHall() const override { return inHall; }
  bool Level2ExpRound2() const override { return round2; }
  bool IsDebug() const override { return false; }
  bool IsDebugHttp() const override { return false; }
};

// What the store raised, in order.
struct RaisedEvents {
  std::vector<bool> gameDay;
  std::vector<int> requestGameBaseData;
  std::vector<std::string> secondDownOfDay;
  std::vector<std::pair<int, int>> levelUp;
  int userDataUpdate = 0;
};

class UserDataFixture : public ::testing::Test {
 protected:
  using GameEventType = ClientFramework::GameEventType;
  using UniEvent = ClientFramework::UniEvent;

  void SetUp() override {
    Platform::Time::Reset();
    UserDataRequests::Install(&requests);
    GameZoneQueries::Install(&zone);
    Listen<bool>(GameEventType::GameDay, [this](bool isNew) { raised.gameDay.push_back(isNew); });
    Listen<int>(GameEventType::RequestGameBaseData, [this](int type) { raised.requestGameBaseData.push_back(type); });
    Listen<std::string>(GameEventType::SecondDownOfDay,
                        [this](const std::string& left) { raised.secondDownOfDay.push_back(left); });
    Listen<int, int>(GameEventType::UserLevelUp,
                     [this](int from, int to) { raised.levelUp.emplace_back(from, to); });
    Listen<>(GameEventType::UserDataUpdate, [this] { ++raised.userDataUpdate; });
  }
  void TearDown() override {
    UserDataRequests::Install(nullptr);
    GameZoneQueries::Install(nullptr);
    UniEvent::Shutdown();
    Platform::Time::Reset();
  }

  void Frame() {
    Platform::Time::BeginFrame(Platform::VirtualClock::FrameMicros(60));
    routines.Update();
  }
  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  void RunSeconds(int seconds) { RunFrames(seconds * 60); }
  // Frames enough for every answer given so far to arrive.
  void Settle() { RunFrames(ScriptedRequests::kAnswerFrames + 1); }

  template <typename... A, typename F>
  void Listen(ClientFramework::EventId id, F listener) {
    ASSERT_TRUE(UniEvent::AddListener<A...>(id, ClientFramework::Callback<A...>(this, std::move(listener))).ok());
  }

  Platform::ScopedLogCapture log;
  ClientFramework::RoutineUtils routines;
  ScriptedRequests requests;
  ZoneDouble zone;
  RaisedEvents raised;
};

}  // namespace Hall::Testing
