/*
 * Switches between the "Locked" and "Unlocked" children according to GameZone, and writes the
 * unlock level into the locked title.
 */
#include "hall/profile/hall_cards_panel.h"

#include <string>

#include "hall/zone/game_zone.h"
#include "platform/core/scene_object.h"
#include "platform/ui/text.h"

namespace Hall {

void HallCardsPanel::Refresh() {
  const bool unlocked = GameZone::CardsUnlock();
  Platform::SceneObject& root = sceneObject();
  // Each part is looked up on its own, so a layout lacking one still has the others updated.
  if (Platform::SceneObject* locked = root.Find("Locked")) {
    locked->SetActive(!unlocked);
    if (Platform::SceneObject* title = locked->Find("Title")) {
      if (auto* text = title->GetComponent<Platform::Text>()) text->SetText("level " + std::to_string(UnlockLevel));
    }
  }
  if (Platform::SceneObject* open = root.Find("Unlocked")) open->SetActive(unlocked);
}

}  // namespace Hall
