/*
 * Works out from the game list and the player's state which tiles the lobby should have, without
 * touching a widget. Plan splits the entries by unlock level and describes each tile through
 * KindOf and ListOf, while Vanished compares the ids on screen with the list it is given. Drawing
 * and recycling are left to the caller.
 */
#include "hall/lobby/hall_lobby_list.h"

#include <algorithm>

namespace Hall {

using GameMessage::ESolitaireGameItemType;

LobbyList HallLobbyList::ListOf(ESolitaireGameItemType playKind, bool withTabs) {
  // Without tabs there is a single list, so each play kind counts as classic, and KindOf makes the
  // same choice.
  if (!withTabs) return LobbyList::Classic;
  return playKind == ESolitaireGameItemType::ThreeCardDraw ? LobbyList::Classic : LobbyList::Fresh;
}

LobbyItemType HallLobbyList::KindOf(ESolitaireGameItemType playKind, bool withTabs) {
  if (!withTabs) return LobbyItemType::ItemTypeClassic;
  switch (playKind) {
    case ESolitaireGameItemType::OneCardDraw:
      return LobbyItemType::ItemTypeFreshOneCardDraw;
    // Both race kinds share the 100-player tile.
    case ESolitaireGameItemType::ThreeCardDraw100Player:
    case ESolitaireGameItemType::OneCardDraw100Player:
      return LobbyItemType::ItemTypeFreshOneHundredPlayer;
    case ESolitaireGameItemType::Tripeaks:
      return LobbyItemType::ItemTypeFreshTripeaks;
    default:
      return LobbyItemType::ItemTypeClassic;
  }
}

LobbyListPlan HallLobbyList::Plan(const LobbyListInput& input) {
  LobbyListPlan plan;
  if (input.games == nullptr) return plan;
  const std::vector<GameMessage::MSGGameData>& games = *input.games;
  // A player back from the first round with the novice option sees the
  // list without its first (tutorial) entry.
  const std::size_t first = (input.roundsPlayed == 1 && input.noviceOptEnable) ? 1 : 0;
  // The pointers refer into the caller's vector, which must stay unchanged until Plan returns. An
  // entry skipped by `first` lands in neither group and in neither id list.
  std::vector<const GameMessage::MSGGameData*> lockedEntries;
  std::vector<const GameMessage::MSGGameData*> unlockedEntries;
  for (std::size_t i = first; i < games.size(); ++i) {
    const GameMessage::MSGGameData& entry = games[i];
    // Reaching the level is enough: an entry with unlockLevel 5 is open at level 5.
    if (entry.unlockLevel <= input.level) {
      unlockedEntries.push_back(&entry);
      plan.unlocked.push_back(entry.id);
    } else {
      lockedEntries.push_back(&entry);
      plan.locked.push_back(entry.id);
    }
  }
  const auto add = [&](const GameMessage::MSGGameData& entry, bool locked) {
    plan.tiles.push_back({entry.id, KindOf(entry.playKind, input.withTabs), ListOf(entry.playKind, input.withTabs),
                          locked, input.shownBefore.contains(entry.id)});
  };
  // Each group keeps its list order. Unlock levels 1, 9, 3 for a player at level 4 give tiles in
  // the order 1, 3, 9.
  for (const auto* entry : unlockedEntries) add(*entry, false);
  for (const auto* entry : lockedEntries) add(*entry, true);
  return plan;
}

std::vector<std::int32_t> HallLobbyList::Vanished(const std::vector<std::int32_t>& shown,
                                                  const std::vector<GameMessage::MSGGameData>& games) {
  std::vector<std::int32_t> gone;
  // Walking backwards puts the last tiles first in the result; an id that stands twice in `shown`
  // is returned twice.
  for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
    const std::int32_t id = *it;
    const bool present = std::any_of(games.begin(), games.end(),
                                     [id](const GameMessage::MSGGameData& entry) { return entry.id == id; });
    if (!present) gone.push_back(id);
  }
  return gone;
}

}  // namespace Hall
