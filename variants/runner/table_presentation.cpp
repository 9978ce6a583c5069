#include "variants/runner/table_presentation.h"

#include "engine/controller/services/audio_controller.h"
#include "engine/controller/services/card_shirt_manager.h"
#include "platform/core/audio_source.h"
#include "platform/ui/image.h"

namespace Tessary::Runner {

TablePresentation::TablePresentation(Platform::SceneObject& parent, const Platform::UiAssets& assets) {
  Platform::SceneObject& services = Platform::SceneObject::Create("TableServices", &parent);
  Platform::AudioSource& main = services.AddComponent<Platform::AudioSource>();
  Platform::AudioSource& clicks = services.AddComponent<Platform::AudioSource>();
  Controller::AudioController& audio = services.AddComponent<Controller::AudioController>();
  audio.SetSources(&main, &clicks);
  audio.LoadClips(assets);
  services.AddComponent<Controller::CardShirtManager>().LoadSprites(assets);
  _services = services;
}

void TablePresentation::ShowTable(const TableParts& table) {
  Platform::SceneObject* services = _services.Get();
  if (services == nullptr || table.root == nullptr) return;
  Controller::CardShirtManager& art = *services->GetComponent<Controller::CardShirtManager>();
  art.CLComponent = table.logic;
  art.GameBG = table.root->GetComponent<Platform::Image>();
  art.Center = table.root->Find("CardLayer");
}

}  // namespace Tessary::Runner
