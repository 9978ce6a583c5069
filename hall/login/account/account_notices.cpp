#include "hall/login/account/account_notices.h"

#include "platform/core/log.h"
#include "protocol/requests/fennic_message_mgr.h"

namespace Hall {

namespace {

class DefaultNotices final : public IAccountNotices {
 public:
  void Banner(const std::string& text) override { Platform::Log::Info("Banner", text); }
  void Tip(const std::string& text) override { Protocol::FennicMessageMgr::Instance().ShowTipMsg(text); }
};

IAccountNotices*& Installed() {
  static IAccountNotices* notices = nullptr;
  return notices;
}

}  // namespace

IAccountNotices& AccountNotices::Current() {
  static DefaultNotices defaults;
  IAccountNotices* notices = Installed();
  return notices != nullptr ? *notices : defaults;
}

void AccountNotices::Install(IAccountNotices* notices) { Installed() = notices; }

}  // namespace Hall
