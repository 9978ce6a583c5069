// The lobby's game list: lookups, the shown ids, and the refresh and
// sign-out events while the list listens.

#include <gtest/gtest.h>

#include <vector>

#include "framework/event_ids.h"
#include "framework/uni_event.h"
#include "hall/zone/game_data_list_system.h"

namespace Hall {
namespace {

using ClientFramework::GameEventType;
using ClientFramework::UniEvent;
using GameMessage::MSGGameData;

// Only the ids are filled in; the other fields keep their defaults.
std::vector<MSGGameData> Entries(std::initializer_list<int> ids) {
  std::vector<MSGGameData> list;
  for (int id : ids) {
    MSGGameData entry;
    entry.id = id;
    list.push_back(entry);
  }
  return list;
}

class GameDataListSystemTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // The listener captures this fixture, so it is removed before the fixture goes. The shutdown
    // then clears the bus for the next test.
    system.Listen({});
    UniEvent::Shutdown();
  }

  // Answers every refresh with what `next` holds at that moment.
  void ListenScripted() {
    // The answer is given inside the request itself, so a test can check the list right after
    // raising the event.
    system.Listen([this](GameDataListSystem::ListAnswer answer) {
      ++requests;
      if (nextSucceeds) {
        answer(true, &next);
      } else {
        answer(false, nullptr);
      }
    });
  }

  GameDataListSystem system;
  std::vector<MSGGameData> next;
  bool nextSucceeds = true;
  int requests = 0;
};

TEST_F(GameDataListSystemTest, LooksEntriesUpById) {
  // The ids are out of order, so the lookup cannot rely on a sorted list.
  system.Init(Entries({7, 3, 9}));
  ASSERT_NE(system.GetData(3), nullptr);
  EXPECT_EQ(system.GetData(3)->id, 3);
  EXPECT_EQ(system.GetData(4), nullptr);
  EXPECT_TRUE(system.Contains(9));
  EXPECT_FALSE(system.Contains(0));
  EXPECT_EQ(system.GetData().size(), 3u);
}

TEST_F(GameDataListSystemTest, ShownIdsKeepUnlockedFirst) {
  system.SetUsingGameData({4, 2}, {9, 1});
  // Both groups keep the order given, so 9 stays before 1. The second call replaces the ids and
  // does not append to them.
  EXPECT_EQ(system.GetUsingData(), (std::vector<std::int32_t>{4, 2, 9, 1}));
  system.SetUsingGameData({}, {5});
  EXPECT_EQ(system.GetUsingData(), (std::vector<std::int32_t>{5}));
}

TEST_F(GameDataListSystemTest, RefreshReplacesTheListAndAFailureKeepsIt) {
  system.Init(Entries({1, 2}));
  ListenScripted();
  next = Entries({2, 5});
  UniEvent::Run<>(GameEventType::RefreshGameListData);
  EXPECT_EQ(requests, 1);
  // The answer replaces the list and is not merged into it: 1 is gone though nothing removed it.
  EXPECT_FALSE(system.Contains(1));
  EXPECT_TRUE(system.Contains(5));

  nextSucceeds = false;
  UniEvent::Run<>(GameEventType::RefreshGameListData);
  EXPECT_EQ(requests, 2);
  EXPECT_TRUE(system.Contains(5));
}

TEST_F(GameDataListSystemTest, SignOutForgetsTheShownIdsOnly) {
  system.Init(Entries({1}));
  system.SetUsingGameData({1}, {});
  // Sign-out is an event, so the list must be listening to hear it.
  ListenScripted();
  UniEvent::Run<>(GameEventType::LoginOff);
  EXPECT_TRUE(system.GetUsingData().empty());
  EXPECT_TRUE(system.Contains(1));
}

TEST_F(GameDataListSystemTest, StopsListeningWhenAskedOrGone) {
  ListenScripted();
  system.Listen({});
  UniEvent::Run<>(GameEventType::RefreshGameListData);
  EXPECT_EQ(requests, 0);
  {
    GameDataListSystem shortLived;
    // The answer is never used, so only the count shows that the event was heard.
    shortLived.Listen([this](GameDataListSystem::ListAnswer) { ++requests; });
    UniEvent::Run<>(GameEventType::RefreshGameListData);
  }
  UniEvent::Run<>(GameEventType::RefreshGameListData);
  // The one request came from inside the block. The event after it finds no listener, as the
  // destructor stopped listening.
  EXPECT_EQ(requests, 1);
}

}  // namespace
}  // namespace Hall
