#include "hall/boot/client_scene.h"

#include "framework/native/deep_link_scheme_manager.h"
#include "framework/native/native_helper.h"
#include "framework/ui/ui_behaviours.h"
#include "hall/boot/game_entry.h"
#include "hall/profile/hall_cards_panel.h"
#include "platform/core/paths.h"
#include "platform/core/resources.h"
#include "platform/ui/behaviour_registry.h"

namespace Hall {

void RegisterClientBehaviours() {
  ClientFramework::RegisterUIBehaviours();
  Platform::RegisterBehaviourType<GameEntry>("GameEntry");
  Platform::RegisterBehaviourType<HallCardsPanel>("HallCardsPanel");
}

Platform::Result<std::unique_ptr<ClientScene>> ClientScene::Create(Platform::Engine& engine,
                                                                  ClientFramework::LauncherSettings settings) {
  RegisterClientBehaviours();
  Platform::BehaviourRegistry::InstallCloner(engine.scene());
  std::unique_ptr<ClientScene> scene(new ClientScene());
  // The pictures the build drew (the hall's counters, icons and tiles) are
  // found like the other built content; without them no hall layout loads.
  auto generated = Platform::Resources::Find(Platform::Resource::GeneratedContent);
  if (!generated) return generated.status();
  if (Platform::Status loaded = scene->_assets->LoadFolder((*generated / "sprites").string()); !loaded) return loaded;
  auto root = Platform::LayoutFile::LoadFile((Platform::Paths::ContentPath() / kRootLayout).string(), *scene->_assets);
  if (!root) return root.status();
  scene->_rootLayout = *root;
  if (auto made = scene->_rootLayout->Instantiate(); !made) return made.status();
  Platform::SceneObject& holder = Platform::SceneObject::Create("Launcher");
  scene->_launcher = holder.AddComponent<ClientFramework::Launcher>(std::move(settings), *scene->_assets);
  // The native bridge's receiver and the link holder live as long as the client.
  Platform::SceneObject& native = Platform::SceneObject::Create("NativeHelper");
  native.AddComponent<ClientFramework::NativeHelper>();
  native.AddComponent<ClientFramework::DeepLinkSchemeManager>();
  return scene;
}

}  // namespace Hall
