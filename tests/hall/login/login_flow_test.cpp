// Signing in from the boot to the hall, in the test process against
// fennic-server: the device login of a fresh install, the silent sign-in of
// the next start, the first-time page of a new player and the version
// check of the start-up payload.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "hall/boot/game_entry.h"
#include "hall/images/async_image_manager.h"
#include "hall/images/phone_photo_picker.h"
#include "hall/login/app_version_system.h"
#include "hall/login/first_page_opener.h"
#include "hall/login/account/account_notices.h"
#include "hall/login/account/ui_account_panels.h"
#include "framework/native/deep_link_scheme_manager.h"
#include "hall/hallscene/fsm_scene_hall.h"
#include "hall/hallscene/hall_services.h"
#include "hall/zone/game_zone.h"
#include "hall/zone/ui_mask_panels.h"
#include "platform/ui/image.h"
#include "hall/login/fsm_scene_login.h"
#include "hall/login/ui_first_page_panel.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/input_field.h"
#include "hall/userdata/data_manager.h"
#include "hall/userdata/user_info.h"
#include "framework/settings/app_configs.h"
#include "platform/core/crypto/credential_store.h"
#include "platform/core/log.h"
#include "protocol/requests/fennic_event_mgr.h"
#include "protocol/requests/fennic_message_mgr.h"
#include "platform/core/player_prefs.h"
#include "platform/sdl/offscreen_display.h"
#include "tests/support/jpeg_pictures.h"
#include "tests/hall/boot_fixture.h"

namespace Hall::Testing {
namespace {

// Stands in for the player going on from the first-time page at once.
class PassingFirstPage final : public IFirstPageOpener {
 public:
  void Open(std::function<void()> completed) override {
    ++opened;
    completed();
  }
  int opened = 0;
};

std::size_t Count(const Platform::ScopedLogCapture& log, std::string_view fragment) {
  std::size_t count = 0;
  for (const auto& record : log.Records()) count += record.text.find(fragment) != std::string::npos ? 1 : 0;
  return count;
}

std::size_t HallEntries(const Platform::ScopedLogCapture& log) {
  std::size_t count = 0;
  for (const auto& record : log.Records()) count += record.tag == FsmSceneHall::kTag && record.text.starts_with("hall for ") ? 1 : 0;
  return count;
}

class RecordingNotices final : public IAccountNotices {
 public:
  void Banner(const std::string& text) override { banners.push_back(text); }
  void Tip(const std::string& text) override { tips.push_back(text); }
  std::vector<std::string> banners, tips;
};

class LoginFlowTest : public SharedServerBootFixture {
 protected:
  void TearDown() override {
    BootFixture::TearDown();
    AccountNotices::Install(nullptr);
    FirstPageOpener::Install(nullptr);
    AppVersionSystem::SetLocalVersion("");
  }

  // In the hall and taking input: a new player's tutorial keeps the running
  // mask up until the record has it done.
  static bool InHall() {
    using ClientFramework::UIManager;
    return GameManager::HasInstance() && GameManager::Instance()->Machine().CurrentNode() == "Hall::FsmSceneHall" &&
           !(UIManager::HasInstance() && UIManager::Instance()->IsShowing(ClientFramework::UIType::UIMaskRunning));
  }
  // One start of the client on the same data folder, up to `until`.
  void Run(const std::function<bool()>& until, Platform::ScopedLogCapture& log) {
    Start();
    ASSERT_TRUE(FramesUntil(until)) << log.Joined();
  }
  void Restart() {
    Stop();
    Platform::PlayerPrefs::Close();
  }

  static UIFirstPagePanel* FirstPage() {
    using ClientFramework::UIManager;
    if (!UIManager::HasInstance() || !UIManager::Instance()->IsShowing(ClientFramework::UIType::UIFirstPage)) {
      return nullptr;
    }
    return UIManager::Instance()->GetUI<UIFirstPagePanel>(ClientFramework::UIType::UIFirstPage);
  }
  // A tap on the middle of the panel's object at `path`.
  void Tap(ClientFramework::BasePanel& page, std::string_view path) {
    Platform::RectTransform* target = page.GetChild(path);
    ASSERT_NE(target, nullptr) << path;
    const Platform::Rect rect = target->ScreenRect();
    engine->input().PushTap({rect.x + rect.width / 2, rect.y + rect.height / 2});
  }

  // Binds `email` to the guest in the hall through the register dialog.
  void RegisterInHall(const std::string& email, const std::string& password) {
    auto* dialog = ClientFramework::UIManager::Instance()->ShowUI<UIAccountRegisterPanel>(
        ClientFramework::UIType::UIAccountRegister);
    ASSERT_NE(dialog, nullptr);
    dialog->SetFieldText(UIAccountDialog::kEmailField, email);
    dialog->SetFieldText(UIAccountDialog::kPasswordField, password);
    dialog->ClickRegister();
    ASSERT_TRUE(FramesUntil([&] { return !dialog->IsShowing(); }));
  }
  // Another device: the app closes and its data folder is emptied.
  void NewDevice() {
    Restart();
    for (const auto& entry : fs::directory_iterator(data.path())) fs::remove_all(entry.path());
  }
  static void SignIn(const std::string& email, const std::string& password, bool fromLastPage) {
    UIAccountSignInPanel* signIn = ShowSignIn(fromLastPage, {});
    ASSERT_NE(signIn, nullptr);
    signIn->SetFieldText(UIAccountDialog::kEmailField, email);
    signIn->SetFieldText(UIAccountDialog::kPasswordField, password);
    signIn->ClickSignIn();
  }
  static std::size_t LoginEntries(const Platform::ScopedLogCapture& log) {
    return Count(log, "login state entered after ");
  }

  PassingFirstPage firstPage;
};

TEST_F(LoginFlowTest, AFreshInstallSignsInOnceAndStopsAtTheFirstTimePage) {
  Platform::ScopedLogCapture log;
  Run([] { return FirstPage() != nullptr; }, log);
  Frames(120);
  ASSERT_NE(FirstPage(), nullptr);
  EXPECT_EQ(Count(log, "[FennicMsg] Login "), 1u) << log.Joined();
  EXPECT_FALSE(InHall());
  EXPECT_TRUE(DataManager::Instance().NoviceGuide());
  EXPECT_GT(UserInfo::Instance().UserId(), 0);
  EXPECT_FALSE(log.Contains("GameBaseData"));  // the payload waits for the page
}

TEST_F(LoginFlowTest, ThePageLeadsToTheHallOnceAndTheNextStartPostsNoLogin) {
  FirstPageOpener::Install(&firstPage);
  int userId = 0;
  {
    Platform::ScopedLogCapture log;
    Run(InHall, log);
    Frames(30);
    EXPECT_EQ(firstPage.opened, 1);
    EXPECT_EQ(Count(log, "[FennicMsg] Login "), 1u) << log.Joined();
    EXPECT_EQ(HallEntries(log), 1u) << log.Joined();
    EXPECT_TRUE(log.Contains("hall for ")) << log.Joined();
    // The cold start is reported once (the reference server does not take
    // app-resume reports yet and refuses it).
    EXPECT_TRUE(FramesUntil([&] { return Count(log, "[FennicMsg] RequestAppResume /event/appResume") == 1; }))
        << log.Joined();
    userId = UserInfo::Instance().UserId();
    ASSERT_GT(userId, 0);
  }
  DataManager::Instance().SetNoviceGuide(false);
  bool saved = false;
  DataManager::Instance().SaveData([&](bool ok) { saved = ok; });
  ASSERT_TRUE(FramesUntil([&] { return saved; }));
  Restart();

  Platform::ScopedLogCapture log;
  Run(InHall, log);
  EXPECT_EQ(Count(log, "[FennicMsg] Login "), 0u) << log.Joined();
  EXPECT_EQ(firstPage.opened, 1);  // not new any more
  EXPECT_EQ(UserInfo::Instance().UserId(), userId);
  auto* login = dynamic_cast<const FsmSceneLogin*>(GameManager::Instance()->Machine().TryGetNode("Hall::FsmSceneLogin"));
  ASSERT_NE(login, nullptr);
  EXPECT_TRUE(login->FennicReady());
  EXPECT_EQ(login->ProgressText(), "100%");
  // The way from the login state to the hall with the stored sign-in, for
  // the test report (measured, not checked).
  for (const auto& record : log.Records()) {
    if (record.text.find(", to the hall ") != std::string::npos) RecordProperty("stored_sign_in_to_hall", record.text);
  }
}

TEST_F(LoginFlowTest, AnotherAppVersionOnDiskPostsOneLoginForTheSameDevice) {
  FirstPageOpener::Install(&firstPage);
  {
    Platform::ScopedLogCapture log;
    Run(InHall, log);
  }
  const int userId = UserInfo::Instance().UserId();
  Restart();
  Platform::PlayerPrefs::SetString("fennicgameversion", "0.0.1");
  Platform::PlayerPrefs::Save();
  Platform::PlayerPrefs::Close();

  Platform::ScopedLogCapture log;
  Run(InHall, log);
  EXPECT_EQ(Count(log, "[FennicMsg] Login "), 1u) << log.Joined();
  EXPECT_EQ(UserInfo::Instance().UserId(), userId);  // the device's own account again
}

TEST_F(LoginFlowTest, TheVersionCheckHoldsAnOlderAppAtTheTipAndLetsANewerOneOn) {
  FirstPageOpener::Install(&firstPage);
  const struct {
    const char* local;  // the payload's minimum is 1.0.0
    bool entersHall;
  } cases[] = {{"0.9.9", false}, {"2.0.0", true}, {"1.0.0", true}};
  for (const auto& c : cases) {
    AppVersionSystem::SetLocalVersion(c.local);
    Platform::ScopedLogCapture log;
    Start();
    ASSERT_TRUE(FramesUntil([&] { return InHall() || log.Contains(AppVersionSystem::kOutdatedTip); })) << log.Joined();
    Frames(60);
    EXPECT_EQ(InHall(), c.entersHall) << c.local;
    EXPECT_EQ(log.Contains(AppVersionSystem::kOutdatedTip), !c.entersHall) << c.local;
    Restart();
  }
}

// The page fills a name of the shipped list one frame after it shows and
// takes the fox avatar; a tap on "next" sends both and goes on to the hall.
TEST_F(LoginFlowTest, TheFirstTimePageSendsARandomNameAndTheFoxAvatarThenTheHallFollows) {
  Platform::ScopedLogCapture log;
  Run([] { return FirstPage() != nullptr; }, log);
  Frames(2);
  UIFirstPagePanel* page = FirstPage();
  ASSERT_NE(page, nullptr);
  ASSERT_NE(page->nameInput.Get(), nullptr);
  const std::string name = page->nameInput->text();
  const std::string shipped = TestSupport::ReadFile(SourceDir() / "content/packages/HallPackage/UserNames.txt");
  const std::vector<std::string> names = UIFirstPagePanel::ParseUserNames(shipped);
  EXPECT_GE(names.size(), 10u);
  EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
  EXPECT_EQ(page->avatarUrl, "24");
  EXPECT_TRUE(page->avatarUpdated);

  Tap(*page, "Content/NextBtn");
  ASSERT_TRUE(FramesUntil(InHall)) << log.Joined();
  EXPECT_EQ(FirstPage(), nullptr);
  EXPECT_EQ(UserInfo::Instance().UserName(), name);
  EXPECT_EQ(UserInfo::Instance().UserAvator(), "24");
  EXPECT_EQ(Count(log, "[FennicMsg] ProfileUserInfo "), 1u) << log.Joined();
  EXPECT_EQ(HallEntries(log), 1u);
}

// A photo dropped on the picker replaces the fox; "next" downscales it to
// 128 x (screen width / 1242) px, uploads it and sends its address, which
// the account then shows and the picture cache holds without a download.
TEST_F(LoginFlowTest, APhotoFromThePickerIsDownscaledUploadedAndBecomesTheAvatar) {
  Platform::ScopedOffscreenRenderer offscreen;
  Platform::ScopedLogCapture log;
  Run([] { return FirstPage() != nullptr; }, log);
  Frames(2);
  UIFirstPagePanel* page = FirstPage();
  ASSERT_NE(page, nullptr);
  ASSERT_NE(page->avatarImg.Get(), nullptr);
  EXPECT_NE(page->avatarImg->texture(), nullptr) << "the fox shows";

  Tap(*page, "Content/AvatarImg");
  ASSERT_TRUE(FramesUntil([] { return PhonePhotoPicker::Instance().IsOpen(); }));
  // A file that is no picture is refused and the picker stays.
  const fs::path text = data.Write("notes.txt", "hello");
  engine->input().Push(Platform::InputEvent::FileDrop(text.string()));
  Frames(2);
  EXPECT_TRUE(PhonePhotoPicker::Instance().IsOpen());
  EXPECT_NE(PhonePhotoPicker::Instance().LastError().find("neither PNG nor JPEG"), std::string::npos)
      << PhonePhotoPicker::Instance().LastError();

  const fs::path photo = data.Write("me.jpg", TestSupport::Jpeg(1024, 800));
  engine->input().Push(Platform::InputEvent::FileDrop(photo.string()));
  ASSERT_TRUE(FramesUntil([&] { return page->HasPhonePhoto(); }));
  EXPECT_FALSE(PhonePhotoPicker::Instance().IsOpen());
  EXPECT_EQ(page->avatarImg->texture()->width, 1024);

  Tap(*page, "Content/NextBtn");
  ASSERT_TRUE(FramesUntil(InHall)) << log.Joined();
  const std::string avatar = UserInfo::Instance().UserAvator();
  EXPECT_EQ(avatar.rfind(sharedServer->BaseUrl() + "/pictures/", 0), 0u) << avatar;
  AsyncImageManager& cache = AsyncImageManager::GetInstance();
  EXPECT_TRUE(cache.LocalContains(avatar));
  ASSERT_NE(cache.Find(avatar), nullptr);
  const int side = static_cast<int>(128.0f * engine->scene().screenSize().x / 1242.0f);
  EXPECT_EQ(cache.Find(avatar)->width, side);
  EXPECT_EQ(cache.Find(avatar)->height, side);
  EXPECT_EQ(Count(log, "[FennicMsg] ProfileUserInfo "), 1u) << log.Joined();
}

TEST(UIFirstPagePanelTest, TheShippedNameListIsSplitAtCommasWithoutBlanks) {
  const struct {
    const char* text;
    std::vector<std::string> names;
  } cases[] = {
      {"Ann,Bo", {"Ann", "Bo"}},
      {" Ann , Bo ,\n", {"Ann", "Bo"}},
      {"Ann,,Bo,", {"Ann", "Bo"}},
      {"", {}},
      {"Solo", {"Solo"}},
  };
  for (const auto& c : cases) EXPECT_EQ(UIFirstPagePanel::ParseUserNames(c.text), c.names) << c.text;
}

// A guest in the hall opens the account dialog and registers: each bad
// field is one banner and no request; a good pair binds the account, and
// the password stays out of the preferences and the log.
TEST_F(LoginFlowTest, RegisteringChecksEachFieldThenBindsTheAccount) {
  FirstPageOpener::Install(&firstPage);
  RecordingNotices notices;
  AccountNotices::Install(&notices);
  Platform::ScopedLogCapture log;
  Run(InHall, log);
  auto* choice = ClientFramework::UIManager::Instance()->ShowUI<UIAccountNewPanel>(ClientFramework::UIType::UIAccountNew);
  ASSERT_NE(choice, nullptr);
  Tap(*choice, "Content/RegisterBtn");
  Frames(1);
  auto* dialog = ClientFramework::UIManager::Instance()->GetUI<UIAccountRegisterPanel>(ClientFramework::UIType::UIAccountRegister);
  ASSERT_TRUE(dialog != nullptr && dialog->IsShowing());

  const std::string email = "reg" + std::to_string(UserInfo::Instance().UserId()) + "@example.org";
  const struct {
    std::string email, password;
    const char* banner;
  } refused[] = {
      {"not-an-address", "secret12", "Email format is not correct!"},
      {email, "12345", "Set 6-12 digit password!"},
      {email, "1234567890123", "Set 6-12 digit password!"},
  };
  for (const auto& c : refused) {
    notices.banners.clear();
    dialog->SetFieldText(UIAccountDialog::kEmailField, c.email);
    dialog->SetFieldText(UIAccountDialog::kPasswordField, c.password);
    Tap(*dialog, "Content/ConfirmBtn");
    Frames(2);
    EXPECT_EQ(notices.banners, std::vector<std::string>{c.banner}) << c.email << " " << c.password;
    EXPECT_TRUE(dialog->IsShowing());
  }
  EXPECT_EQ(Count(log, "[FennicMsg] RegisterAccountWithEmail "), 0u);

  notices.banners.clear();
  dialog->SetFieldText(UIAccountDialog::kEmailField, "  " + email + " ");
  dialog->SetFieldText(UIAccountDialog::kPasswordField, "goodpw77");
  Tap(*dialog, "Content/ConfirmBtn");
  ASSERT_TRUE(FramesUntil([&] { return !dialog->IsShowing(); })) << log.Joined();
  EXPECT_EQ(notices.banners, std::vector<std::string>{"Register success!"});
  EXPECT_EQ(Count(log, "[FennicMsg] RegisterAccountWithEmail "), 1u);
  EXPECT_EQ(Platform::PlayerPrefs::GetString("fennicemail"), email);
  EXPECT_FALSE(Platform::PlayerPrefs::HasKey("fennicpassward"));
  EXPECT_FALSE(log.Contains("goodpw77"));

  // Signing in again with the address in use: a banner and no request.
  notices.banners.clear();
  UIAccountSignInPanel* signIn = ShowSignIn(false, {});
  ASSERT_NE(signIn, nullptr);
  signIn->SetFieldText(UIAccountDialog::kEmailField, email);
  signIn->SetFieldText(UIAccountDialog::kPasswordField, "goodpw77");
  Tap(*signIn, "Content/SignInBtn");
  Frames(2);
  EXPECT_EQ(notices.banners, std::vector<std::string>{"This account is already logged in"});
  EXPECT_EQ(Count(log, "[FennicMsg] LoginByEmail "), 0u);
}

// The forgot-password dialog checks the address and confirms the mail with
// a tip.
TEST_F(LoginFlowTest, ForgottenPasswordMailIsConfirmedWithATip) {
  FirstPageOpener::Install(&firstPage);
  RecordingNotices notices;
  AccountNotices::Install(&notices);
  Platform::ScopedLogCapture log;
  Run(InHall, log);
  auto* dialog =
      ClientFramework::UIManager::Instance()->ShowUI<UIAccountPwForgotPanel>(ClientFramework::UIType::UIAccountPwForgot);
  ASSERT_NE(dialog, nullptr);
  dialog->SetFieldText(UIAccountDialog::kEmailField, "nobody-at-all");
  Tap(*dialog, "Content/SendBtn");
  Frames(2);
  EXPECT_EQ(notices.banners, std::vector<std::string>{"Email format is not correct!"});
  EXPECT_EQ(Count(log, "[FennicMsg] ForgitPasswardPost "), 0u);
  dialog->SetFieldText(UIAccountDialog::kEmailField, "forgot@example.org");
  Tap(*dialog, "Content/SendBtn");
  ASSERT_TRUE(FramesUntil([&] { return Count(log, "[FennicMsg] ForgitPasswardPost ") == 1; })) << log.Joined();
  Frames(2);
  EXPECT_EQ(notices.tips, std::vector<std::string>{"The email has been sent!"});
  EXPECT_FALSE(dialog->IsShowing());
}

// The deletion code in both sign-in fields deletes the signed-in account,
// forgets it on the device and ends the app; the code never reaches a log.
TEST_F(LoginFlowTest, TheDeletionCodeDeletesTheAccountAndQuits) {
  FirstPageOpener::Install(&firstPage);
  Platform::ScopedLogCapture log;
  Run(InHall, log);
  // The hall's start saves the record for the new day and again with the
  // tutorial done (after the new record's first save); a save still in
  // flight when the account goes would be answered with an expired session.
  ASSERT_TRUE(FramesUntil([&] { return Count(log, "[FennicMsg] UpdateUserData ") == 3; })) << log.Joined();
  const std::string code = ClientFramework::AppConfigs::secrets().AccountDeleteCode;
  ASSERT_EQ(code.size(), 8u);
  UIAccountSignInPanel* signIn = ShowSignIn(false, {});
  ASSERT_NE(signIn, nullptr);
  signIn->SetFieldText(UIAccountDialog::kEmailField, code);
  signIn->SetFieldText(UIAccountDialog::kPasswordField, code);
  Tap(*signIn, "Content/SignInBtn");
  EXPECT_TRUE(FramesUntil([&] { return engine->quitRequested(); })) << log.Joined();
  EXPECT_EQ(Count(log, "[FennicMsg] RequestDeleteAccount "), 1u) << log.Joined();
  EXPECT_FALSE(log.Contains(code));
  EXPECT_TRUE(Protocol::FennicMessageMgr::Instance().fennicGameData().NeedPostLogin());
  Stop();
  EXPECT_EQ(exitStatus, 0);
}

// A guest on a second device signs in to the account bound on the first:
// the login runs again (LoginOff) and the hall shows that account.
TEST_F(LoginFlowTest, SigningInToAnotherAccountRestartsTheLoginWithIt) {
  FirstPageOpener::Install(&firstPage);
  Platform::ScopedLogCapture first;
  Run(InHall, first);
  const int bound = UserInfo::Instance().UserId();
  const std::string email = "swap" + std::to_string(bound) + "@example.org";
  RegisterInHall(email, "swapPw99");
  NewDevice();

  Platform::ScopedLogCapture log;
  Run(InHall, log);
  const int guest = UserInfo::Instance().UserId();
  ASSERT_NE(guest, bound);
  SignIn(email, "swapPw99", false);
  ASSERT_TRUE(FramesUntil([&] { return LoginEntries(log) == 2 && InHall(); })) << log.Joined();
  EXPECT_EQ(UserInfo::Instance().UserId(), bound);
  EXPECT_EQ(UserInfo::Instance().UserEmail(), email);
  EXPECT_EQ(Count(log, "[FennicMsg] LoginByEmail "), 1u);
  EXPECT_EQ(HallEntries(log), 2u);
  EXPECT_FALSE(log.Contains("swapPw99"));
}

// From the first-time page the signed-in account only reloads the user
// data: the login state is not entered again.
TEST_F(LoginFlowTest, SigningInFromTheFirstTimePageReloadsTheRecordOnly) {
  FirstPageOpener::Install(&firstPage);
  Platform::ScopedLogCapture first;
  Run(InHall, first);
  const int bound = UserInfo::Instance().UserId();
  const std::string email = "page" + std::to_string(bound) + "@example.org";
  RegisterInHall(email, "pagePw99");
  NewDevice();
  FirstPageOpener::Install(nullptr);

  Platform::ScopedLogCapture log;
  Run([] { return FirstPage() != nullptr; }, log);
  SignIn(email, "pagePw99", true);
  ASSERT_TRUE(FramesUntil([&] { return UserInfo::Instance().UserId() == bound; })) << log.Joined();
  Frames(30);
  EXPECT_EQ(LoginEntries(log), 1u);
  EXPECT_FALSE(InHall());
  EXPECT_NE(FirstPage(), nullptr);  // the account is still new to the guide
  EXPECT_EQ(Count(log, "[FennicMsg] GetUserData "), 2u) << log.Joined();
}

// A stored password the server no longer takes (5016) is forgotten with
// its e-mail, and the device signs in as itself.
TEST_F(LoginFlowTest, AStaleStoredPasswordFallsBackToTheDeviceLogin) {
  FirstPageOpener::Install(&firstPage);
  Platform::ScopedLogCapture first;
  Run(InHall, first);
  const int bound = UserInfo::Instance().UserId();
  const std::string email = "stale" + std::to_string(bound) + "@example.org";
  RegisterInHall(email, "stalePw99");
  Restart();
  {
    auto secrets = Platform::CredentialStore::Open({});
    ASSERT_TRUE(secrets);
    ASSERT_TRUE((*secrets)->Set("fennicpassward", "notThePw1"));
  }
  Platform::PlayerPrefs::DeleteKey("fennicgameversion");
  Platform::PlayerPrefs::Save();
  Platform::PlayerPrefs::Close();

  Platform::ScopedLogCapture log;
  Run(InHall, log);
  EXPECT_EQ(Count(log, "[FennicMsg] Login /account/login -> 1/5016"), 1u) << log.Joined();
  EXPECT_EQ(Count(log, "[FennicMsg] Login /account/login -> 0/0"), 1u) << log.Joined();
  EXPECT_FALSE(Platform::PlayerPrefs::HasKey("fennicemail"));
  EXPECT_EQ(Protocol::FennicMessageMgr::Instance().fennicGameData().uAccountPswd(), "");
  EXPECT_GT(UserInfo::Instance().UserId(), 0);
}

// What the login starts of the event framework, and where the hall sends
// the links, with whether the hall was entered by then.
class RecordingEventsAndLinks final : public IGameActivities, public IHallLinkTargets {
 public:
  RecordingEventsAndLinks() {
    GameActivities::Install(this);
    HallLinkTargets::Install(this);
  }
  ~RecordingEventsAndLinks() override {
    GameActivities::Install(nullptr);
    HallLinkTargets::Install(nullptr);
  }
  void Init() override { calls.push_back("Init"); }
  void InitLeaderboards() override { calls.push_back("InitLeaderboards"); }
  void PostAppResumeEventByLogin() override { calls.push_back("PostAppResumeEventByLogin"); }
  void ShowGameDetails(std::int32_t gameId) override { Opened("game " + std::to_string(gameId)); }
  void ShowClub(std::int32_t clubId) override { Opened("club " + std::to_string(clubId)); }
  std::vector<std::string> calls, opened;

 private:
  void Opened(std::string what) { opened.push_back(what + (GameZone::InHall() ? " in the hall" : " too early")); }
};

// Links given while the client signs in (fennic --open, a second start
// handing its link over) wait for the start-up payload and then for the
// hall; the login starts the event framework's services once.
TEST_F(LoginFlowTest, LinksFromTheStartOpenOnceTheHallIsEnteredAndTheEventsStartOnce) {
  FirstPageOpener::Install(&firstPage);
  RecordingEventsAndLinks recorded;
  Platform::ScopedLogCapture log;
  const int payloads = GameZone::UIDataValue;
  Start();
  ASSERT_TRUE(FramesUntil([] { return ClientFramework::DeepLinkSchemeManager::Instance() != nullptr; }));
  EXPECT_TRUE(ClientFramework::DeepLinkSchemeManager::OpenOutsideLink("fennic://game/5"));
  EXPECT_FALSE(ClientFramework::DeepLinkSchemeManager::OpenOutsideLink("fennic://shop/5"));
  EXPECT_TRUE(ClientFramework::DeepLinkSchemeManager::OpenOutsideLink("fennic://club/9"));
  ASSERT_TRUE(FramesUntil(InHall)) << log.Joined();
  Frames(5);
  EXPECT_EQ(recorded.opened, (std::vector<std::string>{"game 5 in the hall", "club 9 in the hall"}));
  EXPECT_EQ(recorded.calls, (std::vector<std::string>{"Init", "InitLeaderboards", "PostAppResumeEventByLogin"}));
  EXPECT_EQ(GameZone::UIDataValue, payloads + 1);
  // The analytics reporter knows when the account was made and signed in.
  const double created = DataManager::Instance().UserCreateTime();
  EXPECT_GT(created, 0.0);
  const auto& event = Protocol::FennicMessageMgr::Instance().events().fennicEvent;
  EXPECT_EQ(event.user_create_ts, static_cast<std::int64_t>(created) / 1000);
  EXPECT_GE(event.last_login_ts, event.user_create_ts);
  // In the hall a link opens at once.
  EXPECT_TRUE(ClientFramework::DeepLinkSchemeManager::OpenOutsideLink("fennic://game/6"));
  Frames(2);
  EXPECT_EQ(recorded.opened.back(), "game 6 in the hall");
}

// The hall's screen covers come from the hall package and open and close
// by their ids.
TEST_F(LoginFlowTest, TheHallsCoversOpenAndCloseFromTheHallPackage) {
  FirstPageOpener::Install(&firstPage);
  Platform::ScopedLogCapture log;
  Run(InHall, log);
  using ClientFramework::UIType;
  ClientFramework::UIManager& panels = *ClientFramework::UIManager::Instance();
  for (bool withLoading : {true, false}) {
    GameZone::ShowUIMaskEmpty(withLoading);
    ASSERT_TRUE(panels.IsShowing(UIType::UIMaskEmpty)) << log.Joined();
    auto* mask = panels.GetUI<UIMaskEmptyPanel>(UIType::UIMaskEmpty);
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->GetChildGo("Loading")->activeSelf(), withLoading);
    GameZone::CloseUIMaskEmpty();
    EXPECT_FALSE(panels.IsShowing(UIType::UIMaskEmpty));
  }
  GameZone::ShowUIMaskRunning();
  GameZone::ShowUILoading();
  const Platform::Color tint{0.32f, 0.04f, 0.49f, 1.0f};
  GameZone::ShowMaskShadows(tint);
  for (UIType cover : {UIType::UIMaskRunning, UIType::UILoading, UIType::UIMaskShadows}) {
    EXPECT_TRUE(panels.IsShowing(cover)) << static_cast<int>(cover);
  }
  auto* shadows = panels.GetUI<UIMaskShadowsPanel>(UIType::UIMaskShadows);
  ASSERT_NE(shadows, nullptr);
  EXPECT_EQ(shadows->GetChild<Platform::Image>("Shade")->color().b, tint.b);
  GameZone::CloseUIMaskRunning();
  GameZone::CloseUILoading();
  GameZone::CloseMaskShadows();
  for (UIType cover : {UIType::UIMaskRunning, UIType::UILoading, UIType::UIMaskShadows}) {
    EXPECT_FALSE(panels.IsShowing(cover)) << static_cast<int>(cover);
  }
}

}  // namespace
}  // namespace Hall::Testing
