#pragma once
// Client-wide actions that write down what the posting layer asked for and
// keep the last message's confirmation for the test to press.

#include <functional>
#include <string>
#include <vector>

#include "protocol/transport/client_wide_actions.h"

namespace ProtocolTesting {

class RecordingActions : public Protocol::ClientWideActions {
 public:
  void CloseMaskAndLoading() override { calls.push_back("CloseMaskAndLoading"); }
  void ShowTipMsg(const std::string& message, std::function<void()> onConfirm) override {
    calls.push_back("ShowTipMsg:" + message);
    confirm = std::move(onConfirm);
  }
  void DeleteEmailPwd() override { calls.push_back("DeleteEmailPwd"); }
  void DeleteFennicBaseUserData() override { calls.push_back("DeleteFennicBaseUserData"); }
  void OutGame() override {
    ClientWideActions::OutGame();
    calls.push_back("OutGame");
  }
  void ContactUs() override { calls.push_back("ContactUs"); }
  void QuitApp() override { calls.push_back("QuitApp"); }

  // Presses the message box's button.
  void Confirm() {
    if (confirm) confirm();
  }

  std::vector<std::string> calls;
  std::function<void()> confirm;
};

}  // namespace ProtocolTesting
