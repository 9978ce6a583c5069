#pragma once
// The hall's side of the request manager's link: the accounts and balances
// it hears of go to the user data store (UserInfo), the server switches to
// the hall zone (GameZone), and a request's loading panel (181) and input
// blocker (185) and its messages for the player are GameZone's. The rest
// of the link (SDKs) keeps its defaults until the hall's services fill it.

#include "protocol/requests/fennic_hall_link.h"

namespace Hall {

class HallMessageLink : public Protocol::FennicHallLink {
 public:
  void UpdateUserData(const GameMessage::MSGUserData& userData) override;
  void UpdateUserAssets(bool setExp, const std::vector<GameMessage::MSGUnit>& assets) override;
  void SetFennicConfig(const GameMessage::MSGConfigData* conf) override;
  void ShowLoading() override;
  void CloseLoading() override;
  void ShowMaskEmpty() override;
  void CloseMaskEmpty() override;
  void ShowTipMsg(const std::string& message, std::function<void()> onConfirm) override;
};

}  // namespace Hall
