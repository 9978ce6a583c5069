#pragma once
// The settings dialog in front of a running match (panel 58,
// "UISettingsInGame" in the hall package): the three switches, how to play
// (the tutorial has its own button, which becomes the normal one once
// used), the time display, end now and play on. The table is paused while
// it shows: closing by either button resumes it (GamePause false); end now
// hands over to the end-now confirmation, which decides.

#include <string>

#include "framework/ui/base_panel.h"
#include "framework/ui/ui_pop_visible_animation.h"
#include "hall/settings/ui_settings_item.h"
#include "platform/core/object.h"
#include "platform/core/scene_object.h"

namespace Hall {

class UISettingsInGamePanel final : public ClientFramework::BasePanel {
 public:
  static constexpr const char* kLocation = "UISettingsInGame";
  // The running game's music; empty when it has none. Switching music on
  // here plays it when both are set.
  static inline std::string PackageName;
  static inline std::string MusicLocation;

  UISettingsInGamePanel();

  UISettingsItems items;
  ClientFramework::UIPopVisibleAnimation visibleAnimation;
  Platform::Ref<Platform::SceneObject> cmnHowPlayBtnGo;
  Platform::Ref<Platform::SceneObject> guideGo;
  Platform::Ref<Platform::SceneObject> timeTipGo;
  Platform::Ref<Platform::SceneObject> timeGo;
  bool isGuide = false;

  // The tutorial's how-to-play button instead of the normal one; the time
  // tip only when the match has a clock.
  void SetNoviceGuide(bool guide, bool hasTime);
  // Writes the time and shows it.
  void SetTime(const std::string& text);
  const std::string& TimeText() const { return _timeText; }

  void ClickSound();
  void ClickMusic();
  void ClickVibration();
  void ClickHowPlay();
  void ClickGuideHowPlay();
  void ClickEndNow();
  void ClickPlayOn();
  void ClickClose();

 protected:
  void OnCreate() override;
  void OnShow() override;

 private:
  void CloseAndResume();
  std::string _timeText;
};

}  // namespace Hall
