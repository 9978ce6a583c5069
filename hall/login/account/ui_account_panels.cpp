/*
 * Runs the account dialogs. The handlers that send an e-mail request read their fields, stop with
 * a banner at the first failed check, and close the dialog from the reply when it succeeds.
 * Sign-in also keeps state between calls: ShowSignIn stores the caller's callbacks, _sending holds
 * back a second request, and oldUserId tells on reply whether the account changed.
 */
#include "hall/login/account/ui_account_panels.h"

#include <string>
#include <utility>

#include "framework/app_quit.h"
#include "framework/event_ids_game.h"
#include "framework/settings/app_configs.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/ui_type.h"
#include "framework/uni_event.h"
#include "hall/login/account/account_checks.h"
#include "hall/login/account/account_notices.h"
#include "hall/userdata/user_info.h"
#include "platform/core/log.h"
#include "protocol/requests/fennic_message_mgr.h"

namespace Hall {

namespace {

using ClientFramework::UIManager;
using ClientFramework::UIType;

Protocol::FennicMessageMgr& Manager() { return Protocol::FennicMessageMgr::Instance(); }

template <typename T>
T* ShowPanel(UIType type) {
  // Null without a UIManager, so a caller that uses the panel has to test the result.
  return UIManager::HasInstance() ? UIManager::Instance()->ShowUI<T>(type) : nullptr;
}

// The banner of the first failed check, or none.
bool Refused(const std::optional<std::string>& banner) {
  if (!banner) return false;
  AccountNotices::Current().Banner(*banner);
  return true;
}

}  // namespace

UIAccountSignInPanel* ShowSignIn(bool fromLastPage, std::function<void()> loginCall,
                                 std::function<void()> cancelCall) {
  auto* panel = ShowPanel<UIAccountSignInPanel>(UIType::UIAccountSignIn);
  if (panel == nullptr) return nullptr;
  // Written on each call because the reused panel may still hold an earlier caller's flag and
  // callbacks; an empty callback overwrites an old one too.
  panel->fromLastPage = fromLastPage;
  panel->loginCall = std::move(loginCall);
  panel->cancelCall = std::move(cancelCall);
  return panel;
}

// ---- 64 --------------------------------------------------------------------

void UIAccountNewPanel::OnDialogCreate() {
  OnClick("Content/RegisterBtn", [this] { ClickRegister(); });
  OnClick("Content/SignInBtn", [this] { ClickSignIn(); });
}

void UIAccountNewPanel::ClickRegister() { (void)ShowPanel<UIAccountRegisterPanel>(UIType::UIAccountRegister); }

void UIAccountNewPanel::ClickSignIn() { (void)ShowSignIn(false, {}); }

// ---- 65 --------------------------------------------------------------------

void UIAccountRegisterPanel::OnDialogCreate() { OnClick("Content/ConfirmBtn", [this] { ClickRegister(); }); }

void UIAccountRegisterPanel::ClickRegister() {
  const std::string email = AccountChecks::TrimmedEmail(FieldText(kEmailField));
  const std::string password = FieldText(kPasswordField);
  // The || stops at the first refusal, so a bad e-mail together with a bad password shows only the
  // e-mail's banner.
  if (Refused(AccountChecks::EmailError(email)) || Refused(AccountChecks::PasswordError(password))) return;
  // The reply can arrive after the dialog is gone. The reference then tests false, and the
  // callback returns before it touches `this`.
  const Platform::Ref<Platform::SceneObject> dialog = panelGo;
  Manager().RegisterAccountWithEmail(email, password, [this, dialog](bool registered) {
    if (!registered || !dialog) return;
    AccountNotices::Current().Banner(kRegistered);
    Close();
  });
}

// ---- 66 --------------------------------------------------------------------

void UIAccountSignInPanel::OnDialogCreate() {
  OnClick("Content/SignInBtn", [this] { ClickSignIn(); });
  OnClick("Content/ForgotBtn", [this] { ClickForgot(); });
}

void UIAccountSignInPanel::ClickForgot() { (void)ShowPanel<UIAccountPwForgotPanel>(UIType::UIAccountPwForgot); }

void UIAccountSignInPanel::ClickSignIn() {
  // One request at a time: further taps are ignored until a reply clears the flag.
  if (_sending) return;
  const std::string entered = FieldText(kEmailField);
  const std::string password = FieldText(kPasswordField);
  // Compared on the text as typed and ahead of the e-mail check, which would refuse a code made
  // only of letters and digits.
  if (AccountChecks::IsDeleteCode(entered, password, ClientFramework::AppConfigs::secrets().AccountDeleteCode)) {
    return DeleteAccount();
  }
  const std::string email = AccountChecks::TrimmedEmail(entered);
  // The password's length is not checked here, unlike at registration; the reply decides whether
  // it is right.
  if (Refused(AccountChecks::EmailError(email))) return;
  const UserInfo& user = UserInfo::Instance();
  if (user.UserHasRegister() && email == user.UserEmail()) return AccountNotices::Current().Banner(kAlreadySignedIn);

  // Taken before the request goes out, so SignedIn compares with the user who was signed in at
  // that moment, even if UserInfo has changed by the time of the reply.
  oldUserId = user.UserId();
  _sending = true;
  const Platform::Ref<Platform::SceneObject> dialog = panelGo;
  Manager().LoginByEmail(email, password, [this, dialog](const GameMessage::MSGUserData* userData) {
    if (!dialog) return;
    // Cleared on failure as well, so the player can try again in the same dialog.
    _sending = false;
    if (userData != nullptr) SignedIn(userData->uid);
  });
}

void UIAccountSignInPanel::SignedIn(std::int32_t userId) {
  // With oldUserId 7, a reply of 7 only syncs the balance. A reply of 9 shows the loading screen
  // and raises LoginOff, unless the dialog came from the first-time page, where the follow-up is
  // left to loginCall.
  if (userId == oldUserId) {
    UserInfo::Instance().SyncUserBalance(false, true, true, {}, false, {});
  } else if (!fromLastPage) {
    Manager().ShowLoading();
    ClientFramework::UniEvent::Run<>(ClientFramework::GameEventType::LoginOff);
  }
  // Taken out before Close and run last, so the call may open this reused dialog again with new
  // callbacks without having them wiped here. cancelCall is dropped because a sign-in that
  // succeeded is no cancel.
  std::function<void()> call = std::exchange(loginCall, nullptr);
  cancelCall = nullptr;
  Close();
  if (call) call();
}

void UIAccountSignInPanel::DeleteAccount() {
  // Set here as well, since ClickSignIn returns into this method before it reaches its own
  // assignment.
  _sending = true;
  Platform::Log::Info(kLocation, "deleting the signed-in account");
  Manager().RequestDeleteAccount([this](bool deleted, const std::string&) {
    _sending = false;
    // A refused deletion leaves the stored login untouched and the dialog ready for another tap.
    if (!deleted) return;
    // The account is gone: the next start signs this device in afresh.
    Protocol::FennicPrefsData& stored = Manager().fennicGameData();
    // Both removals come before Quit, so neither the user data nor the e-mail login is still
    // stored at the next start.
    stored.DeleteBaseUserData();
    stored.DeleteEmailPwd();
    Platform::Log::Info(kLocation, "account deleted; quitting");
    ClientFramework::AppQuit::Quit();
  });
}

void UIAccountSignInPanel::OnClosedByButton() {
  // Cleared before cancelCall runs, so a cancel that opens the sign-in dialog again keeps its new
  // loginCall. The exchange protects a new cancelCall in the same way.
  loginCall = nullptr;
  if (std::function<void()> call = std::exchange(cancelCall, nullptr)) call();
}

// ---- 67 --------------------------------------------------------------------

void UIAccountPwForgotPanel::OnDialogCreate() { OnClick("Content/SendBtn", [this] { ClickSend(); }); }

void UIAccountPwForgotPanel::ClickSend() {
  const std::string email = AccountChecks::TrimmedEmail(FieldText(kEmailField));
  if (Refused(AccountChecks::EmailError(email))) return;
  const Platform::Ref<Platform::SceneObject> dialog = panelGo;
  Manager().ForgitPasswardPost(email, [this, dialog](bool sent) {
    if (!sent || !dialog) return;
    AccountNotices::Current().Tip(kSent);
    Close();
  });
}

}  // namespace Hall
