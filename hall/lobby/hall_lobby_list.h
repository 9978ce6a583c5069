#pragma once
// Which tiles the lobby shows, in which list, locked or not: the list logic
// of HallLobbyPanel.DrawGamesList, kept apart from the widgets so the lobby
// can be redrawn, and checked, without a screen.

#include <cstdint>
#include <set>
#include <vector>

#include "protocol/messages/game_list_records.h"

namespace Hall {

// The tile kinds (also the pools the tiles come from).
enum class LobbyItemType {
  ItemTypeClassic = 0,
  ItemTypeFreshOneCardDraw = 1,
  ItemTypeFreshOneHundredPlayer = 2,
  ItemTypeFreshTripeaks = 3,
};

enum class LobbyList { Classic, Fresh };

struct LobbyTilePlan {
  std::int32_t id = 0;
  LobbyItemType kind = LobbyItemType::ItemTypeClassic;
  LobbyList list = LobbyList::Classic;
  bool locked = false;
  // Shown in the previous drawing: no entry animation.
  bool shownBefore = false;
  bool operator==(const LobbyTilePlan&) const = default;
};

struct LobbyListInput {
  const std::vector<GameMessage::MSGGameData>* games = nullptr;
  int level = 1;
  int roundsPlayed = 0;
  bool noviceOptEnable = false;
  // The app's lobby has the classic and fresh tabs.
  bool withTabs = true;
  std::set<std::int32_t> shownBefore;
};

struct LobbyListPlan {
  std::vector<LobbyTilePlan> tiles;  // unlocked first, then locked, each in list order
  std::vector<std::int32_t> unlocked;
  std::vector<std::int32_t> locked;
};

class HallLobbyList {
 public:
  static constexpr int CollectTaskUIHeight = 140;
  static constexpr int TabUIHeight = 125;

  static LobbyListPlan Plan(const LobbyListInput& input);
  // Where an entry of that play kind goes, with and without the tabs.
  static LobbyItemType KindOf(GameMessage::ESolitaireGameItemType playKind, bool withTabs);
  static LobbyList ListOf(GameMessage::ESolitaireGameItemType playKind, bool withTabs);
  // The ids of `shown`, last to first, whose entry has left `games`: the
  // tiles to take down when the lobby comes back from a match.
  static std::vector<std::int32_t> Vanished(const std::vector<std::int32_t>& shown,
                                            const std::vector<GameMessage::MSGGameData>& games);
};

}  // namespace Hall
