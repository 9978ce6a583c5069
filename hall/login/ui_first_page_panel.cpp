/*
 * Lets a new player choose a name and picture, or sign in to an existing account, before the login
 * goes on. OnShow sets the fox picture and asks for a random name, which the next OnUpdate fills
 * in. ClickNext sends the profile, first uploading a photo if one was picked, since the profile
 * carries the photo's address. Both ways out end in Completed, which closes the page and runs
 * CompletedCall. _sending blocks the next and picture buttons while a request is under way.
 */
#include "hall/login/ui_first_page_panel.h"

#include <algorithm>
#include <random>
#include <utility>

#include "framework/packages/patch_helper.h"
#include "hall/boot/game_assets.h"
#include "hall/help/tip_msg_panel.h"
#include "hall/images/async_image_manager.h"
#include "hall/images/avator_sprites_system.h"
#include "hall/images/compress_t2d_manager.h"
#include "hall/login/account/ui_account_panels.h"
#include "hall/userdata/data_manager.h"
#include "hall/userdata/user_info.h"
#include "hall/zone/game_zone.h"
#include "platform/core/json/json_record.h"
#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "protocol/messages/upload_records.h"
#include "protocol/requests/fennic_message_mgr.h"

namespace Hall {

namespace {
constexpr const char* kTag = "UIFirstPagePanel";

std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return std::string(text.substr(first, last - first + 1));
}
}  // namespace

UIFirstPagePanel::UIFirstPagePanel() {
  uiCfg.package = GameAssets::Package_Hall();
  uiCfg.location = kLocation;
  uiCfg.uiLayer = ClientFramework::UILayer::PopLayer;
}

// Splits at commas, trims each piece and drops empty ones. For " Ann,,Bo " (9 characters) the
// commas at 4 and 5 give "Ann" and an empty piece; the last search finds none, so min makes the
// end 9, giving "Bo", and start becomes 10, which ends the loop.
std::vector<std::string> UIFirstPagePanel::ParseUserNames(const std::string& text) {
  std::vector<std::string> names;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t comma = std::min(text.find(',', start), text.size());
    std::string name = Trimmed(std::string_view(text).substr(start, comma - start));
    if (!name.empty()) names.push_back(std::move(name));
    start = comma + 1;
  }
  return names;
}

void UIFirstPagePanel::OnCreate() {
  nameInput = GetChild<Platform::InputField>("Content/NameInput");
  avatarImg = GetChild<Platform::RawImage>("Content/AvatarImg/Picture");
  if (auto* avatar = GetChild<Platform::Button>("Content/AvatarImg")) avatar->onClick().AddListener([this] { ClickAvatar(); });
  if (Platform::InputField* input = nameInput.Get()) {
    input->onValueChanged().AddListener([this](const std::string&) { nameUpdated = true; });
  }
  if (auto* next = GetChild<Platform::Button>("Content/NextBtn")) next->onClick().AddListener([this] { ClickNext(); });
  if (auto* signIn = GetChild<Platform::Button>("Content/SignInBtn")) {
    signIn->onClick().AddListener([this] { ClickSignIn(); });
  }

  auto names = ClientFramework::PatchHelper::HasInstance()
                   ? ClientFramework::PatchHelper::Instance()->LoadSync(kUserNames, GameAssets::Package_Hall())
                   : Platform::Result<std::shared_ptr<const std::string>>::Fail("no packages");
  if (names) _names = ParseUserNames(**names);
  if (_names.empty()) Platform::Log::Error(kTag, "no names in \"", kUserNames, "\"");
}

void UIFirstPagePanel::OnShow() {
  Platform::Log::Info(kTag, "GuestLoginShow");
  GameZone::LogEvent("GuestLoginShow");
  // The name is filled in by the next OnUpdate, or by ClickNext if the player is quicker.
  _namePending = true;
  _sending = false;
  avatarUrl = kFoxAvatar;
  avatarUpdated = true;
  _phonePhoto = nullptr;
  AvatorSpritesSystem::GetInstance().SetAvatorById(avatarImg.Get(), AvatorSpritesSystem::FoxAvatar);
}

void UIFirstPagePanel::OnUpdate() {
  if (!_namePending) return;
  _namePending = false;
  FillRandomName();
}

void UIFirstPagePanel::FillRandomName() {
  // Keeps size() - 1 below from wrapping round when no names were loaded; the field is then left
  // as it is.
  if (_names.empty()) return;
  static std::mt19937 random{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> pick(0, _names.size() - 1);
  if (Platform::InputField* input = nameInput.Get()) input->SetText(_names[pick(random)]);
  nameUpdated = true;
}

void UIFirstPagePanel::ClickNext() {
  if (_sending) return;
  Platform::Log::Info(kTag, "GuestLoginClick");
  GameZone::LogEvent("GuestLoginClick");
  if (_namePending) {
    _namePending = false;
    FillRandomName();
  }
  const std::string name = nameInput ? Trimmed(nameInput->text()) : std::string();
  // A blank name sends nothing and goes straight on. OnShow has already set avatarUpdated, so an
  // unchanged name and picture are still sent.
  if (!(nameUpdated || avatarUpdated) || name.empty()) return Completed();
  _sending = true;
  Protocol::FennicMessageMgr::Instance().ShowMaskEmpty();
  if (_phonePhoto) return UploadPhotoThenSend(name);
  SendProfile(name);
}

void UIFirstPagePanel::ClickAvatar() {
  if (_sending) return;
  // The photo may come back after the page is gone, so this reference is checked before `this` is
  // used.
  const Platform::Ref<Platform::SceneObject> page = panelGo;
  GameZone::OpenPhoneLibrary([this, page](std::shared_ptr<const Platform::Texture> photo) {
    if (page) UsePhoto(std::move(photo));
  });
}

void UIFirstPagePanel::UsePhoto(std::shared_ptr<const Platform::Texture> photo) {
  // An empty answer, or one without a size, keeps the picture chosen before.
  if (!photo || photo->width <= 0 || photo->height <= 0) return;
  _phonePhoto = std::move(photo);
  avatarUpdated = true;
  if (Platform::RawImage* avatar = avatarImg.Get()) {
    AsyncImageManager::ReleaseTargetIfAny(avatar);
    avatar->SetTexture(_phonePhoto);
    // The middle square, as the uploaded copy will be.
    avatar->SetUvRect(CentreSquareUv(_phonePhoto->width, _phonePhoto->height));
  }
}

void UIFirstPagePanel::UploadPhotoThenSend(const std::string& name) {
  const Platform::Ref<Platform::SceneObject> page = panelGo;
  CompressT2dManager::Instance().StartCapture(_phonePhoto, [this, page, name](CompressT2dManager::Picture small) {
    if (!page) return;
    if (!small || !small->encoded) return UploadFailed();
    const Protocol::PngPicture t2d{std::string(small->encoded->begin(), small->encoded->end()), small->width,
                                   small->height};
    Protocol::FennicMessageMgr::Instance().UploadT2d(t2d, [this, page, name, small](bool ok, const std::string& data) {
      if (!page) return;
      auto uploaded = ok ? Platform::Json::Read<GameMessage::MSGUploadPhotoData>(data)
                         : Platform::Result<GameMessage::MSGUploadPhotoData>::Fail("upload failed");
      // Empty for a failed upload, an unreadable answer and an answer without an address alike, so
      // one check covers all three.
      const std::string url = uploaded ? std::string(GameMessage::TextOf(uploaded->imageUrl)) : std::string();
      if (url.empty()) return UploadFailed();
      // The top bar and the profile show it from the cache, without a download.
      AsyncImageManager::GetInstance().Save2Local(url, small);
      avatarUrl = url;
      // The address now stands in for the photo: if the profile is refused, the next click sends
      // it without uploading again.
      _phonePhoto = nullptr;
      SendProfile(name);
    });
  });
}

// The picked photo is kept, so the next click on the button tries the upload again.
void UIFirstPagePanel::UploadFailed() {
  Protocol::FennicMessageMgr& manager = Protocol::FennicMessageMgr::Instance();
  manager.CloseMaskEmpty();
  _sending = false;
  TipMsgPanel::Open(kUploadError);
}

void UIFirstPagePanel::SendProfile(const std::string& name) {
  const Platform::Ref<Platform::SceneObject> page = panelGo;
  Protocol::FennicMessageMgr::Instance().ProfileUserInfo(
      avatarUrl, name, UserInfo::Instance().UserFrameId(), [this, page](bool edited) {
        // Closed before the page check, so the mask goes even if the page is already gone.
        Protocol::FennicMessageMgr::Instance().CloseMaskEmpty();
        if (!page) return;  // the page went meanwhile
        _sending = false;
        // A refused edit leaves the page open with its buttons working, so the player can try
        // again.
        if (edited) Completed();
      });
}

void UIFirstPagePanel::ClickSignIn() {
  const Platform::Ref<Platform::SceneObject> page = panelGo;
  (void)ShowSignIn(true, [this, page] {
    // The record is loaded again after signing in, because NoviceGuide has to speak for the new
    // account; if that one is still new, the page stays open.
    DataManager::Instance().Init([this, page] {
      // An account that has been through the page before goes on at once.
      if (page && IsShowing() && !DataManager::Instance().NoviceGuide()) Completed();
    });
  });
}

void UIFirstPagePanel::Completed() {
  Close();
  // Taken out of the member before it runs, so a second Completed finds nothing to call.
  if (std::function<void()> call = std::exchange(CompletedCall, nullptr)) call();
}

}  // namespace Hall
