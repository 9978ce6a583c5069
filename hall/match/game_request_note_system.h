#pragma once
// What a lobby entry costs and how the player pays it. The entry's fee list
// is read once: "ads" marks an entry paid by watching an advert; "credits"
// and "bonus_credits" add up to the credits fee, "diamond" to the diamond
// fee. A credits fee is paid bonus credits first. The note sent with the
// match request names what is paid, in the order credits, bonus credits,
// diamonds, and only the parts that are not 0; an advert entry sends its
// own fee list.

#include <string>
#include <vector>

#include "protocol/messages/common_records.h"
#include "protocol/messages/game_list_records.h"

namespace Hall {

struct EntryFee {
  bool ads = false;
  int credits = 0;  // hundredths
  int diamond = 0;
  bool operator==(const EntryFee&) const = default;
};

// The fee as it is paid; credits in hundredths.
struct FeeSplit {
  int creditsT = 0;  // credits
  int creditsF = 0;  // bonus credits
  int diamond = 0;
  bool operator==(const FeeSplit&) const = default;
};

class GameRequestNoteSystem {
 public:
  static EntryFee ReadFee(const std::vector<GameMessage::MSGUnit>& entryFee);
  // Whether balances of `creditsAll` (credits plus bonus credits) and
  // `diamond` cover the fee; an advert entry is always affordable.
  static bool CanPay(const EntryFee& fee, int creditsAll, int diamond);
  // Bonus credits first, the rest from credits; all zero for an advert entry.
  static FeeSplit Split(const EntryFee& fee, int bonusCreditsHeld);
  // The note's JSON text (MSGGameNoteData) for `entry` paid as `split`.
  static std::string GetNote_EntryFee(const GameMessage::MSGGameData& entry, const FeeSplit& split);
};

}  // namespace Hall
