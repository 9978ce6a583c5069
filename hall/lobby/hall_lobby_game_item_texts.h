#pragma once
// What a lobby tile writes: its fee ("C5+D2", or the advert icon), its top
// reward and its lock line. Kept apart from the widgets so the texts can be
// checked without a screen.

#include <string>
#include <vector>

#include "protocol/messages/game_list_records.h"

namespace Hall {

struct LobbyTileFee {
  int FeeCredits = 0;  // hundredths of a credit, both kinds
  int FeeDiamond = 0;
  bool FeeAd = false;
  std::string text;  // empty for an advert-paid entry
  // The green play button (a credit fee) rather than the yellow one.
  bool greenButton = false;
};

struct LobbyTileReward {
  std::string credits;  // "C" + amount, empty when the reward is not credits
  std::string diamond;  // "D" + number, empty when the reward is not diamonds
};

// One row of the game-details dialog's rank rewards.
struct DetailsRankRow {
  bool shown = false;
  std::string credits;  // "C" + amount, or empty
  std::string diamond;  // "D" + number, or empty
  bool operator==(const DetailsRankRow&) const = default;
};

class HallLobbyGameItemTexts {
 public:
  static constexpr int FourRewardsCount = 4;
  static constexpr int OneHundredMatchRewardsCount = 12;

  // An empty fee list logs and shows no fee.
  static LobbyTileFee Fee(const std::vector<GameMessage::MSGUnit>& entryFee);
  // The pool's first unit, else the first unit of rank 1; none: both empty.
  static LobbyTileReward TopReward(const GameMessage::MSGGameData& entry);
  // A unit as a tile or row writes it: credits "C" + amount, else "D" + number.
  static LobbyTileReward UnitText(const GameMessage::MSGUnit& unit);
  // The dialog's rows, in order: four for a regular entry (rows without a
  // reward hidden); twelve for the 100-player race, where rows 1..11 show
  // ranks 1..11 as far as the list goes and row 12 the list's last reward,
  // only when it has twelve or more.
  static std::vector<DetailsRankRow> RankRows(const std::vector<GameMessage::MSGReward>& rewards, bool hundredPlayer);
  static std::string LockText(int unlockLevel) { return "Unlock at level " + std::to_string(unlockLevel); }
};

}  // namespace Hall
