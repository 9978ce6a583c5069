#pragma once
// The hall's side of the request manager's link: the accounts and balances
// it hears of go to the user data store (UserInfo), the server switches to
// the hall zone (GameZone). The rest of the link
// (switches, indicator, SDKs) keeps its defaults until the hall's screens
// fill them.

#include "protocol/requests/fennic_hall_link.h"

namespace Hall {

class HallMessageLink : public Protocol::FennicHallLink {
 public:
  void UpdateUserData(const GameMessage::MSGUserData& userData) override;
  void UpdateUserAssets(bool setExp, const std::vector<GameMessage::MSGUnit>& assets) override;
  void SetFennicConfig(const GameMessage::MSGConfigData* conf) override;
};

}  // namespace Hall
