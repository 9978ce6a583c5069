#pragma once
// The records this server's state goes out in: balances as MSGUnit lists,
// an account as MSGUserData, the server day as MSGTimeData.

#include <string_view>
#include <vector>

#include "protocol/messages/account_records.h"
#include "server/accounts/account_store.h"
#include "server/settings/game_settings.h"
#include "server/time/server_day.h"

namespace Server {

std::vector<GameMessage::MSGUnit> UnitsOf(const std::vector<UnitAmount>& amounts);
std::vector<UnitAmount> AmountsOf(const std::vector<GameMessage::MSGUnit>& units);

// `accessToken` is the token the client holds for this account: it stores
// whatever token an account answer carries.
GameMessage::MSGUserData UserDataOf(const Account& account, std::string_view accessToken, std::string_view appId);

GameMessage::MSGTimeData TimeDataOf(const ServerDay& day);

}  // namespace Server
