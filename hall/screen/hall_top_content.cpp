/*
 * Runs the hall's top bar. Init looks up the parts by path and hands AssetCounterAnimation three
 * callbacks; the Update calls go to those counters, which write the labels back through the
 * callbacks. UpdateUserInfoData writes the name, initial and picture directly. The experience
 * bubble is a small state machine shared by OpenBubble, CloseBubble and their tween callbacks
 * through _bubbleShowing and _bubbleOpenCount. Callbacks, button listeners and tweens capture
 * this, so the object must stay at one address for as long as they can fire.
 */
#include "hall/screen/hall_top_content.h"

#include <string>

#include "hall/images/avator_sprites_system.h"
#include "hall/screen/hall_screen_links.h"
#include "hall/text/number_expand.h"
#include "hall/userdata/user_info.h"
#include "platform/core/tweens.h"
#include "platform/core/utf8.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"

namespace Hall {
namespace {

// Null means either that the path leads nowhere or that the object lacks the component, so the
// stored pointers are checked before use.
template <typename T>
T* Part(Platform::SceneObject& top, std::string_view path) {
  Platform::SceneObject* child = top.Find(path);
  return child != nullptr ? child->GetComponent<T>() : nullptr;
}

void Write(Platform::Text* label, std::string text) {
  if (label != nullptr) label->SetText(std::move(text));
}

void Listen(Platform::SceneObject& top, std::string_view path, std::function<void()> call) {
  if (auto* button = Part<Platform::Button>(top, path)) button->onClick().AddListener(std::move(call));
}

// Under the avatar's picture, and alone until the picture is in.
std::string Initial(const std::string& name) {
  // Decoding first keeps a multi-byte letter whole: "Émile" gives "É", where taking the first byte
  // would cut that letter in half. An empty name gives "?".
  const std::vector<char32_t> codepoints = Platform::Utf8::Decode(name);
  if (codepoints.empty()) return "?";
  return Platform::Utf8::Encode({codepoints.front()});
}

}  // namespace

void HallTopContent::Init(Platform::SceneObject& top) {
  _top = top;
  // The bubble starts flat and inactive, the same state CloseBubble leaves it in, so the first
  // open grows from nothing.
  if (Platform::SceneObject* bubble = top.Find("ExpNext")) {
    expNextGo = *bubble;
    bubble->transform().SetLocalScale({0.0f, 0.0f, 1.0f});
    bubble->SetActive(false);
  }
  if (Platform::SceneObject* light = top.Find("Exp/Light")) expLight = *light;
  if (Platform::SceneObject* icon = top.Find("Diamonds/Icon")) _diamondIcon = *icon;
  if (Platform::SceneObject* icon = top.Find("Credits/Icon")) _creditsIcon = *icon;
  if (Platform::SceneObject* menu = top.Find("MenuBtn")) menusRectTrans = *menu;
  expBtn = Part<Platform::Button>(top, "Exp");
  expProgress = Part<Platform::Image>(top, "Exp/Fill");
  expValueShow = Part<Platform::Text>(top, "Exp/Value");
  expLevelShow = Part<Platform::Text>(top, "Exp/Level");
  expNextShow = Part<Platform::Text>(top, "ExpNext/Title");
  avatorInitial = Part<Platform::Text>(top, "Avatar/Initial");
  avatorPicture = Part<Platform::RawImage>(top, "Avatar/Picture");
  nameShow = Part<Platform::Text>(top, "Name");
  diamondsShow = Part<Platform::Text>(top, "Diamonds/Title");
  creditsShow = Part<Platform::Text>(top, "Credits/Title");
  AssetCounterAnimation::View view;
  // The callbacks read the label members when they run, not now, and Write skips a label that was
  // not found.
  view.credits = [this](const std::string& text) { Write(creditsShow, text); };
  view.diamond = [this](const std::string& text) { Write(diamondsShow, text); };
  view.exp = [this](int level, float fill, int expToNext) { ExperienceUpdate(level, fill, expToNext); };
  _counters = std::make_unique<AssetCounterAnimation>(std::move(view), AssetCounterAnimation::Role::Main);
  Listen(top, "Exp", [this] { ClickExp(); });
  Listen(top, "MenuBtn", [this] { ClickMenu(); });
  Listen(top, "Avatar", [this] { ClickProfile(); });
}

void HallTopContent::UpdateUserInfoData() {
  const UserInfo& user = UserInfo::Instance();
  Write(avatorInitial, Initial(user.UserName()));
  AvatorSpritesSystem::GetInstance().UserAvator(avatorPicture, user.UserAvator());
  Write(nameShow, user.UserName());
}

void HallTopContent::UpdateDiamond(bool lerp) {
  // The counters exist only after Init; before that the update calls do nothing.
  if (_counters) _counters->UpdateDiamond(lerp);
}

void HallTopContent::UpdateCredits(bool lerp) {
  if (_counters) _counters->UpdateCredits(lerp);
}

void HallTopContent::UpdateExp(bool lerp, bool runGameRoundOverContinueEvent) {
  if (_counters) _counters->UpdateExp(lerp, runGameRoundOverContinueEvent);
}

void HallTopContent::UpdateAll() {
  if (_counters) _counters->UpdateAll();
}

void HallTopContent::ExperienceUpdate(int level, float fill, int expToNext) {
  Write(expLevelShow, std::to_string(level));
  if (expProgress != nullptr) expProgress->SetFillAmount(fill);
  Write(expValueShow, NumberExpand::ToPercent(fill, true));
  if (Platform::SceneObject* light = expLight.Get()) {
    const Platform::Vector2 at = light->transform().anchoredPosition();
    // Maps fill linearly onto the bar: 0 gives -120, 0.5 gives 0 and 1 gives 120. Only x changes;
    // y is read back so the layout's height is kept.
    light->transform().SetAnchoredPosition({LightStart_EXP + LightDistance * fill, at.y});
  }
  Write(expNextShow, "XP to next level: " + std::to_string(expToNext));
}

void HallTopContent::CheckShowOrHide() {
  // Setting nowView does not move the bar by itself, so this has to run after it changes. While
  // clubs are locked, the clubs view keeps the bar.
  if (nowView == EHallViews::Clubs && HallScreenLinks::Get().ClubsUnlocked()) {
    Hide();
  } else {
    Show();
  }
}

void HallTopContent::Show() {
  // Set even when the root object is gone, so isShowing tells what was last asked for, not whether
  // an object is active.
  _isShowing = true;
  if (Platform::SceneObject* top = _top.Get()) top->SetActive(true);
}

void HallTopContent::Hide() {
  _isShowing = false;
  if (Platform::SceneObject* top = _top.Get()) top->SetActive(false);
}

void HallTopContent::ClickMenu() {
  HallScreenLinks::Get().PlayClickSound();
  HallScreenLinks::Get().OpenMenu();
}

void HallTopContent::ClickProfile() {
  HallScreenLinks::Get().PlayClickSound();
  HallScreenLinks::Get().OpenProfile();
}

void HallTopContent::ClickExp() {
  HallScreenLinks::Get().PlayClickSound();
  // The flag drops as soon as closing starts, so a click during the shrink opens the bubble again.
  if (_bubbleShowing) {
    CloseBubble();
  } else {
    OpenBubble();
  }
}

// Grows the bubble for 0.2 s, holds it for 2 s with a second tween that scales from 1 to 1, then
// closes it: about 2.2 s from open to automatic close.
void HallTopContent::OpenBubble() {
  Platform::SceneObject* bubble = expNextGo.Get();
  if (bubble == nullptr) return;
  _bubbleShowing = true;
  // The callbacks carry this open's number. If the first open is closed and the bubble reopened,
  // the count is 2 and a timer still holding 1 no longer matches.
  const int opened = ++_bubbleOpenCount;
  (void)Platform::KillTweensOf(*bubble);
  bubble->SetActive(true);
  // An interrupted shrink can leave the scale part way, so each open starts again from zero.
  bubble->transform().SetLocalScale({0.0f, 0.0f, 1.0f});
  // Locked while growing, so a click cannot close the bubble half open; the growth tween's
  // completion unlocks it.
  if (expBtn != nullptr) expBtn->SetInteractable(false);
  Platform::ScaleTo(*bubble, 1.0f, BubbleSeconds).SetEase(Platform::Ease::OutBack).OnComplete([this, opened] {
    if (expBtn != nullptr) expBtn->SetInteractable(true);
    // Looked up again because the object may have gone while the tween ran.
    Platform::SceneObject* shown = expNextGo.Get();
    if (shown == nullptr) return;
    // The automatic close: a timer that only counts, on the bubble.
    Platform::ScaleTo(*shown, 1.0f, ExpNextTime).OnComplete([this, opened] {
      if (_bubbleShowing && opened == _bubbleOpenCount) CloseBubble();
    });
  });
}

void HallTopContent::CloseBubble() {
  Platform::SceneObject* bubble = expNextGo.Get();
  // Cleared before the null check, so the state reads closed even when there is no bubble object
  // to shrink.
  _bubbleShowing = false;
  if (bubble == nullptr) return;
  (void)Platform::KillTweensOf(*bubble);
  // The growth tween may have been killed before its completion could unlock the button, so it is
  // unlocked here too.
  if (expBtn != nullptr) expBtn->SetInteractable(true);
  Platform::ScaleTo(*bubble, 0.0f, BubbleSeconds).SetEase(Platform::Ease::InBack).OnComplete([this] {
    // A reopen during the shrink sets _bubbleShowing again; the check keeps this callback from
    // switching off a bubble that is opening.
    if (Platform::SceneObject* hidden = expNextGo.Get(); hidden != nullptr && !_bubbleShowing) hidden->SetActive(false);
  });
}

}  // namespace Hall
