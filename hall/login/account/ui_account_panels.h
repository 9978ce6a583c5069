#pragma once
// The account dialogs a guest binds an e-mail account with, signs in to
// another account with, or asks for a new password with (panels 64 to 67).
// Each checks its fields before it sends anything; a failed request leaves
// the dialog open (the request manager has shown the server's message).

#include <cstdint>
#include <functional>

#include "hall/login/account/ui_account_dialog.h"

namespace Hall {

// 64: the choice between registering and signing in.
class UIAccountNewPanel final : public UIAccountDialog {
 public:
  static constexpr const char* kLocation = "UIAccountNew";
  UIAccountNewPanel() : UIAccountDialog(kLocation) {}
  void ClickRegister();
  void ClickSignIn();

 protected:
  void OnDialogCreate() override;
};

// 65: binds an e-mail and a password to the signed-in guest.
class UIAccountRegisterPanel final : public UIAccountDialog {
 public:
  static constexpr const char* kLocation = "UIAccountRegister";
  static constexpr const char* kRegistered = "Register success!";
  UIAccountRegisterPanel() : UIAccountDialog(kLocation) {}
  void ClickRegister();

 protected:
  void OnDialogCreate() override;
};

// 66: signs in to an e-mail account. From the first-time page
// (`fromLastPage`) another account only reloads the user data; elsewhere it
// restarts the login with that account (LoginOff). The hidden deletion
// trigger lives here too.
class UIAccountSignInPanel final : public UIAccountDialog {
 public:
  static constexpr const char* kLocation = "UIAccountSignIn";
  static constexpr const char* kAlreadySignedIn = "This account is already logged in";
  UIAccountSignInPanel() : UIAccountDialog(kLocation) {}

  std::int32_t oldUserId = 0;
  bool fromLastPage = false;
  std::function<void()> loginCall;
  std::function<void()> cancelCall;

  void ClickSignIn();
  void ClickForgot();

 protected:
  void OnDialogCreate() override;
  void OnClosedByButton() override;

 private:
  void DeleteAccount();
  void SignedIn(std::int32_t userId);
  bool _sending = false;
};

// 67: sends a password-reset mail.
class UIAccountPwForgotPanel final : public UIAccountDialog {
 public:
  static constexpr const char* kLocation = "UIAccountPwForgot";
  static constexpr const char* kSent = "The email has been sent!";
  UIAccountPwForgotPanel() : UIAccountDialog(kLocation) {}
  void ClickSend();

 protected:
  void OnDialogCreate() override;
};

// Shows the sign-in dialog (one instance, reused) set up for the caller.
UIAccountSignInPanel* ShowSignIn(bool fromLastPage, std::function<void()> loginCall,
                                 std::function<void()> cancelCall = {});

}  // namespace Hall
