#pragma once
// The first-time page (panel 63, "UIFirstPage" in the hall package) a new
// player sees once: a random name from the shipped "UserNames" list, which
// the player may edit, and the fox avatar (built-in avatar 24). "Next"
// sends name and avatar with the current frame (ProfileUserInfo), then
// closes and runs CompletedCall; when the edit is refused the page stays
// for another try. Tapping the avatar opens the photo library; a picked
// photo is shown, and on "Next" downscaled, uploaded and its address sent
// as the avatar (an upload failure shows kUploadError and the page stays). "Sign in" opens the sign-in dialog. Field texts never
// reach a log.

#include <functional>
#include <string>
#include <vector>

#include "framework/ui/base_panel.h"
#include "platform/core/object.h"
#include "platform/ui/input_field.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"

namespace Hall {

class UIFirstPagePanel final : public ClientFramework::BasePanel {
 public:
  static constexpr const char* kLocation = "UIFirstPage";
  static constexpr const char* kUserNames = "UserNames";
  // Built-in avatar 24, the fox.
  static constexpr const char* kFoxAvatar = "24";
  static constexpr const char* kUploadError = "somethins error, please retry";

  UIFirstPagePanel();

  // Runs once the player has gone on from the page.
  std::function<void()> CompletedCall;

  Platform::Ref<Platform::InputField> nameInput;
  Platform::Ref<Platform::RawImage> avatarImg;
  bool nameUpdated = false;
  bool avatarUpdated = false;
  std::string avatarUrl;

  // The names of the shipped list, in order ("Ann, Bo" gives Ann and Bo).
  static std::vector<std::string> ParseUserNames(const std::string& text);
  // Goes on from the page, as the next button does.
  void ClickNext();
  // Opens the photo library, as a tap on the avatar does.
  void ClickAvatar();
  // Shows a picked photo as the avatar to upload on "Next".
  void UsePhoto(std::shared_ptr<const Platform::Texture> photo);
  bool HasPhonePhoto() const { return static_cast<bool>(_phonePhoto); }
  // Opens the sign-in dialog; signing in to another account here reloads
  // the user data and stays in the login.
  void ClickSignIn();

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnUpdate() override;

 private:
  void FillRandomName();
  void Completed();
  // Downscales and uploads the photo, then sends the profile with its address.
  void UploadPhotoThenSend(const std::string& name);
  void SendProfile(const std::string& name);
  void UploadFailed();

  std::shared_ptr<const Platform::Texture> _phonePhoto;

  std::vector<std::string> _names;
  // The random name is filled one frame after the page shows.
  bool _namePending = false;
  bool _sending = false;
};

}  // namespace Hall
