#pragma once
// The hall's top bar: avatar and frame, level and experience bar with its
// travelling highlight and the "XP to next level" bubble, the credit and
// diamond counters, and the menu button. The counters are the hall's
// animated ones (AssetCounterAnimation, the main bar): they count up to new
// totals, follow the balance events themselves and open the level-up dialog
// once the bar is drawn. The avatar is the player's picture over the name's
// first letter, shown until the picture is in.

#include <memory>

#include "hall/rewards/asset_counter_animation.h"
#include "hall/screen/e_hall_views.h"
#include "platform/core/object.h"
#include "platform/core/scene_object.h"

namespace Platform {
class Button;
class Image;
class RawImage;
class Text;
}  // namespace Platform

namespace Hall {

class HallTopContent {
 public:
  static constexpr float LightStart_EXP = -120.0f;
  static constexpr float LightEnd_EXP = 120.0f;
  static constexpr float LightDistance = 240.0f;
  static constexpr double ExpNextTime = 2.0;
  static constexpr double BubbleSeconds = 0.2;

  // `top` is the panel's "Top" object.
  void Init(Platform::SceneObject& top);

  void UpdateUserInfoData();
  void UpdateDiamond(bool lerp);
  void UpdateCredits(bool lerp);
  void UpdateExp(bool lerp, bool runGameRoundOverContinueEvent = false);
  // All three counters at once, without animation.
  void UpdateAll();
  void ExperienceUpdate(int level, float fill, int expToNext);

  // Hidden on the clubs view once clubs are open, shown on every other.
  void CheckShowOrHide();
  void Show();
  void Hide();
  void ClickMenu();
  void ClickProfile();
  void ClickExp();

  EHallViews nowView = DefaultView;
  bool isShowing() const { return _isShowing; }
  bool BubbleShowing() const { return _bubbleShowing; }
  Platform::SceneObject* DiamondIcon() const { return _diamondIcon.Get(); }
  Platform::SceneObject* CreditsIcon() const { return _creditsIcon.Get(); }
  Platform::SceneObject* MenuIcon() const { return menusRectTrans.Get(); }
  Platform::SceneObject* Root() const { return _top.Get(); }
  const AssetCounterAnimation* Counters() const { return _counters.get(); }

 private:
  void OpenBubble();
  void CloseBubble();

  Platform::Ref<Platform::SceneObject> _top;
  Platform::Ref<Platform::SceneObject> expNextGo;
  Platform::Ref<Platform::SceneObject> expLight;
  Platform::Ref<Platform::SceneObject> _diamondIcon;
  Platform::Ref<Platform::SceneObject> _creditsIcon;
  Platform::Ref<Platform::SceneObject> menusRectTrans;
  Platform::Button* expBtn = nullptr;
  Platform::Image* expProgress = nullptr;
  Platform::Text* expValueShow = nullptr;
  Platform::Text* expLevelShow = nullptr;
  Platform::Text* expNextShow = nullptr;
  Platform::Text* avatorInitial = nullptr;
  Platform::RawImage* avatorPicture = nullptr;
  Platform::Text* nameShow = nullptr;
  Platform::Text* diamondsShow = nullptr;
  Platform::Text* creditsShow = nullptr;
  std::unique_ptr<AssetCounterAnimation> _counters;
  bool _isShowing = true;
  bool _bubbleShowing = false;
  // Bumped on every open, so a stale automatic close does nothing.
  int _bubbleOpenCount = 0;
};

}  // namespace Hall
