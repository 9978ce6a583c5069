#pragma once
// The small-game hall (panel 14, "UIHallSmallGame"): the way into the
// bouncing-ball game, shown instead of the hall panel. Its top bar takes the
// hall's adapted top height; the back button returns to the hall. The three
// game tiles ("View/Viewport/Content/Views/0".."2") show their titles until
// the ball game fills them.

#include "framework/ui/base_panel.h"

namespace Platform {
class Text;
}

namespace Hall {

class UIHallSmallGamePanel final : public ClientFramework::BasePanel {
 public:
  static constexpr const char* kLocation = "UIHallSmallGame";
  static constexpr int GameLength = 3;

  UIHallSmallGamePanel();
  ~UIHallSmallGamePanel() override;

  // Opens panel 14 and closes the hall panel (13).
  static void ShowHallSmallGameUI();
  // Opens the hall panel again (on the lobby in the standalone variant) and closes 14.
  static void CloseHallSmallGameUI();

  int nowDiamonds() const { return _nowDiamonds; }
  int nowCredits() const { return _nowCredits; }

 protected:
  void OnCreate() override;
  void OnShow() override;

 private:
  void UpdateDiamonds(bool lerp);
  void UpdateCredits(bool lerp);

  bool hasAssetsShow = false;
  Platform::Text* diamondsTitle = nullptr;
  Platform::Text* creditsTitle = nullptr;
  int _nowDiamonds = 0;
  int _nowCredits = 0;
};

}  // namespace Hall
