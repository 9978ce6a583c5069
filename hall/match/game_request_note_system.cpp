/*
 * Turns an entry's fee list into totals, checks them against the balances, splits the credits and
 * writes the result as the note's JSON.
 */
#include "hall/match/game_request_note_system.h"

#include <algorithm>

#include "protocol/messages/match_result_records.h"
#include "platform/core/json/json_record.h"

namespace Hall {

EntryFee GameRequestNoteSystem::ReadFee(const std::vector<GameMessage::MSGUnit>& entryFee) {
  EntryFee fee;
  // Amounts of the same kind add up, and units with other names are ignored.
  for (const GameMessage::MSGUnit& unit : entryFee) {
    const std::string_view name = GameMessage::TextOf(unit.unit);
    if (name == "ads") fee.ads = true;
    else if (name == "credits" || name == "bonus_credits") fee.credits += unit.number;
    else if (name == "diamond") fee.diamond += unit.number;
  }
  return fee;
}

bool GameRequestNoteSystem::CanPay(const EntryFee& fee, int creditsAll, int diamond) {
  return fee.ads || (creditsAll >= fee.credits && diamond >= fee.diamond);
}

FeeSplit GameRequestNoteSystem::Split(const EntryFee& fee, int bonusCreditsHeld) {
  if (fee.ads) return {};
  FeeSplit split;
  // With a fee of 500, holding 200 bonus gives 200 bonus and 300 credits; holding 800 gives 500
  // and 0. The inner max keeps the upper bound from falling below 0, which std::clamp does not
  // allow.
  split.creditsF = std::clamp(bonusCreditsHeld, 0, std::max(fee.credits, 0));
  split.creditsT = fee.credits - split.creditsF;
  split.diamond = fee.diamond;
  return split;
}

std::string GameRequestNoteSystem::GetNote_EntryFee(const GameMessage::MSGGameData& entry, const FeeSplit& split) {
  GameMessage::MSGGameNoteData note;
  // Split gives zeros for an advert entry, so a note built from it would be empty.
  if (ReadFee(entry.entryFee).ads) {
    note.entryFee = entry.entryFee;
  } else {
    const auto add = [&note](const char* unit, int number) {
      if (number != 0) note.entryFee.push_back({unit, number});
    };
    add("credits", split.creditsT);
    add("bonus_credits", split.creditsF);
    add("diamond", split.diamond);
  }
  return Platform::Json::Write(note);
}

}  // namespace Hall
