#pragma once
// What the request manager asks of the hall: the user data store, the
// hall's switches, the loading indicator and input mask, the attribution
// and push services, and the client-wide reactions of the posting layer.
// The hall overrides these; the defaults keep a client without a hall
// working (nothing shown, nothing kept, the server time read from the
// system clock).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "protocol/messages/account_records.h"
#include "protocol/messages/game_base_records.h"
#include "protocol/transport/client_wide_actions.h"

namespace Protocol {

class FennicHallLink : public ClientWideActions {
 public:
  using PushTokenCall = std::function<void(const std::string& pushToken)>;

  // The signed-in account, for the user data store (UserInfo).
  virtual void UpdateUserData(const GameMessage::MSGUserData&) {}
  // A balance list for the user's assets; experience only with `setExp`.
  virtual void UpdateUserAssets(bool /*setExp*/, const std::vector<GameMessage::MSGUnit>&) {}
  // The server switches of every start-up payload (GameZone); null when the
  // payload carries none.
  virtual void SetFennicConfig(const GameMessage::MSGConfigData* /*conf*/) {}

  virtual void ShowLoading() {}
  virtual void CloseLoading() {}
  virtual void ShowMaskEmpty() {}
  virtual void CloseMaskEmpty() {}
  void CloseMaskAndLoading() override {
    CloseMaskEmpty();
    CloseLoading();
  }

  // The attribution SDK: the customer user id, and a registration.
  virtual void SetAttributionUserId(std::int32_t) {}
  virtual void ReportRegistration(const std::string& /*email*/) {}
  // Hands `call` to the push-message service, which runs it whenever it
  // reports a token.
  virtual void SubscribePushToken(PushTokenCall) {}

  // The server's clock now, in milliseconds since the epoch (the analytics
  // events are stamped with it).
  virtual std::int64_t ServerNowMillis() const;
  // The ids the analytics events name the device by; the desktop has no
  // advertising or Android id, so both default to the install's device id.
  virtual std::string AdvertisingId() const;
  virtual std::string AndroidId() const;
  // The app's id in its store: the application id of the settings.
  virtual std::string StorePackageId() const;
};

}  // namespace Protocol
