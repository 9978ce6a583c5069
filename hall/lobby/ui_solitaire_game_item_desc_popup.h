#pragma once
// The description of a fresh game kind (panel 164): only the page of the
// kind chosen last ("OneCard", "OneHundredPlayer" or "Tripeaks") shows.

#include "framework/ui/base_panel.h"
#include "framework/ui/ui_pop_visible_animation.h"

namespace Hall {

class UISolitaireGameItemDescPopup final : public ClientFramework::BasePanel {
 public:
  static constexpr const char* kLocation = "UISolitaireGameItemDescPopup";
  // The play kind whose page shows; set before the popup opens.
  static inline int CurrentGameItemDescPopupType = 2;

  UISolitaireGameItemDescPopup();
  // The page of a play kind; null for a kind without one.
  static const char* PageOf(int playKind);

 protected:
  void OnCreate() override;
  void OnShow() override;

 private:
  ClientFramework::UIPopVisibleAnimation visibleAnimation;
};

}  // namespace Hall
