/*
 * Drives a table's how-to-play pages from the start of the table to the closing of the pages.
 * Start wires the two buttons and launches a routine that clones the template for the authored
 * pages, has the pager lay the copies out and, after a short wait, opens them if the first-play
 * key is not stored. Show and Close switch the pages object on and off and send GamePause with
 * true and false. The parts and the container must be set before the routine runs, because it
 * reads them without waiting.
 */
#include "presentation/how_to_play/how_to_play_manager.h"

#include "framework/uni_event.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/player_prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/clone.h"

namespace Tessary::Presentation {

using ClientFramework::GameEventType;
using ClientFramework::UniEvent;

namespace {

constexpr std::string_view kTag = "HowToPlay";

void OnClick(Platform::SceneObject* object, Platform::Ref<HowToPlayManager> self, void (HowToPlayManager::*action)()) {
  Platform::Button* button = object != nullptr ? object->GetComponent<Platform::Button>() : nullptr;
  if (button == nullptr) return;
  (void)button->onClick().AddListener([self, action] {
    // The manager is looked up on each click, so a click that finds none does nothing.
    if (HowToPlayManager* manager = self.Get()) (manager->*action)();
  });
}

}  // namespace

void HowToPlayManager::ReadLayoutFields(const Platform::LayoutFields& fields) {
  Bind({fields.ComponentAt<HowToPlayItem>("item"), fields.Object("content"),
        fields.ComponentAt<ScrollSnapRect>("scrollSnap"), fields.Object("pages"), fields.Object("helpButton"),
        fields.Object("closeButton")});
}

void HowToPlayManager::Bind(const HowToPlayParts& parts) {
  _item = parts.item;
  _content = parts.content;
  _scrollSnap = parts.scrollSnap;
  _pages = parts.pages;
  _helpButton = parts.helpButton;
  _closeButton = parts.closeButton;
}

void HowToPlayManager::Start() {
  Platform::Ref<HowToPlayManager> self(this);
  OnClick(_helpButton.Get(), self, &HowToPlayManager::Show);
  OnClick(_closeButton.Get(), self, &HowToPlayManager::Close);
  Platform::Behaviour::StartRoutine(StartRoutine());
}

Platform::Routine HowToPlayManager::StartRoutine() {
  GeneratePages();
  // The pager counts the content's children when it initializes, so the pages have to be made
  // first.
  if (ScrollSnapRect* pager = _scrollSnap.Get()) pager->Initialize();
  co_await Platform::WaitSeconds(0.1);
  if (!IsHasKey()) {
    // IsHasKey tests only that the key is present, so the value stored does not matter to it.
    Platform::PlayerPrefs::SetInt(FirstPlayKey(), 1);
    Show();
  }
}

bool HowToPlayManager::IsHasKey() const { return Platform::PlayerPrefs::HasKey(FirstPlayKey()); }

void HowToPlayManager::SetFirstPage() {
  if (ScrollSnapRect* pager = _scrollSnap.Get()) pager->SetPage(0);
}

void HowToPlayManager::GeneratePages() {
  const HowToPlayItem* item = _item.Get();
  Platform::SceneObject* content = _content.Get();
  if (item == nullptr || content == nullptr) {
    Platform::Log::Error(kTag, "\"", sceneObject().Path(), "\" has no page template or no content");
    return;
  }
  for (const HowToPlayData& page : _container.Pages) {
    // Taken before the copy is added, so in an empty content the names run Page0, Page1 and so on.
    const int index = content->childCount();
    Platform::SceneObject& copy = Platform::CloneTree(item->sceneObject(), content);
    copy.SetName("Page" + std::to_string(index));
    HowToPlayItem* made = copy.GetComponent<HowToPlayItem>();
    made->Initialize(&page);
    made->Activate(true);
  }
}

void HowToPlayManager::Show() {
  Platform::SceneObject* pages = _pages.Get();
  // Pages already open are left alone: a second Show neither pauses again nor jumps back to the
  // first page.
  if (pages == nullptr || IsShown()) return;
  UniEvent::Run<bool>(GameEventType::GamePause, true);
  pages->SetActive(true);
  sceneObject().SetAsLastSibling();
  SetFirstPage();
}

void HowToPlayManager::Close() {
  // Without this a Close on hidden pages would send a resume that no Show had paused for. It also
  // ensures that _pages is set below.
  if (!IsShown()) return;
  _pages->SetActive(false);
  UniEvent::Run<bool>(GameEventType::GamePause, false);
}

bool HowToPlayManager::IsShown() const {
  const Platform::SceneObject* pages = _pages.Get();
  return pages != nullptr && pages->activeInHierarchy();
}

}  // namespace Tessary::Presentation
