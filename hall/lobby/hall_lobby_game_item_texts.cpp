/*
 * Turns the fee and reward units of a game entry into the strings and flags that a lobby tile or
 * the details dialog shows. The functions keep no state and work from their arguments alone.
 * UnitText writes a single unit and serves both TopReward and RankRows, while Fee first adds its
 * units up and then builds its own text.
 */
#include "hall/lobby/hall_lobby_game_item_texts.h"

#include "hall/text/number_expand.h"
#include "hall/userdata/keys_helper.h"
#include "platform/core/log.h"

namespace Hall {
namespace {

constexpr std::string_view kTag = "HallLobbyGameItemFee";

bool IsCredits(const GameMessage::MSGUnit& unit) {
  return unit.unit == KeysHelper::Credits_T || unit.unit == KeysHelper::Credits_F;
}

}  // namespace

LobbyTileFee HallLobbyGameItemTexts::Fee(const std::vector<GameMessage::MSGUnit>& entryFee) {
  LobbyTileFee fee;
  if (entryFee.empty()) {
    Platform::Log::Error(kTag, "EntryFee.Count error !!!!!!");
    return fee;
  }
  // Units of the same currency add up, and both credit kinds count as one: 300 and 200 credits
  // with 2 diamonds give FeeCredits 500 and FeeDiamond 2. Other units are ignored.
  for (const GameMessage::MSGUnit& unit : entryFee) {
    if (unit.unit == KeysHelper::Ad) {
      fee.FeeAd = true;
    } else if (IsCredits(unit)) {
      fee.FeeCredits += unit.number;
    } else if (unit.unit == KeysHelper::Diamond) {
      fee.FeeDiamond += unit.number;
    }
  }
  // An advert outranks the amounts: with one in the list the button is yellow and the text stays
  // empty, even if credits were summed too.
  fee.greenButton = !fee.FeeAd && fee.FeeCredits >= 1;
  if (fee.FeeAd) return fee;
  const std::string credits = "C" + NumberExpand::ToCredits(fee.FeeCredits);
  const std::string diamonds = "D" + std::to_string(fee.FeeDiamond);
  if (fee.FeeCredits >= 1 && fee.FeeDiamond >= 1) {
    fee.text = credits + "+" + diamonds;
  } else if (fee.FeeCredits >= 1) {
    fee.text = credits;
  } else if (fee.FeeDiamond >= 1) {
    fee.text = diamonds;
  }
  return fee;
}

LobbyTileReward HallLobbyGameItemTexts::TopReward(const GameMessage::MSGGameData& entry) {
  const GameMessage::MSGUnit* top = nullptr;
  if (entry.rewardPool && !entry.rewardPool->rewards.empty()) {
    top = &entry.rewardPool->rewards.front();
  } else {
    // The entry is chosen by its rank, not its position, and a rank 1 without rewards is passed
    // over.
    for (const GameMessage::MSGReward& reward : entry.rewardDatas) {
      if (reward.rank == 1 && !reward.rewards.empty()) {
        top = &reward.rewards.front();
        break;
      }
    }
  }
  if (top == nullptr) return {};
  return UnitText(*top);
}

LobbyTileReward HallLobbyGameItemTexts::UnitText(const GameMessage::MSGUnit& unit) {
  LobbyTileReward shown;
  if (IsCredits(unit)) {
    shown.credits = "C" + NumberExpand::ToCredits(unit.number);
  } else {
    shown.diamond = "D" + std::to_string(unit.number);
  }
  return shown;
}

std::vector<DetailsRankRow> HallLobbyGameItemTexts::RankRows(const std::vector<GameMessage::MSGReward>& rewards,
                                                             bool hundredPlayer) {
  const std::size_t rows = hundredPlayer ? OneHundredMatchRewardsCount : FourRewardsCount;
  std::vector<DetailsRankRow> shown(rows);
  const auto fill = [&](std::size_t row, const GameMessage::MSGReward& reward) {
    if (reward.rewards.empty()) return;
    const LobbyTileReward text = UnitText(reward.rewards.front());
    shown[row] = {true, text.credits, text.diamond};
  };
  // For the 100-player race the last row is held back for the end of the list. With 50 rewards,
  // rows 0 to 10 take rewards 0 to 10 and row 11 takes reward 49; with 8, rows 8 to 11 stay
  // hidden.
  const std::size_t direct = hundredPlayer ? rows - 1 : rows;
  for (std::size_t i = 0; i < direct && i < rewards.size(); ++i) fill(i, rewards[i]);
  if (hundredPlayer && rewards.size() >= rows) fill(rows - 1, rewards.back());
  return shown;
}

}  // namespace Hall
