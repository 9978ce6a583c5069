#include "hall/screen/hall_bottom_content.h"

#include "framework/event_ids.h"
#include "framework/uni_event.h"
#include "hall/screen/hall_screen_links.h"
#include "platform/ui/animator.h"
#include "platform/ui/button.h"

namespace Hall {

HallBottomTabItem::HallBottomTabItem(Platform::SceneObject& tab, EHallViews type, bool standalone)
    : thisType(type), _tab(tab), _redPoint(tab.Find("RedPoint")) {
  // Only one icon pair shows: the plain one or the standalone variant's.
  for (const char* state : {"On/IconSpine", "Off/Icon"}) {
    const std::string plain = state;
    if (Platform::SceneObject* icon = tab.Find(plain)) icon->SetActive(!standalone);
    if (Platform::SceneObject* icon = tab.Find(plain + "DropGameStandalone")) icon->SetActive(standalone);
  }
  if (auto* button = tab.GetComponent<Platform::Button>()) {
    button->onClick().AddListener([type] {
      HallScreenLinks::Get().PlayClickSound();
      ClientFramework::UniEvent::Run<int>(ClientFramework::GameEventType::HallViewScroll, static_cast<int>(type));
    });
  }
}

void HallBottomTabItem::SetOn(bool on) {
  _on = on;
  Platform::SceneObject* tab = _tab.Get();
  if (tab == nullptr) return;
  if (Platform::SceneObject* onState = tab->Find("On")) {
    onState->SetActive(on);
    if (on) {
      if (auto* animator = onState->GetComponentInChildren<Platform::Animator>()) animator->Play("Selected");
    }
  }
  if (Platform::SceneObject* offState = tab->Find("Off")) offState->SetActive(!on);
}

void HallBottomContent::Init(Platform::SceneObject& bar, bool standalone) {
  tabsDic.clear();
  for (EHallViews type : NoCatalogsViewTypes) {
    if (Platform::SceneObject* tab = bar.Find(ViewName(type))) {
      tabsDic[type] = std::make_unique<HallBottomTabItem>(*tab, type, standalone);
    }
  }
}

void HallBottomContent::Highlight(EHallViews type) {
  nowType = type;
  for (const auto& [tabType, tab] : tabsDic) tab->SetOn(tabType == type);
}

HallBottomTabItem* HallBottomContent::Tab(EHallViews type) const {
  auto found = tabsDic.find(type);
  return found != tabsDic.end() ? found->second.get() : nullptr;
}

}  // namespace Hall
