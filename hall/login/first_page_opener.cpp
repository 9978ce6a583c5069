#include "hall/login/first_page_opener.h"

#include "platform/core/log.h"

namespace Hall {

namespace {

class LogOnly final : public IFirstPageOpener {
 public:
  void Open(std::function<void()>) override { Platform::Log::Info("FirstPage", "the first-time page is due"); }
};

IFirstPageOpener*& Installed() {
  static IFirstPageOpener* opener = nullptr;
  return opener;
}

}  // namespace

IFirstPageOpener& FirstPageOpener::Current() {
  static LogOnly logOnly;
  IFirstPageOpener* opener = Installed();
  return opener != nullptr ? *opener : logOnly;
}

void FirstPageOpener::Install(IFirstPageOpener* opener) { Installed() = opener; }

}  // namespace Hall
