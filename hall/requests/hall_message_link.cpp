/*
 * Forwards each link call directly to the UserInfo instance or to GameZone's static functions. It
 * keeps no state of its own.
 */
#include "hall/requests/hall_message_link.h"

#include "hall/userdata/user_info.h"
#include "hall/zone/game_zone.h"

namespace Hall {

void HallMessageLink::UpdateUserData(const GameMessage::MSGUserData& userData) {
  UserInfo::Instance().UpdateUserData(userData);
}

void HallMessageLink::UpdateUserAssets(bool setExp, const std::vector<GameMessage::MSGUnit>& assets) {
  UserInfo::Instance().UpdateUserAssets(setExp, assets);
}

// The pointer is handed on unchecked, so a null reaches GameZone as null.
void HallMessageLink::SetFennicConfig(const GameMessage::MSGConfigData* conf) { GameZone::SetFennicConfig(conf); }

// No count of open panels is kept here; pairing each show with its close is up to the callers.
void HallMessageLink::ShowLoading() { GameZone::ShowUILoading(); }

void HallMessageLink::CloseLoading() { GameZone::CloseUILoading(); }

void HallMessageLink::ShowMaskEmpty() { GameZone::ShowUIMaskEmpty(); }

void HallMessageLink::CloseMaskEmpty() { GameZone::CloseUIMaskEmpty(); }

void HallMessageLink::ShowTipMsg(const std::string& message, std::function<void()> onConfirm) {
  GameZone::ShowTipMsg(message, std::move(onConfirm));
}

}  // namespace Hall
