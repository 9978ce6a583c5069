/*
 * Builds the how-to-play pager of one variant under a canvas. Open loads the authored pages and
 * the layout, instantiates it, attaches the manager class for the variant, binds the parts found
 * by path and hands the pages over. A failed load, a failed build or an unknown variant comes back
 * as an error. When table keys are given, an Escape handler is installed as well.
 */
#include "presentation/how_to_play/how_to_play_panel.h"

#include "platform/core/paths.h"
#include "platform/ui/behaviour_registry.h"
#include "platform/ui/layout_file.h"

namespace Tessary::Presentation {

namespace {

constexpr std::string_view kLayout = "tables/how_to_play_panel.layout.json";

// The variants differ in their manager class because the class supplies the first-play key. An
// unknown name attaches nothing and gives null.
HowToPlayManager* AttachManager(Platform::SceneObject& root, std::string_view variant) {
  if (variant == "klondike") return &root.AddComponent<KlondikeHowToPlayManager>();
  if (variant == "tripeaks") return &root.AddComponent<TripeaksHowToPlayManager>();
  if (variant == "pyramid") return &root.AddComponent<PyramidHowToPlayManager>();
  if (variant == "spider") return &root.AddComponent<SpiderHowToPlayManager>();
  if (variant == "freecell") return &root.AddComponent<FreecellHowToPlayManager>();
  return nullptr;
}

}  // namespace

void RegisterHowToPlayBehaviours() {
  Platform::RegisterBehaviourType<ScrollSnapRect>("ScrollSnapRect");
  Platform::RegisterBehaviourType<HowToPlayItem>("HowToPlayItem");
  Platform::RegisterBehaviourType<KlondikeHowToPlayManager>("KlondikeHowToPlayManager");
  Platform::RegisterBehaviourType<FreecellHowToPlayManager>("FreecellHowToPlayManager");
  Platform::RegisterBehaviourType<PyramidHowToPlayManager>("PyramidHowToPlayManager");
  Platform::RegisterBehaviourType<SpiderHowToPlayManager>("SpiderHowToPlayManager");
  Platform::RegisterBehaviourType<TripeaksHowToPlayManager>("TripeaksHowToPlayManager");
}

Platform::Result<HowToPlayManager*> HowToPlayPanel::Open(Platform::SceneObject& canvas, std::string_view variant,
                                                         const Platform::UiAssets* assets,
                                                         Controller::TableKeys* keys) {
  using Opened = Platform::Result<HowToPlayManager*>;
  // The layout names its behaviours by type, so the types are registered before it is loaded and
  // instantiated.
  RegisterHowToPlayBehaviours();
  const std::string pagesPath =
      (Platform::Paths::ContentPath() / "how_to_play" / (std::string(variant) + ".json")).string();
  // Read before anything is built, so a missing or faulty page file leaves the canvas untouched.
  Platform::Result<HowToPlayDataContainer> pages = HowToPlayDataContainer::LoadFile(pagesPath, assets);
  if (!pages) return Opened::Fail(pages.error());
  // The layout loader takes a reference, so an empty set is used when the caller has no art.
  Platform::UiAssets none;
  Platform::Result<Platform::LayoutFilePtr> layout =
      Platform::LayoutFile::LoadFile((Platform::Paths::ContentPath() / kLayout).string(), assets ? *assets : none);
  if (!layout) return Opened::Fail(layout.error());
  Platform::Result<Platform::SceneObject*> built = (*layout)->Instantiate(&canvas);
  if (!built) return Opened::Fail(built.error());
  Platform::SceneObject& root = **built;
  HowToPlayManager* manager = AttachManager(root, variant);
  if (manager == nullptr) {
    // The tree is already under the canvas by now, so it is removed rather than left there without
    // a manager.
    Platform::Destroy(&root);
    return Opened::Fail("no how-to-play pages for the variant \"" + std::string(variant) + "\"");
  }
  Platform::SceneObject* view = root.Find("Pages/Box/View");
  Platform::SceneObject* item = root.Find("Pages/Template");
  // A part that is not found is passed as null; the manager checks its parts before using them.
  manager->Bind({item ? item->GetComponent<HowToPlayItem>() : nullptr, root.Find("Pages/Box/View/Content"),
                 view ? view->GetComponent<ScrollSnapRect>() : nullptr, root.Find("Pages"), root.Find("Help"),
                 root.Find("Pages/Box/Close")});
  manager->SetContainer(std::move(*pages));
  if (keys != nullptr) {
    Platform::Ref<HowToPlayManager> shown = manager;
    keys->SetEscapeOverlay([shown] {
      HowToPlayManager* showing = shown.Get();
      // The handler returns true only when it has closed the pages, and false while they are
      // hidden or the manager is gone.
      if (showing == nullptr || !showing->IsShown()) return false;
      showing->Close();
      return true;
    });
  }
  return manager;
}

}  // namespace Tessary::Presentation
