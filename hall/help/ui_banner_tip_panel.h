#pragma once
// The banner tip (panel 178): a short text that rises from "Parent" to
// ShowPos in 0.3 s, stays StayTime, and goes. Tips in quick succession run
// side by side; the panel closes when the last one has gone. Rows are made
// from the layout's hidden "TipItem" and reused.

#include <string>
#include <vector>

#include "framework/ui/base_panel.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/scene_object.h"

namespace Hall {

class UIBannerTipPanel final : public ClientFramework::BasePanel {
 public:
  static constexpr const char* kLocation = "UIBannerTip";
  static constexpr int Key_TipItem = 41;
  static constexpr double StayTime = 1.0;
  static constexpr double MoveTime = 0.3;
  static constexpr int HeightMore = 16;
  static constexpr Platform::Vector2 ShowPos{0.0f, 300.0f};

  UIBannerTipPanel();

  // Shows the panel (made on first use); null without a panel manager.
  static UIBannerTipPanel* GetInstance();
  // The usual entry: one banner with `text`.
  static void Open(const std::string& text);

  void SetTip(const std::string& text);
  int ShowingCount() const { return showingCount; }

 protected:
  void OnCreate() override;

 private:
  Platform::SceneObject* TakeRow();
  void Recycle(Platform::SceneObject& row);

  Platform::Ref<Platform::SceneObject> showParent;
  Platform::Ref<Platform::SceneObject> tipTemplate;
  std::vector<Platform::Ref<Platform::SceneObject>> _idle;
  int showingCount = 0;
};

}  // namespace Hall
