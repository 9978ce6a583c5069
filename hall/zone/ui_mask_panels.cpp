/*
 * Sets up the covers' shared panel configuration and adjusts their child objects by name.
 */
#include "hall/zone/ui_mask_panels.h"

#include "hall/boot/game_assets.h"
#include "platform/ui/image.h"

namespace Hall {

UIMaskPanel::UIMaskPanel(const char* location) {
  uiCfg.package = GameAssets::Package_Hall();
  uiCfg.location = location;
  uiCfg.uiLayer = ClientFramework::UILayer::TipLayer;
}

void UIMaskEmptyPanel::SetLoadingVisible(bool visible) {
  // When the panel has no child of this name, the call changes nothing.
  if (Platform::SceneObject* sign = GetChildGo("Loading")) sign->SetActive(visible);
}

void UIMaskShadowsPanel::SetColor(const Platform::Color& color) {
  if (auto* shade = GetChild<Platform::Image>("Shade")) shade->SetColor(color);
}

}  // namespace Hall
