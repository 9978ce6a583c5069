/*
 * Copies server state into protocol records, and reward lists from the protocol back into the
 * server's own type, without touching a store. Both list conversions keep order and merge nothing,
 * so two entries of the same unit stay two entries.
 */
#include "server/game/payload_records.h"

namespace Server {

std::vector<GameMessage::MSGUnit> UnitsOf(const std::vector<UnitAmount>& amounts) {
  std::vector<GameMessage::MSGUnit> units;
  units.reserve(amounts.size());
  // Balances are kept within the 32-bit range (BalanceBook::Apply).
  for (const UnitAmount& amount : amounts) units.push_back({amount.unit, static_cast<std::int32_t>(amount.number)});
  return units;
}

std::vector<UnitAmount> AmountsOf(const std::vector<GameMessage::MSGUnit>& units) {
  std::vector<UnitAmount> amounts;
  amounts.reserve(units.size());
  for (const auto& unit : units) amounts.push_back({std::string(GameMessage::TextOf(unit.unit)), unit.number});
  return amounts;
}

GameMessage::MSGUserData UserDataOf(const Account& account, std::string_view accessToken, std::string_view appId) {
  GameMessage::MSGUserData user;
  user.uid = static_cast<std::int32_t>(account.uid);
  user.appId = std::string(appId);
  user.name = account.name;
  user.avatar = account.avatar;
  user.frameId = account.frameId;
  // Set on purpose, as with the ones below, so the field goes out as empty text and not unset;
  // email does the same when the account has none.
  user.phoneNumber = "";
  user.email = account.email.value_or("");
  user.facebookId = "";
  user.fennicCode = "";
  user.invitedFennicCode = "";
  user.accessToken = std::string(accessToken);
  user.deeplink = "";
  return user;
}

GameMessage::MSGTimeData TimeDataOf(const ServerDay& day) {
  // Filled by position, so this order must follow the field order of MSGTimeData.
  return {day.timestamp, day.formatDate, day.today, day.todayLeftTime};
}

}  // namespace Server
