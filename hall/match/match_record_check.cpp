/*
 * Runs a record through its checks one by one and returns at the first that fails, with the
 * offending value in the message. The order counts: later checks rely on ranges that earlier ones
 * have settled.
 */
#include "hall/match/match_record_check.h"

#include <string>
#include <vector>

namespace Hall {

bool IsPinnedSeqId(std::string_view seqId) {
  // "pk" and 16 digits make 18 characters. An upper-case "A" fails in the loop below.
  if (seqId.size() != 18 || !seqId.starts_with("pk")) return false;
  for (char c : seqId.substr(2))
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

Platform::Status CheckMatchRecord(const GameMessage::MSGSolitaireData& record, std::int32_t entryId) {
  using Platform::Status;
  if (record.id != entryId)
    return Status::Fail("the record is for entry " + std::to_string(record.id) + ", not " + std::to_string(entryId));
  if (!IsPinnedSeqId(GameMessage::TextOf(record.pkSeqId)))
    return Status::Fail("the sequence id \"" + std::string(GameMessage::TextOf(record.pkSeqId)) +
                        "\" is not \"pk\" and 16 lower-case hex digits");
  if (record.playerCount < 1 || record.playerCount > kMaxMatchPlayers)
    return Status::Fail("the record seats " + std::to_string(record.playerCount) + " players");
  // The count is at least 1 by now; a negative one would cast to a huge size and let a list of any
  // length through. Fewer players than seats is accepted.
  if (record.pkUserList.size() > static_cast<std::size_t>(record.playerCount))
    return Status::Fail("the record lists " + std::to_string(record.pkUserList.size()) + " players for " +
                        std::to_string(record.playerCount) + " seats");
  if (record.gameId < 1) return Status::Fail("the record names no deal (gameId " + std::to_string(record.gameId) + ")");
  if (record.balls.size() != static_cast<std::size_t>(kDeckCards))
    return Status::Fail("the deal has " + std::to_string(record.balls.size()) + " cards");
  // With exactly 52 cards, each from 0 to 51 and none repeated, no card can be missing, so no
  // second pass is needed.
  std::vector<bool> seen(kDeckCards, false);
  for (std::int32_t card : record.balls) {
    // The range is tested before the card indexes seen. A 52 fails on range, a second 7 because
    // seen[7] is already set.
    if (card < 0 || card >= kDeckCards || seen[static_cast<std::size_t>(card)])
      return Status::Fail("the deal is not one deck (card " + std::to_string(card) + ")");
    seen[static_cast<std::size_t>(card)] = true;
  }
  return Status::Ok();
}

}  // namespace Hall
