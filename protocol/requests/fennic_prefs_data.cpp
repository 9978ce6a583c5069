#include "protocol/requests/fennic_prefs_data.h"

#include "platform/core/app_version.h"

namespace Protocol {

void FennicPrefsData::PrefsData(const GameMessage::MSGUserData& userData) {
  SetGameVersion(Platform::AppVersion());
  SetUId(userData.uid);
  SetUToken(GameMessage::TextOf(userData.accessToken));
}

void FennicPrefsData::DeleteBaseUserData() {
  SetGameVersion("");
  SetUId(0);
  SetUToken("");
}

void FennicPrefsData::DeleteEmailPwd() {
  SetAccountEmail("");
  SetAccountPswd("");
}

bool FennicPrefsData::NeedPostLogin() const {
  return gameVersion() != Platform::AppVersion() || uId() == 0 || uToken().empty();
}

}  // namespace Protocol
