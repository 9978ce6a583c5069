/*
 * Checks the fee note a player sends against the game entry's fee list and turns it into balance
 * deltas. An advert entry's list must be matched as it stands and charges nothing. For other
 * entries both lists are summed by unit and compared, and the stated sums come back negated.
 */
#include "server/matches/entry_fee.h"

#include "platform/core/json/json_record.h"
#include "protocol/messages/match_result_records.h"
#include "server/game/result_codes.h"

namespace Server {

namespace {

using GameMessage::TextOf;

constexpr std::size_t kMostNoteUnits = 8;

struct Parts {
  std::int64_t credits = 0;
  std::int64_t bonus = 0;
  std::int64_t diamond = 0;
};

FeeCheck Refused(std::string message) { return {ResultCode::BadRequest, std::move(message), {}}; }

}  // namespace

bool IsAdvertEntry(const GameMessage::MSGGameData& entry) {
  for (const auto& unit : entry.entryFee) {
    if (TextOf(unit.unit) == "ads") return true;
  }
  return false;
}

FeeCheck CheckEntryFee(const GameMessage::MSGGameData& entry, std::string_view noteText) {
  auto note = Platform::Json::Read<GameMessage::MSGGameNoteData>(noteText);
  if (!note) return Refused("The entry fee note does not read: " + note.error());
  if (note->entryFee.size() > kMostNoteUnits) return Refused("The entry fee note lists too many units.");
  if (IsAdvertEntry(entry)) {
    if (note->entryFee != entry.entryFee) return Refused("An advert entry is paid by its own fee.");
    return {ResultCode::Success, "", {true, {}}};
  }
  Parts stated;
  for (const auto& unit : note->entryFee) {
    const std::string_view name = TextOf(unit.unit);
    // Refused before it is added, so credits 150 with bonus_credits -50 cannot pass as a fee of
    // 100.
    if (unit.number < 0) return Refused("An entry fee cannot be negative.");
    if (name == "credits") {
      stated.credits += unit.number;
    } else if (name == "bonus_credits") {
      stated.bonus += unit.number;
    } else if (name == "diamond") {
      stated.diamond += unit.number;
    } else {
      return Refused("An entry fee is paid in credits, bonus credits or diamonds only.");
    }
  }
  Parts due;
  for (const auto& unit : entry.entryFee) {
    const std::string_view name = TextOf(unit.unit);
    // Both kinds of credits fall into one sum: an entry asking 70 credits and 30 bonus_credits is
    // due 100, which a note of 100 credits pays.
    if (name == "credits" || name == "bonus_credits") due.credits += unit.number;
    if (name == "diamond") due.diamond += unit.number;
  }
  if (stated.credits + stated.bonus != due.credits || stated.diamond != due.diamond)
    return Refused("The entry fee note does not pay this entry's fee.");
  EntryFee fee;
  // The player's own split is charged: 60 credits and 40 bonus_credits become -60 and -40. A zero
  // sum adds no delta.
  if (stated.credits > 0) fee.charge.push_back({"credits", -stated.credits});
  if (stated.bonus > 0) fee.charge.push_back({"bonus_credits", -stated.bonus});
  if (stated.diamond > 0) fee.charge.push_back({"diamond", -stated.diamond});
  return {ResultCode::Success, "", std::move(fee)};
}

}  // namespace Server
