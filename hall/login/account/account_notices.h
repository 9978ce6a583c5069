#pragma once
// How the account dialogs tell the player what happened: a banner (a short
// line that goes by itself) or a tip (a message box to confirm). Only the
// dialogs' own fixed texts pass through here, never what the player typed.
// Until the hall has a banner strip, a banner is one log line; tips go to
// the request manager's message box.

#include <string>

namespace Hall {

class IAccountNotices {
 public:
  virtual ~IAccountNotices() = default;
  virtual void Banner(const std::string& text) = 0;
  virtual void Tip(const std::string& text) = 0;
};

class AccountNotices {
 public:
  static IAccountNotices& Current();
  // Not owned; null puts the default back.
  static void Install(IAccountNotices* notices);
};

}  // namespace Hall
