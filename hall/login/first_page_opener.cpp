#include "hall/login/first_page_opener.h"

#include <utility>

#include "framework/ui/ui_manager.h"
#include "framework/ui/ui_type.h"
#include "hall/login/ui_first_page_panel.h"
#include "hall/login/service_slot.h"
#include "platform/core/log.h"

namespace Hall {

namespace {

// The hall package's page. Without it the login goes on at once: a page
// that cannot be shown must not keep the player out of the hall.
class HallFirstPage final : public IFirstPageOpener {
 public:
  void Open(std::function<void()> completed) override {
    using ClientFramework::UIManager;
    UIFirstPagePanel* page = UIManager::HasInstance() ? UIManager::Instance()->ShowUI<UIFirstPagePanel>(
                                                            ClientFramework::UIType::UIFirstPage)
                                                      : nullptr;
    if (page == nullptr) {
      Platform::Log::Error("FirstPage", "the first-time page cannot be shown; going on without it");
      if (completed) completed();
      return;
    }
    page->CompletedCall = std::move(completed);
  }
};

}  // namespace

IFirstPageOpener& FirstPageOpener::Current() {
  static HallFirstPage hallPage;
  return ServiceSlot<IFirstPageOpener>::Current(hallPage);
}

void FirstPageOpener::Install(IFirstPageOpener* opener) { ServiceSlot<IFirstPageOpener>::Install(opener); }

}  // namespace Hall
