/*
 * Checks how the manager creates, reuses, ticks, stacks and destroys panels. Panels are shown
 * under an id, and their lifecycle counters, the loader's load count and the scene tree are then
 * compared with what the calls should have caused. Closing keeps the instance for the next show,
 * while destroying frees the id so that the next show loads again. Frames are run where a result
 * depends on ticks or on scene objects being removed.
 */
#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "tests/framework/ui/panel_fixture.h"
#include "tests/platform/ui/ui_test_support.h"

namespace ClientFramework::Testing {
namespace {

using Platform::SceneObject;

TEST_F(PanelTest, ASecondShowReusesTheInstanceAndLoadsNothing) {
  PagePanel* page = manager->ShowUI<PagePanel>(UIType::UIProfile);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->counts.create, 1);
  EXPECT_EQ(page->counts.show, 1);
  EXPECT_TRUE(manager->IsShowing(UIType::UIProfile));
  // The object id is kept so that the later comparison proves the layout was hidden and shown
  // again, not rebuilt under the same panel.
  const Platform::ObjectId layout = page->panelGo.id();
  EXPECT_EQ(page->panelGo->parent(), &Layer(UILayer::UILayer));

  manager->Close(UIType::UIProfile);
  EXPECT_FALSE(manager->IsShowing(UIType::UIProfile));
  EXPECT_FALSE(page->panelGo->activeSelf());
  EXPECT_EQ(page->counts.close, 1);
  // Closed through the manager again: nothing; through the panel: OnClose once more.
  manager->Close(UIType::UIProfile);
  EXPECT_EQ(page->counts.close, 1);
  page->Close();
  EXPECT_EQ(page->counts.close, 2);

  EXPECT_EQ(manager->ShowUI<PagePanel>(UIType::UIProfile), page);
  EXPECT_EQ(page->panelGo.id(), layout);
  EXPECT_TRUE(page->panelGo->activeSelf());
  // Showing a panel that is already showing calls OnShow again.
  EXPECT_EQ(manager->ShowUI<PagePanel>(UIType::UIProfile), page);
  // Three shows: the first, the one after the close, and the one while already open. Creation and
  // loading still happened once.
  EXPECT_EQ(page->counts.show, 3);
  EXPECT_EQ(page->counts.create, 1);
  EXPECT_EQ(loader->loads, 1);
  EXPECT_EQ(manager->GetUI<PagePanel>(UIType::UIProfile), page);
}

TEST_F(PanelTest, DestoryFreesTheIdAndTheNextShowBuildsAFreshPanel) {
  PagePanel* first = manager->ShowUI<PagePanel>(UIType::UIMenus);
  ASSERT_NE(first, nullptr);
  const PanelCounts* counts = &first->counts;
  Platform::Ref<SceneObject> oldLayout = first->panelGo;
  manager->Destory(UIType::UIMenus);
  // Destroying an open panel closes it as well, so both counters move.
  EXPECT_EQ(counts->close, 1);
  EXPECT_EQ(counts->destory, 1);
  EXPECT_FALSE(manager->IsShowing(UIType::UIMenus));
  EXPECT_EQ(manager->GetUI<PagePanel>(UIType::UIMenus), nullptr);
  // The layout's scene objects are looked for only after a frame has run, when the reference must
  // read as empty and the layer must have no children.
  Frames(1);
  EXPECT_TRUE(oldLayout.IsEmpty());
  EXPECT_EQ(Layer(UILayer::UILayer).childCount(), 0);

  PagePanel* second = manager->ShowUI<PagePanel>(UIType::UIMenus);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->counts.create, 1);
  // The layout is loaded once per fresh panel: the instance kept for reuse went with the destroy,
  // so the second show loads again.
  EXPECT_EQ(loader->loads, 2);
  // Destroying an id that holds nothing is harmless.
  manager->Destory(UIType::UIGifts);
}

TEST_F(PanelTest, AnIdNeverShownIsEmptyAndAnotherClassUnderAnIdIsRefused) {
  EXPECT_EQ(manager->GetUI<PagePanel>(UIType::UIHall), nullptr);
  EXPECT_FALSE(manager->IsShowing(UIType::UIHall));
  // Closing an id that was never shown must be accepted quietly.
  manager->Close(UIType::UIHall);

  PagePanel* page = manager->ShowUI<PagePanel>(UIType::UIHall);
  ASSERT_NE(page, nullptr);
  Platform::ScopedLogCapture log;
  // An id belongs to the class that first filled it. The refused show returns null, logs the id's
  // number and name, and leaves the existing page alone, so its show count stays at 1.
  EXPECT_EQ(manager->ShowUI<ScenePanel>(UIType::UIHall), nullptr);
  EXPECT_TRUE(log.Contains("13 (UIHall)")) << log.Joined();
  EXPECT_EQ(manager->GetUI<ScenePanel>(UIType::UIHall), nullptr);
  EXPECT_EQ(manager->GetUI<PagePanel>(UIType::UIHall), page);
  EXPECT_EQ(page->counts.show, 1);
}

TEST_F(PanelTest, PanelsTickEveryFrameOnlyWhileOpen) {
  PagePanel* page = manager->ShowUI<PagePanel>(UIType::UIProfile);
  TipPanel* tip = manager->ShowUI<TipPanel>(UIType::UITipMsg);
  ASSERT_TRUE(page && tip);
  Frames(5);
  EXPECT_EQ(page->counts.update, 5);
  EXPECT_EQ(tip->counts.update, 5);

  manager->Close(UIType::UITipMsg);
  Frames(3);
  // The page has ticked 5 + 3 = 8 times, while the closed tip stays at 5. Reopened for two frames,
  // the tip carries on from there to 7, because its instance and counters were kept.
  EXPECT_EQ(page->counts.update, 8);
  EXPECT_EQ(tip->counts.update, 5);

  manager->ShowUI<TipPanel>(UIType::UITipMsg);
  Frames(2);
  EXPECT_EQ(tip->counts.update, 7);
}

// A panel that, on its second tick, destroys itself and opens another one.
class HandOverPanel final : public CountingPanel {
 public:
  HandOverPanel() : CountingPanel(kTestPackage, "TestPage", UILayer::UILayer) {}
  void OnUpdate() override {
    // The base counts the tick first, so the test for 2 is true on the second tick and on no
    // other.
    CountingPanel::OnUpdate();
    if (counts.update == 2) {
      // After this call the code goes through the manager only and touches no member of the panel.
      UIManager::Instance()->Destory(UIType::UIGameHelp);
      UIManager::Instance()->ShowUI<TipPanel>(UIType::UIToast);
    }
  }
};

TEST_F(PanelTest, APanelMayDestroyItselfAndOpenAnotherFromItsTick) {
  ASSERT_NE(manager->ShowUI<HandOverPanel>(UIType::UIGameHelp), nullptr);
  // Frame 1 only counts, frame 2 swaps the panels and already ticks the toast, and frame 3 ticks
  // it again, which gives the 2 expected below.
  Frames(3);
  EXPECT_EQ(manager->GetUI<HandOverPanel>(UIType::UIGameHelp), nullptr);
  auto* toast = manager->GetUI<TipPanel>(UIType::UIToast);
  ASSERT_NE(toast, nullptr);
  // Opened during the pass, after the ids below it: ticked from the pass it was made in.
  EXPECT_EQ(toast->counts.update, 2);
}

TEST_F(PanelTest, LayersStackInOrderAndPanelsMoveFrontOrBackWithinTheirLayer) {
  auto* scene = manager->ShowUI<ScenePanel>(UIType::UIHall);
  auto* page = manager->ShowUI<PagePanel>(UIType::UIProfile);
  auto* pop = manager->ShowUI<OtherDialogPanel>(UIType::UISettings);
  auto* tip = manager->ShowUI<TipPanel>(UIType::UITipMsg);
  ASSERT_TRUE(scene && page && pop && tip);
  Frames(1);

  // Opened in reverse order, the layers still draw scene < UI < pop < tip.
  const Platform::Vector2 centre = CentreOf(*scene->panelGo);
  // Finds the panel that would receive a tap at the centre. The ray may hit a nested child, so the
  // loop climbs until the object's grandparent is UIRoot, the tree being root, layer, panel. For a
  // hit on a dialog's body, the grandparent is the layer, so it climbs once and stops at the
  // dialog. A miss returns null.
  auto hitPanel = [&]() -> SceneObject* {
    SceneObject* hit = engine->eventSystem().Raycast(centre);
    while (hit != nullptr && hit->parent() != nullptr && hit->parent()->parent() != nullptr &&
           hit->parent()->parent()->name() != "UIRoot") {
      hit = hit->parent();
    }
    return hit;
  };
  EXPECT_EQ(hitPanel(), tip->panelGo.Get());
  // Closing the front panel uncovers the one below, which shows that hidden panels take no hits.
  manager->Close(UIType::UITipMsg);
  EXPECT_EQ(hitPanel(), pop->panelGo.Get());
  manager->Close(UIType::UISettings);
  EXPECT_EQ(hitPanel(), page->panelGo.Get());
  manager->Close(UIType::UIProfile);
  EXPECT_EQ(hitPanel(), scene->panelGo.Get());

  // Within a layer: a new panel opens in front; a show moves one last or first.
  manager->ShowUI<OtherDialogPanel>(UIType::UISettings);
  auto* dialog = manager->ShowUI<DialogPanel>(UIType::UIFirstPage);
  ASSERT_NE(dialog, nullptr);
  // The settings dialog is at index 0 and the new one at index 1. Both use the same layout file
  // but have different ids, so they are separate instances.
  EXPECT_EQ(dialog->panelGo->GetSiblingIndex(), 1);
  EXPECT_EQ(hitPanel(), dialog->panelGo.Get());
  manager->ShowUI<OtherDialogPanel>(UIType::UISettings, /*siblingLast=*/true);
  EXPECT_EQ(pop->panelGo->GetSiblingIndex(), 1);
  EXPECT_EQ(hitPanel(), pop->panelGo.Get());
  manager->ShowUI<OtherDialogPanel>(UIType::UISettings, /*siblingLast=*/false);
  EXPECT_EQ(pop->panelGo->GetSiblingIndex(), 0);
  EXPECT_EQ(hitPanel(), dialog->panelGo.Get());

  // Only open panels count, and one shown repeatedly counts once: the two dialogs and the scene
  // panel remain, while the closed page and tip still exist but add nothing.
  EXPECT_EQ(manager->UILayerShowingCount(UILayer::PopLayer), 2);
  EXPECT_EQ(manager->UILayerShowingCount(UILayer::SceneLayer), 1);
  EXPECT_EQ(manager->UILayerShowingCount(UILayer::UILayer), 0);
  EXPECT_EQ(manager->UILayerShowingCount(UILayer::TipLayer), 0);
}

// Panels whose layouts cannot be made.
class MissingPanel final : public CountingPanel {
 public:
  MissingPanel() : CountingPanel(kTestPackage, "NoSuchLayout", UILayer::PopLayer) {}
};
// The layout name is one that works elsewhere, so only the package can be the reason for the
// failure.
class UnknownPackagePanel final : public CountingPanel {
 public:
  UnknownPackagePanel() : CountingPanel("NoSuchPackage", "TestPage", UILayer::PopLayer) {}
};
class WobblyPanel final : public CountingPanel {
 public:
  WobblyPanel() : CountingPanel(kTestPackage, "TestWobblyButton", UILayer::PopLayer) {}
};
// Its package is registered by the test itself, from a scratch folder whose file can be rewritten
// between shows.
class BrokenPanel final : public CountingPanel {
 public:
  BrokenPanel() : CountingPanel("Broken", "UIBroken", UILayer::PopLayer) {}
};

template <typename T>
void ExpectNothingBuilt(UIManager& manager, UIType id, std::initializer_list<const char*> logged) {
  // The capture lasts for one call, so each failure must log its own fragments. The id must end up
  // empty, which lets the caller try several failing panels under the same one.
  Platform::ScopedLogCapture log;
  EXPECT_EQ(manager.ShowUI<T>(id), nullptr);
  for (const char* fragment : logged) EXPECT_TRUE(log.Contains(fragment)) << fragment << "\n" << log.Joined();
  EXPECT_EQ(manager.GetUI<T>(id), nullptr);
  EXPECT_FALSE(manager.IsShowing(id));
}

TEST_F(PanelTest, ALayoutThatFailsShowsNothingAndSaysWhereItFailed) {
  Platform::Testing::ScratchDir scratch;
  // The only child has a rect but no name, so the error has to point at /root/children/0 and
  // mention the missing field.
  scratch.Write("UIBroken.layout.json", R"({ "version": 1, "root": { "name": "UIBroken", "children": [ { "rect": {} } ] } })");
  contentLoader->AddPackage("Broken", scratch.Path());
  SceneObject& pop = Layer(UILayer::PopLayer);

  ExpectNothingBuilt<BrokenPanel>(*manager, UIType::UIGameDetails, {"UIBroken.layout.json", "/root/children/0", "name", "104 (UIGameDetails)"});
  ExpectNothingBuilt<MissingPanel>(*manager, UIType::UIGameDetails, {"NoSuchLayout", "TestPackage"});
  ExpectNothingBuilt<UnknownPackagePanel>(*manager, UIType::UIGameDetails, {"NoSuchPackage"});
  // The file reads, but a behaviour refuses its fields while the tree is built.
  ExpectNothingBuilt<WobblyPanel>(*manager, UIType::UIGameDetails, {"TestWobblyButton.layout.json", "animationType"});
  // The layer is counted after a frame, by which time anything a failed build had made must be
  // gone.
  Frames(1);
  EXPECT_EQ(pop.childCount(), 0);

  // Mended, the same id shows at the next try.
  scratch.Write("UIBroken.layout.json", R"({ "version": 1, "root": { "name": "UIBroken" } })");
  // The rewritten file is picked up without any reset, so neither the earlier failure nor the old
  // contents are remembered.
  auto* mended = manager->ShowUI<BrokenPanel>(UIType::UIGameDetails);
  ASSERT_NE(mended, nullptr);
  EXPECT_EQ(mended->counts.create, 1);
  EXPECT_EQ(pop.childCount(), 1);
}

TEST_F(PanelTest, OnlyThePanelsOwnIdsAreInTheTable) {
  EXPECT_EQ(UITypeName(UIType::UIPatching), "UIPatching");
  EXPECT_EQ(UITypeName(186), "UIMaskRunning");
  EXPECT_EQ(UITypeName(UIType::UIGameMatchingPanelOneHundredPlayer), "UIGameMatchingPanelOneHundredPlayer");
  // Pins the number itself, so inserting an id that shifts the later ones fails here.
  EXPECT_EQ(static_cast<int>(UIType::UITipMsg), 177);
  // Numbers without an entry give an empty name, whether they fall in a gap, like 2 and 15, or
  // follow a known id, like 187 after 186.
  EXPECT_EQ(UITypeName(2), "");
  EXPECT_EQ(UITypeName(15), "");
  EXPECT_EQ(UITypeName(187), "");
}

}  // namespace
}  // namespace ClientFramework::Testing
