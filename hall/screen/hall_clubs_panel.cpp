#include "hall/screen/hall_clubs_panel.h"

#include "hall/screen/hall_screen_links.h"

namespace Hall {

void HallClubsPanel::OnCreate() {
  if (Platform::SceneObject* lock = Find("Lock")) lock->SetActive(!HallScreenLinks::Get().ClubsUnlocked());
}

}  // namespace Hall
