// The hall scene state's way to the hall screen: panel 13 (HallPanel) and,
// after the bouncing-ball game, the small-game hall (14).

#include "hall/hallscene/hall_panel_opener.h"

#include "framework/ui/ui_manager.h"
#include "framework/ui/ui_type.h"
#include "hall/screen/hall_panel.h"
#include "hall/screen/ui_hall_small_game_panel.h"

namespace Hall {
namespace {

class HallScreenOpener final : public IHallPanelOpener {
 public:
  IHallPanel* ShowHallPanel() override {
    using ClientFramework::UIManager;
    if (!UIManager::HasInstance()) return nullptr;
    return UIManager::Instance()->ShowUI<HallPanel>(ClientFramework::UIType::UIHall);
  }
  void ShowHallSmallGameUI() override { UIHallSmallGamePanel::ShowHallSmallGameUI(); }
  void CloseHallSmallGameUI() override { UIHallSmallGamePanel::CloseHallSmallGameUI(); }
};

}  // namespace

IHallPanelOpener& IHallPanelOpener::Fallback() {
  static HallScreenOpener opener;
  return opener;
}

}  // namespace Hall
