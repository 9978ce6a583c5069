// Which tiles the lobby draws: locks by level, the order, the novice skip,
// the tab lists by play kind, and the tiles a refreshed list takes away.

#include <gtest/gtest.h>

#include <vector>

#include "hall/lobby/hall_lobby_list.h"

namespace Hall {
namespace {

using GameMessage::ESolitaireGameItemType;
using GameMessage::MSGGameData;

// Exercises the planning of the lobby list without a scene: a list of games and the player's state
// go in, and ordered tiles with lock and shown-before marks come out of Plan. The tests vary one
// input at a time, such as level, rounds played or ids shown earlier, and leave the others at
// their defaults. KindOf, ListOf and Vanished are called directly, since they take plain values
// and need no plan.
MSGGameData Entry(int id, int unlockLevel, ESolitaireGameItemType kind = ESolitaireGameItemType::ThreeCardDraw) {
  MSGGameData entry;
  entry.id = id;
  entry.unlockLevel = unlockLevel;
  entry.playKind = kind;
  return entry;
}

// Reduces a plan to its ids in drawing order, so one comparison covers both which tiles exist and
// how they are sorted.
std::vector<std::int32_t> Ids(const LobbyListPlan& plan) {
  std::vector<std::int32_t> ids;
  for (const LobbyTilePlan& tile : plan.tiles) ids.push_back(tile.id);
  return ids;
}

// Both id lists are written in the order of the game list; unlocked followed by locked is the
// expected drawing order.
struct LevelCase {
  const char* name;
  int level;
  std::vector<std::int32_t> unlocked;
  std::vector<std::int32_t> locked;
};

// An entry opens when the player's level reaches its unlock level, equality included: at level 5
// entries 2 and 5 are open. At level 2, entries 1 and 3 come first and 2, 4, 5 follow in list
// order, giving 1, 3, 2, 4, 5.
TEST(HallLobbyList, LocksByLevelUnlockedFirstInListOrder) {
  const std::vector<MSGGameData> games = {Entry(1, 1), Entry(2, 5), Entry(3, 2), Entry(4, 9), Entry(5, 5)};
  const std::vector<LevelCase> cases = {
      {"level 1", 1, {1}, {2, 3, 4, 5}},
      {"level 2", 2, {1, 3}, {2, 4, 5}},
      {"exactly the unlock level", 5, {1, 2, 3, 5}, {4}},
      {"above every lock", 30, {1, 2, 3, 4, 5}, {}},
  };
  for (const LevelCase& c : cases) {
    SCOPED_TRACE(c.name);
    LobbyListInput input;
    // The input holds a pointer to the list, so the vector must live until Plan returns.
    input.games = &games;
    input.level = c.level;
    const LobbyListPlan plan = HallLobbyList::Plan(input);
    EXPECT_EQ(plan.unlocked, c.unlocked);
    EXPECT_EQ(plan.locked, c.locked);
    std::vector<std::int32_t> order = c.unlocked;
    order.insert(order.end(), c.locked.begin(), c.locked.end());
    EXPECT_EQ(Ids(plan), order);
    for (const LobbyTilePlan& tile : plan.tiles) {
      const bool expectLocked = std::find(c.locked.begin(), c.locked.end(), tile.id) != c.locked.end();
      EXPECT_EQ(tile.locked, expectLocked) << tile.id;
    }
  }
}

TEST(HallLobbyList, AllAboveTheLevelShowsOnlyLockedTiles) {
  const std::vector<MSGGameData> games = {Entry(1, 3), Entry(2, 4)};
  // The level stays at its default, which has to be below 3 for both entries to be locked.
  LobbyListInput input;
  input.games = &games;
  const LobbyListPlan plan = HallLobbyList::Plan(input);
  EXPECT_TRUE(plan.unlocked.empty());
  // A fatal check, because the next line indexes both tiles.
  ASSERT_EQ(plan.tiles.size(), 2u);
  EXPECT_TRUE(plan.tiles[0].locked && plan.tiles[1].locked);
}

struct NoviceCase {
  int rounds;
  bool noviceOpt;
  std::vector<std::int32_t> ids;
};

TEST(HallLobbyList, TheFirstEntryIsSkippedOnlyAfterExactlyOneNoviceRound) {
  // All entries share one unlock level, so locking cannot reorder them and the skip is the only
  // thing that can change the ids.
  const std::vector<MSGGameData> games = {Entry(1, 1), Entry(2, 1), Entry(3, 1)};
  const std::vector<NoviceCase> cases = {
      {0, true, {1, 2, 3}}, {1, true, {2, 3}}, {2, true, {1, 2, 3}}, {1, false, {1, 2, 3}}};
  for (const NoviceCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "rounds " << c.rounds << " novice " << c.noviceOpt);
    LobbyListInput input;
    input.games = &games;
    input.roundsPlayed = c.rounds;
    input.noviceOptEnable = c.noviceOpt;
    EXPECT_EQ(Ids(HallLobbyList::Plan(input)), c.ids);
  }
}

struct KindCase {
  int playKind;
  LobbyItemType kind;
  LobbyList list;
};

// Tile and tab are chosen separately: kinds 0 and 9 get the classic tile but go to the Fresh list,
// and only kind 1 lands in Classic. Kinds 3 and 4 share one tile type.
TEST(HallLobbyList, PlayKindPicksTheTileAndTheTab) {
  const std::vector<KindCase> cases = {
      {1, LobbyItemType::ItemTypeClassic, LobbyList::Classic},
      {2, LobbyItemType::ItemTypeFreshOneCardDraw, LobbyList::Fresh},
      {3, LobbyItemType::ItemTypeFreshOneHundredPlayer, LobbyList::Fresh},
      {4, LobbyItemType::ItemTypeFreshOneHundredPlayer, LobbyList::Fresh},
      {5, LobbyItemType::ItemTypeFreshTripeaks, LobbyList::Fresh},
      {0, LobbyItemType::ItemTypeClassic, LobbyList::Fresh},
      {9, LobbyItemType::ItemTypeClassic, LobbyList::Fresh},
  };
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.playKind);
    const auto playKind = static_cast<ESolitaireGameItemType>(c.playKind);
    EXPECT_EQ(HallLobbyList::KindOf(playKind, true), c.kind);
    EXPECT_EQ(HallLobbyList::ListOf(playKind, true), c.list);
    // Without tabs every entry is a regular tile in the one list.
    EXPECT_EQ(HallLobbyList::KindOf(playKind, false), LobbyItemType::ItemTypeClassic);
    EXPECT_EQ(HallLobbyList::ListOf(playKind, false), LobbyList::Classic);
  }
}

TEST(HallLobbyList, TilesShownBeforeAreMarked) {
  const std::vector<MSGGameData> games = {Entry(1, 1), Entry(2, 1), Entry(3, 7)};
  LobbyListInput input;
  input.games = &games;
  // Marks go by id and not by position: the order here differs from the list, and 42, which no
  // entry has, must add no tile.
  input.shownBefore = {3, 1, 42};
  const LobbyListPlan plan = HallLobbyList::Plan(input);
  ASSERT_EQ(plan.tiles.size(), 3u);
  EXPECT_TRUE(plan.tiles[0].shownBefore);
  EXPECT_FALSE(plan.tiles[1].shownBefore);
  EXPECT_TRUE(plan.tiles[2].shownBefore);
}

TEST(HallLobbyList, VanishedEntriesAreNamedLastToFirst) {
  const std::vector<MSGGameData> games = {Entry(2, 1), Entry(5, 1)};
  // Walked backwards the old ids are 4, 5, 3, 2, 1; dropping 5 and 2, which are still listed,
  // leaves 4, 3, 1.
  EXPECT_EQ(HallLobbyList::Vanished({1, 2, 3, 5, 4}, games), (std::vector<std::int32_t>{4, 3, 1}));
  EXPECT_TRUE(HallLobbyList::Vanished({2, 5}, games).empty());
  EXPECT_EQ(HallLobbyList::Vanished({2}, {}), (std::vector<std::int32_t>{2}));
}

TEST(HallLobbyList, NoListDrawsNothing) {
  EXPECT_TRUE(HallLobbyList::Plan(LobbyListInput{}).tiles.empty());
}

}  // namespace
}  // namespace Hall
