#pragma once
// The profile (panel 25): the player's level, name, avatar and frame, and
// two tabs to change them, avatars (the 30 built-in ones, or a photo) and
// frames (18, each beyond the first unlocked by its task). One of three
// bottom buttons shows what a selection allows: in use, locked, or save.
// Saving sends one profile edit; the account record it brings back raises
// UserDataUpdate, which redraws the screen. The club block comes with clubs.

#include <memory>
#include <string>
#include <vector>

#include "framework/ui/base_panel.h"
#include "hall/profile/profile_frames.h"
#include "platform/core/object.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/texture.h"

namespace Hall {

class UIProfilePanel final : public ClientFramework::BasePanel {
 public:
  static constexpr const char* kLocation = "UIProfile";
  static constexpr int Length = 2;  // avatars 0, frames 1
  static constexpr const char* kAvatarSaved = "achievement success!";
  static constexpr const char* kFrameSaved = "frame success!";
  static constexpr const char* kUploadError = "somethins error, please retry";
  static constexpr double TipTime = 2.0;

  UIProfilePanel();
  ~UIProfilePanel() override;
  static UIProfilePanel* Open();

  void ToggleChange(int idx);
  int NowIdx() const { return nowIdx; }
  // A tap on built-in avatar `id` (1-30) / on frame `frameId` (1-18).
  void ClickAvatar(int id);
  void ClickFrame(int frameId);
  // A photo from the library, shown and saved as the avatar.
  void UsePhoto(std::shared_ptr<const Platform::Texture> photo);
  void ClickCamera();
  void ClickEditName();
  void ClickSave();
  void HandleUserDataUpdate();

  EUIProfileBtn ButtonState() const;
  // The task tip of the last locked frame tapped, while it shows.
  bool TipShown() const;
  std::string TipText() const;
  std::string TipProgress() const;

 protected:
  void OnCreate() override;
  void OnShow() override;

 private:
  void BuildLists();
  void ShowButton(EUIProfileBtn state);
  void ShowTip(const UIProfileFramesEntry& entry);
  void SendEdit(const std::string& avatar, int frameId, const char* banner);
  void UploadPhoto();
  Platform::SceneObject* Child(const std::string& path) const { return GetChildGo(path); }

  int nowIdx = 0;
  int selectedAvatar = -1;
  bool isFromPhone = false;
  std::shared_ptr<const Platform::Texture> t2dFromPhone;
  std::shared_ptr<const Platform::Texture> compressT2dFromPhone;
  int selectedFrame = -1;
  bool selectedLocked = false;
  std::vector<Platform::Ref<Platform::SceneObject>> _avatarItems;  // index id - 1
  std::vector<Platform::Ref<Platform::SceneObject>> _frameItems;   // index frameId - 1
  Platform::Ref<Platform::RawImage> _avatarImg;
  bool _listening = false;
};

}  // namespace Hall
