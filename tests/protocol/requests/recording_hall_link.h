/*
 * Replaces the hall behind the request manager with one whose overrides only store what they
 * receive. Calls noted by name share one list of strings in call order, while user data, asset
 * lists and attribution ids go to typed lists of their own, so order can be compared only within a
 * list. The two callbacks handed in are kept and not run; a test runs them itself. The clock and
 * the device ids give fixed answers, and the clock's value can be set by the test.
 */
#pragma once
// A hall link that writes down what the request manager asked of the hall
// and keeps the last message's confirmation for the test to press.

#include <functional>
#include <string>
#include <vector>

#include "protocol/requests/fennic_hall_link.h"

namespace RequestsTesting {

class RecordingHallLink : public Protocol::FennicHallLink {
 public:
  void UpdateUserData(const GameMessage::MSGUserData& user) override { users.push_back(user); }
  void UpdateUserAssets(bool setExp, const std::vector<GameMessage::MSGUnit>& assets) override {
    assetUpdates.push_back({setExp, assets});
  }
  // Only the fact of the call is kept; the config pointer is dropped, so no test can read its
  // contents here.
  void SetFennicConfig(const GameMessage::MSGConfigData*) override { calls.push_back("SetFennicConfig"); }
  void ShowLoading() override { calls.push_back("ShowLoading"); }
  void CloseLoading() override { calls.push_back("CloseLoading"); }
  void ShowMaskEmpty() override { calls.push_back("ShowMaskEmpty"); }
  void CloseMaskEmpty() override { calls.push_back("CloseMaskEmpty"); }
  void ShowTipMsg(const std::string& message, std::function<void()> onConfirm) override {
    calls.push_back("ShowTipMsg:" + message);
    // A later message replaces this callback, and an empty one leaves nothing to call.
    confirm = std::move(onConfirm);
  }
  void DeleteEmailPwd() override { calls.push_back("DeleteEmailPwd"); }
  void DeleteFennicBaseUserData() override { calls.push_back("DeleteFennicBaseUserData"); }
  void OutGame() override { calls.push_back("OutGame"); }
  void ContactUs() override { calls.push_back("ContactUs"); }
  void QuitApp() override { calls.push_back("QuitApp"); }
  void SetAttributionUserId(std::int32_t uid) override { attributionIds.push_back(uid); }
  void ReportRegistration(const std::string& email) override { calls.push_back("ReportRegistration:" + email); }
  void SubscribePushToken(PushTokenCall call) override { pushToken = std::move(call); }
  std::int64_t ServerNowMillis() const override { return serverNow; }
  std::string AdvertisingId() const override { return "ad-id"; }
  std::string AndroidId() const override { return "android-id"; }

  // Compares whole entries, so a tip with the text "no" is found as "ShowTipMsg:no" and not as
  // "ShowTipMsg".
  bool Called(const std::string& call) const {
    for (const std::string& made : calls) {
      if (made == call) return true;
    }
    return false;
  }

  struct AssetUpdate {
    bool setExp;
    std::vector<GameMessage::MSGUnit> assets;
  };
  std::vector<std::string> calls;
  std::vector<GameMessage::MSGUserData> users;
  std::vector<AssetUpdate> assetUpdates;
  std::vector<std::int32_t> attributionIds;
  std::function<void()> confirm;
  PushTokenCall pushToken;
  // The same instant as kStartMillis, 2024-03-05 10:00:00 UTC.
  std::int64_t serverNow = 1709632800000;
};

}  // namespace RequestsTesting
