/*
 * Shows one description page for a game kind. The caller sets the static
 * CurrentGameItemDescPopupType before opening, and OnShow maps it through PageOf and sets each
 * known page on or off, so no page is left over from an earlier showing. The close button plays
 * the closing animation first and closes the panel from its callback.
 */
#include "hall/lobby/ui_solitaire_game_item_desc_popup.h"

#include "framework/ui/ui_manager.h"
#include "hall/boot/game_assets.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"

namespace Hall {

UISolitaireGameItemDescPopup::UISolitaireGameItemDescPopup() {
  uiCfg.package = GameAssets::Package_Hall();
  uiCfg.location = kLocation;
  uiCfg.uiLayer = ClientFramework::UILayer::PopLayer;
  uiCfg.adaptionPad = true;
}

const char* UISolitaireGameItemDescPopup::PageOf(int playKind) {
  switch (playKind) {
    case 2: return "OneCard";
    case 3: return "OneHundredPlayer";
    case 5: return "Tripeaks";
    default: return nullptr;
  }
}

void UISolitaireGameItemDescPopup::OnCreate() {
  visibleAnimation.UIInit(GetChild<Platform::Graphic>("Mask"), GetChildGo("Content"));
  if (auto* close = GetChild<Platform::Button>("Content/CloseBtn")) {
    close->onClick().AddListener([this] {
      visibleAnimation.CloseAnimation([] {
        if (ClientFramework::UIManager::HasInstance()) {
          ClientFramework::UIManager::Instance()->Close(ClientFramework::UIType::UISolitaireGameItemDescPopup);
        }
      });
    });
  }
}

void UISolitaireGameItemDescPopup::OnShow() {
  const char* shown = PageOf(CurrentGameItemDescPopupType);
  // These must be kinds for which PageOf returns a name, since a null would break the string
  // building below. A chosen kind of 4 gives a null `shown` and hides all three pages.
  for (int kind : {2, 3, 5}) {
    if (Platform::SceneObject* page = GetChildGo(std::string("Content/") + PageOf(kind))) {
      page->SetActive(shown != nullptr && std::string_view(shown) == PageOf(kind));
    }
  }
  visibleAnimation.ShowAnimation();
}

}  // namespace Hall
