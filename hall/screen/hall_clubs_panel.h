#pragma once
// The clubs view. Clubs are not open in this build: the view shows its
// "Lock" page until the clubs feature replaces this view.

#include "hall/screen/ui_base_item.h"

namespace Hall {

class HallClubsPanel final : public UIBaseItem {
 public:
  void OnCreate() override;
};

}  // namespace Hall
