/*
 * Routes the account dialogs' messages to the installed notices object, or to a default that logs
 * banners and passes tips to the request manager.
 */
#include "hall/login/account/account_notices.h"

#include "hall/login/service_slot.h"
#include "platform/core/log.h"
#include "protocol/requests/fennic_message_mgr.h"

namespace Hall {

namespace {

class DefaultNotices final : public IAccountNotices {
 public:
  void Banner(const std::string& text) override { Platform::Log::Info("Banner", text); }
  void Tip(const std::string& text) override { Protocol::FennicMessageMgr::Instance().ShowTipMsg(text); }
};

}  // namespace

IAccountNotices& AccountNotices::Current() {
  // Static, because callers may receive a reference to it and use it after this method returns.
  static DefaultNotices defaults;
  return ServiceSlot<IAccountNotices>::Current(defaults);
}

void AccountNotices::Install(IAccountNotices* notices) { ServiceSlot<IAccountNotices>::Install(notices); }

}  // namespace Hall
