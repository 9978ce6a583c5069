/*
 * Lets the player pick an avatar, a photo or a frame, shows what the pick allows, and sends it as
 * a profile edit. Taps write the pick into a few shared fields, and ButtonState works out the
 * bottom button from those, so a handler that changes them calls ShowButton afterwards. A built-in
 * avatar or a frame is sent straight away; a photo is compressed and uploaded first, and both
 * routes end in SendEdit. Replies may arrive after the panel is gone, so the callbacks hold a Ref
 * to its object and test it before touching the panel.
 */
#include "hall/profile/ui_profile_panel.h"

#include <algorithm>

#include "framework/event_ids_game.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/ui_type.h"
#include "framework/uni_event.h"
#include "hall/boot/game_assets.h"
#include "hall/help/tip_msg_panel.h"
#include "hall/help/ui_banner_tip_panel.h"
#include "hall/images/async_image_manager.h"
#include "hall/images/avator_frame_sprites_system.h"
#include "hall/images/avator_sprites_system.h"
#include "hall/images/compress_t2d_manager.h"
#include "hall/profile/ui_edit_nickname_panel.h"
#include "hall/userdata/user_info.h"
#include "hall/zone/game_zone.h"
#include "platform/core/tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "protocol/messages/upload_records.h"
#include "protocol/requests/fennic_message_mgr.h"

namespace Hall {
namespace {

using ClientFramework::GameEventType;
using ClientFramework::UniEvent;

void SetText(Platform::SceneObject* object, const std::string& text) {
  if (object == nullptr) return;
  if (auto* label = object->GetComponent<Platform::Text>()) label->SetText(text);
}

void SetActive(Platform::SceneObject* object, bool active) {
  if (object != nullptr) object->SetActive(active);
}

Platform::SceneObject* Find(const Platform::Ref<Platform::SceneObject>& item, const char* child) {
  Platform::SceneObject* go = item.Get();
  return go != nullptr ? go->Find(child) : nullptr;
}

// The id of the built-in avatar the account wears now, read afresh on each call so that it follows
// account updates.
int WornAvatar() { return AvatorSpritesSystem::GetAvatorId(UserInfo::Instance().UserAvator()); }

}  // namespace

UIProfilePanel::UIProfilePanel() {
  uiCfg.package = GameAssets::Package_Hall();
  uiCfg.location = kLocation;
  uiCfg.uiLayer = ClientFramework::UILayer::UILayer;
}

UIProfilePanel::~UIProfilePanel() {
  // The flag is set in OnCreate, so a panel destroyed before that has nothing to remove. Otherwise
  // the event would keep a callback bound to a dead object.
  if (_listening) {
    (void)UniEvent::RemoveListener<>(GameEventType::UserDataUpdate,
                                     ClientFramework::Callback<>::Bind<&UIProfilePanel::HandleUserDataUpdate>(this));
  }
}

UIProfilePanel* UIProfilePanel::Open() {
  using ClientFramework::UIManager;
  // Callers must accept null, which is the answer while no UIManager exists.
  return UIManager::HasInstance() ? UIManager::Instance()->ShowUI<UIProfilePanel>(ClientFramework::UIType::UIProfile)
                                  : nullptr;
}

void UIProfilePanel::OnCreate() {
  _avatarImg = GetChild<Platform::RawImage>("User/Avatar");
  const std::pair<const char*, std::function<void()>> buttons[] = {
      {"Toggle/AvatarsBtn", [this] { ToggleChange(0); }},
      {"Toggle/FramesBtn", [this] { ToggleChange(1); }},
      {"User/CameraBtn", [this] { ClickCamera(); }},
      {"User/EditNameBtn", [this] { ClickEditName(); }},
      {"Btns/SaveBtn", [this] { ClickSave(); }},
      {"CloseBtn", [this] { Close(); }}};
  for (const auto& [path, action] : buttons) {
    if (auto* button = GetChild<Platform::Button>(path)) button->onClick().AddListener(action);
  }
  // The items are built before the listener is added, so an update finds the lists it has to mark.
  BuildLists();
  (void)UniEvent::AddListener<>(GameEventType::UserDataUpdate,
                                ClientFramework::Callback<>::Bind<&UIProfilePanel::HandleUserDataUpdate>(this));
  _listening = true;
  ToggleChange(0);
}

// Fills both tabs by cloning a template item once per id. A tab whose content or template node is
// missing is skipped; its list stays empty, and the click handlers then reject its ids.
void UIProfilePanel::BuildLists() {
  const struct {
    const char* content;
    const char* item;
    int first, last;
    std::vector<Platform::Ref<Platform::SceneObject>>* into;
    bool frames;
  } lists[] = {{"Tabs/Avatars/Content", "Tabs/AvatarItem", 1, 30, &_avatarItems, false},
               {"Tabs/Frames/Content", "Tabs/FrameItem", 1, 18, &_frameItems, true}};
  for (const auto& list : lists) {
    Platform::SceneObject* content = Child(list.content);
    Platform::SceneObject* item = Child(list.item);
    if (content == nullptr || item == nullptr) continue;
    item->SetActive(false);
    for (int id = list.first; id <= list.last; ++id) {
      Platform::SceneObject& entry = Platform::Instantiate(*item, content);
      // The clone copies the hidden state just given to the template, so it has to be switched on
      // again.
      entry.SetActive(true);
      entry.SetName(std::to_string(id));
      if (auto* button = entry.GetComponent<Platform::Button>()) {
        // Copied into a local because the click runs long after this function's list table is
        // gone; capturing the table entry by reference would dangle.
        const bool frames = list.frames;
        button->onClick().AddListener([this, id, frames] { frames ? ClickFrame(id) : ClickAvatar(id); });
      }
      if (Platform::SceneObject* picture = entry.Find("Picture")) {
        if (list.frames) {
          AvatorFrameSpritesSystem::GetInstance().SetAvatorFrame(picture->GetComponent<Platform::Image>(), id);
        } else {
          AvatorSpritesSystem::GetInstance().SetAvatorById(picture->GetComponent<Platform::RawImage>(), id);
        }
      }
      // Ids start at 1 and rise without gaps, so id 5 lands at index 4. The click handlers and
      // HandleUserDataUpdate count on this position.
      list.into->emplace_back(entry);
    }
  }
}

// Each showing starts clean: the tip is hidden and unsaved picks are dropped by the redraw, but
// the tab that was open last is kept.
void UIProfilePanel::OnShow() {
  SetActive(Child("Tip"), false);
  HandleUserDataUpdate();
  ShowButton(EUIProfileBtn::None);
  ToggleChange(nowIdx);
}

// Redraws the whole panel from the account and throws away picks not yet saved, so it also serves
// as the reset when the panel is shown.
void UIProfilePanel::HandleUserDataUpdate() {
  UserInfo& user = UserInfo::Instance();
  SetText(Child("User/Name"), user.UserName());
  SetText(Child("User/Level"), "Lv." + std::to_string(user.Level()));
  AvatorSpritesSystem::GetInstance().UserAvator(_avatarImg.Get(), user.UserAvator());
  if (Platform::SceneObject* frame = Child("User/Frame")) {
    AvatorFrameSpritesSystem::GetInstance().SetAvatorFrame(frame->GetComponent<Platform::Image>(), user.UserFrameId());
  }
  // The avatar tab forgets a photo and its selection; the frame tab counts again.
  isFromPhone = false;
  t2dFromPhone = compressT2dFromPhone = nullptr;
  selectedAvatar = -1;
  const int worn = WornAvatar();
  for (std::size_t i = 0; i < _avatarItems.size(); ++i) {
    SetActive(Find(_avatarItems[i], "Light"), false);
    // Index i holds id i + 1: with avatar 5 worn, the item at index 4 gets the mark. A worn id
    // outside the list marks none.
    SetActive(Find(_avatarItems[i], "InUse"), static_cast<int>(i) + 1 == worn);
  }
  selectedFrame = -1;
  selectedLocked = false;
  // Read once, so that all the frames are judged against the same progress.
  const GameMessage::FrameProgress progress = CurrentFrameProgress();
  for (std::size_t i = 0; i < _frameItems.size(); ++i) {
    const UIProfileFramesEntry entry = FrameEntry(static_cast<int>(i) + 1, progress);
    SetActive(Find(_frameItems[i], "Light"), false);
    SetActive(Find(_frameItems[i], "Lock"), !entry.unlocked);
    SetActive(Find(_frameItems[i], "InUse"), entry.frameId == user.UserFrameId());
  }
  // A hidden panel is left alone here, since OnShow sets the button itself.
  if (IsShowing()) ShowButton(ButtonState());
}

void UIProfilePanel::ToggleChange(int idx) {
  // An index out of range falls back to the nearest tab: -1 gives 0 and 5 gives 1. Picks in the
  // other tab are kept, so its button returns when the player switches back.
  nowIdx = std::clamp(idx, 0, Length - 1);
  SetActive(Child("Tabs/Avatars"), nowIdx == 0);
  SetActive(Child("Tabs/Frames"), nowIdx == 1);
  ShowButton(ButtonState());
}

EUIProfileBtn UIProfilePanel::ButtonState() const {
  if (nowIdx == 0) {
    // A photo comes before selectedAvatar, which may still hold an earlier tap on a built-in
    // avatar.
    if (isFromPhone) return EUIProfileBtn::Save;
    return AvatarButton(selectedAvatar, selectedAvatar == WornAvatar());
  }
  // Tested before selectedFrame because a locked tap leaves that field alone. With frame 3 chosen
  // and locked frame 7 tapped, selectedFrame is still 3, yet the button must show Locked and
  // nothing can be saved.
  if (selectedLocked) return EUIProfileBtn::Locked;
  if (selectedFrame < 0) return EUIProfileBtn::None;
  return selectedFrame == UserInfo::Instance().UserFrameId() ? EUIProfileBtn::InUse : EUIProfileBtn::Save;
}

void UIProfilePanel::ShowButton(EUIProfileBtn state) {
  // The order must match the numeric values of EUIProfileBtn, as the state is compared with the
  // index. A state outside 0 to 2 hides all three buttons.
  const char* names[] = {"Btns/InUseBtn", "Btns/LockedBtn", "Btns/SaveBtn"};
  for (int i = 0; i < 3; ++i) SetActive(Child(names[i]), static_cast<int>(state) == i);
}

void UIProfilePanel::ClickAvatar(int id) {
  if (id < 1 || id > static_cast<int>(_avatarItems.size())) return;
  // The old highlight goes off before the new one comes on, so tapping the same avatar twice
  // leaves it lit.
  if (selectedAvatar > 0) SetActive(Find(_avatarItems[static_cast<std::size_t>(selectedAvatar - 1)], "Light"), false);
  SetActive(Find(_avatarItems[static_cast<std::size_t>(id - 1)], "Light"), true);
  selectedAvatar = id;
  isFromPhone = false;
  t2dFromPhone = compressT2dFromPhone = nullptr;
  // Only a preview in the panel; the account changes when the pick is saved.
  AvatorSpritesSystem::GetInstance().SetAvatorById(_avatarImg.Get(), id);
  ShowButton(ButtonState());
}

void UIProfilePanel::ClickFrame(int frameId) {
  if (frameId < 1 || frameId > static_cast<int>(_frameItems.size())) return;
  // The lock is worked out again at the tap, so progress made since the last redraw counts even if
  // the lock icon is still drawn.
  const UIProfileFramesEntry entry = FrameEntry(frameId, CurrentFrameProgress());
  if (!entry.unlocked) {
    selectedLocked = true;  // the highlight stays where it was
    ShowTip(entry);
    ShowButton(ButtonState());
    return;
  }
  if (selectedFrame > 0) SetActive(Find(_frameItems[static_cast<std::size_t>(selectedFrame - 1)], "Light"), false);
  SetActive(Find(_frameItems[static_cast<std::size_t>(frameId - 1)], "Light"), true);
  selectedLocked = false;
  selectedFrame = frameId;
  ShowButton(ButtonState());
}

void UIProfilePanel::ShowTip(const UIProfileFramesEntry& entry) {
  Platform::SceneObject* tip = Child("Tip");
  if (tip == nullptr) return;
  SetText(tip->Find("Text"), UIProfileTasksTipUI::TaskText(entry));
  SetText(tip->Find("Progress"), UIProfileTasksTipUI::ProgressText(entry));
  if (Platform::SceneObject* bar = tip->Find("Bar")) {
    constexpr float kMin = 90.0f, kLength = 238.0f;
    // Any progress starts at the minimum width and grows from there: 5 of 10 gives 90 + 238 * 0.5
    // = 209, and a finished task stops at 328. No progress, or a target of zero, gives width 0 and
    // avoids the division.
    const float width = entry.userValue <= 0 || entry.lockValue <= 0
                            ? 0.0f
                            : kMin + kLength * std::min(1.0f, static_cast<float>(entry.userValue) / entry.lockValue);
    const Platform::Vector2 size = bar->transform().sizeDelta();
    bar->transform().SetSizeDelta({width, size.y});
  }
  tip->SetActive(true);
  // The timer of an earlier tip is stopped first, or it would hide this one before its time is up.
  Platform::KillTweensOf(*tip);
  const Platform::Ref<Platform::SceneObject> ref(tip);
  // The tween changes nothing while it runs and serves as a delay of TipTime. The Ref covers the
  // case where the tip is destroyed before it ends.
  Platform::ValueTo(0.0f, 1.0f, TipTime, [](float) {}).SetTarget(*tip).OnComplete([ref] {
    if (Platform::SceneObject* shown = ref.Get()) shown->SetActive(false);
  });
}

bool UIProfilePanel::TipShown() const {
  const Platform::SceneObject* tip = GetChildGo("Tip");
  return tip != nullptr && tip->activeSelf();
}

// Returns an empty string when the node or its Text is missing. It does not check whether the tip
// is visible; TipShown answers that.
std::string UIProfilePanel::TipText() const {
  const Platform::SceneObject* text = GetChildGo("Tip/Text");
  const auto* label = text != nullptr ? text->GetComponent<Platform::Text>() : nullptr;
  return label != nullptr ? label->text() : std::string();
}

std::string UIProfilePanel::TipProgress() const {
  const Platform::SceneObject* text = GetChildGo("Tip/Progress");
  const auto* label = text != nullptr ? text->GetComponent<Platform::Text>() : nullptr;
  return label != nullptr ? label->text() : std::string();
}

void UIProfilePanel::ClickCamera() {
  // The library may answer after the panel is destroyed, when the captured this would no longer be
  // valid.
  const Platform::Ref<Platform::SceneObject> page = panelGo;
  GameZone::OpenPhoneLibrary([this, page](std::shared_ptr<const Platform::Texture> photo) {
    if (page) UsePhoto(std::move(photo));
  });
}

void UIProfilePanel::UsePhoto(std::shared_ptr<const Platform::Texture> photo) {
  if (!photo || photo->width <= 0 || photo->height <= 0) return;
  // ButtonState looks at the photo only on the avatar tab, so that tab is opened first.
  ToggleChange(0);
  isFromPhone = true;
  t2dFromPhone = std::move(photo);
  // A compressed copy of an earlier photo must not be uploaded in place of this one.
  compressT2dFromPhone = nullptr;
  if (Platform::RawImage* avatar = _avatarImg.Get()) {
    AsyncImageManager::ReleaseTargetIfAny(avatar);
    avatar->SetTexture(t2dFromPhone);
    // The middle square, as the uploaded copy will be.
    avatar->SetUvRect(CentreSquareUv(t2dFromPhone->width, t2dFromPhone->height));
  }
  ShowButton(ButtonState());
}

void UIProfilePanel::ClickEditName() { (void)UIEditNicknamePanel::Open(); }

void UIProfilePanel::ClickSave() {
  // The pick is checked again here, so a call made while it is locked, in use or empty sends
  // nothing.
  if (ButtonState() != EUIProfileBtn::Save) return;
  if (nowIdx == 1) return SendEdit("", selectedFrame, kFrameSaved);
  if (!isFromPhone) return SendEdit(std::to_string(selectedAvatar), UserInfo::Instance().UserFrameId(), kAvatarSaved);
  Protocol::FennicMessageMgr::Instance().ShowMaskEmpty();
  const Platform::Ref<Platform::SceneObject> page = panelGo;
  // The small copy is kept in a field so that a retry can upload it again without compressing the
  // photo a second time.
  CompressT2dManager::Instance().StartCapture(t2dFromPhone, [this, page](CompressT2dManager::Picture small) {
    if (!page) return;
    compressT2dFromPhone = std::move(small);
    UploadPhoto();
  });
}

void UIProfilePanel::UploadPhoto() {
  Protocol::FennicMessageMgr& manager = Protocol::FennicMessageMgr::Instance();
  // A copy of the pointer that the upload callback also holds, so the picture survives even if an
  // account update clears the field meanwhile.
  const auto small = compressT2dFromPhone;
  if (!small || !small->encoded) {
    manager.CloseMaskEmpty();
    TipMsgPanel::Open(kUploadError);
    return;
  }
  manager.ShowLoading();
  const Platform::Ref<Platform::SceneObject> page = panelGo;
  const Protocol::PngPicture t2d{std::string(small->encoded->begin(), small->encoded->end()), small->width,
                                 small->height};
  manager.UploadT2d(t2d, [this, page, small](bool ok, const std::string& data) {
    Protocol::FennicMessageMgr& mgr = Protocol::FennicMessageMgr::Instance();
    auto uploaded = ok ? Platform::Json::Read<GameMessage::MSGUploadPhotoData>(data)
                       : Platform::Result<GameMessage::MSGUploadPhotoData>::Fail("upload failed");
    // A refused upload, an unreadable answer and an answer without an image address all end up as
    // an empty url and share one error path.
    const std::string url = uploaded ? std::string(GameMessage::TextOf(uploaded->imageUrl)) : std::string();
    if (url.empty()) {
      mgr.CloseLoading();
      mgr.CloseMaskEmpty();
      // The tip's button tries the upload again; the photo stays selected.
      TipMsgPanel::Open(kUploadError, [this, page] {
        // The mask was closed when the error was shown, so the retry puts it up again before
        // uploading.
        if (page) {
          Protocol::FennicMessageMgr::Instance().ShowMaskEmpty();
          UploadPhoto();
        }
      });
      return;
    }
    // Stored under the new url before the edit that makes the account use it is sent.
    AsyncImageManager::GetInstance().Save2Local(url, small);
    if (page) SendEdit(url, UserInfo::Instance().UserFrameId(), kAvatarSaved);
  });
}

// The last step of every save. The callback clears the loading view and the mask before it tests
// the page, so they do not stay up when the panel has been destroyed.
void UIProfilePanel::SendEdit(const std::string& avatar, int frameId, const char* banner) {
  Protocol::FennicMessageMgr& manager = Protocol::FennicMessageMgr::Instance();
  manager.ShowLoading();
  const Platform::Ref<Platform::SceneObject> page = panelGo;
  manager.ProfileUserInfo(avatar, "", frameId, [this, page, banner](bool edited) {
    Protocol::FennicMessageMgr& mgr = Protocol::FennicMessageMgr::Instance();
    mgr.CloseLoading();
    mgr.CloseMaskEmpty();
    if (!page) return;
    if (edited) UIBannerTipPanel::Open(banner);
    // Runs after a refusal too, so the button again matches the pick that is still held.
    ShowButton(ButtonState());
  });
}

}  // namespace Hall
