/*
 * Runs the hall's boot as a chain of routines and package callbacks. EntryStart builds the
 * services, requests the package and, without waiting for it, starts the SDKs and the game manager
 * over the next frames. The load reports through the Package_ methods, which pass progress on as
 * events; a success moves packagesIdx forward and, after the last package, starts GameCreation.
 * That routine fetches the language table, sets the static ready flag and raises
 * EntryPackageReady, so the login state can already be running while the package loads.
 */
#include "hall/boot/game_entry.h"

#include "framework/boot/ui_patching_panel.h"
#include "framework/event_ids_game.h"
#include "framework/event_ids_patch.h"
#include "framework/packages/patch_helper.h"
#include "framework/settings/client_framework_config.h"
#include "framework/ui/ui_manager.h"
#include "framework/uni_event.h"
#include "framework/uni_singleton.h"
#include "hall/analytics/sdk_manager.h"
#include "hall/boot/game_assets.h"
#include "hall/boot/game_manager.h"
#include "hall/boot/hall_app_configs.h"
#include "hall/images/compress_t2d_manager.h"
#include "hall/pooling/uni_pooling.h"
#include "hall/rewards/user_assets_reward_fly_system.h"
#include "hall/screen/hall_screen_features.h"
#include "hall/sound/sound_manager.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/ui/language_table.h"

namespace Hall {

namespace {

constexpr const char* kTag = "GameEntry";
using ClientFramework::PatchHelper;
using ClientFramework::UniEvent;
using ClientFramework::UniSingleton;

bool Debug() { return Platform::Log::Switch(ClientFramework::ClientFrameworkConfig::DEBUG); }

// A refused singleton is logged under the given name and the boot goes on, so code that needs the
// instance afterwards has to check for it.
template <typename T>
void Create(const char* what) {
  if (auto created = UniSingleton::CreateSingleton<T>(); !created) Platform::Log::Error(kTag, what, ": ", created.error());
}

}  // namespace

GameEntry::~GameEntry() = default;

void GameEntry::Start() { StartRoutine(EntryStart()); }

// The flag is static and outlives the object; left set, it would make a later entry look ready
// before its own package was in.
void GameEntry::OnDestroy() { _entryPackageReady = false; }

void GameEntry::OnApplicationPause(bool paused) {
  if (_routineUtils) _routineUtils->OnApplicationPause(paused);
}

Platform::Routine GameEntry::EntryStart() {
  packagesEntry = {GameAssets::Package_Hall()};
  packagesIdx = 0;
  packagesCount = packagesEntry.size();
  sceneObject().SetName("GameEntry");
  AppConfigs::CopyFromFramework();
  co_await SetupComponents();
  LoadEntryPackage();
  co_await Platform::NextFrame();
  SDKManager::StartInit();
  co_await Platform::NextFrame();
  GamePreParation();
}

Platform::Routine GameEntry::SetupComponents() {
  _routineUtils = std::make_unique<ClientFramework::RoutineUtils>();
  co_await Platform::NextFrame();
  Create<UniPooling>("UniPooling");
  co_await Platform::NextFrame();
  SoundManager::Register();
  // Balance refreshes with rewards fly them from now on.
  UserAssetsRewardFlySystem::Install();
  InstallHallScreenFeatures();
  co_await Platform::NextFrame();
  _httpClient = std::make_unique<Platform::HttpClient>();
  _httpClient->PollEachFrame(Platform::Engine::Current());
  _httpsManager = std::make_unique<Protocol::HttpsManager>(*_httpClient);
  co_await Platform::NextFrame();
  co_await Platform::NextFrame();
}

void GameEntry::LoadEntryPackage() {
  if (!packagesEntry.empty()) StartLoadEntryPackage();
}

void GameEntry::StartLoadEntryPackage() {
  const std::string name = packagesEntry[packagesIdx];
  if (Debug()) Platform::Log::Info(kTag, "StartLoadEntryPackage: ", name);
  UniEvent::Run<std::string>(ClientFramework::PatchEventType::UpdatePatchingTitle,
                             packagesIdx == 0 ? kLoadHallTitle : kLoadGameTitle);
  // The load can outlast this behaviour, so the callbacks hold a Ref and do nothing once it no
  // longer resolves.
  const Platform::Ref<GameEntry> self(this);
  PatchHelper::Instance()->AddPatchPackage(
      name,
      [self] {
        if (GameEntry* entry = self.Get()) entry->Package_StartCall();
      },
      [self](float progress, const std::string& info) {
        if (GameEntry* entry = self.Get()) entry->Package_ProgressCall(progress, info);
      },
      [self](const std::string& package, bool success) {
        if (GameEntry* entry = self.Get()) entry->Package_CompletedCall(package, success);
      });
}

void GameEntry::Package_StartCall() {
  UniEvent::Run<std::string, float>(ClientFramework::PatchEventType::UpdatePatchingProgress, kStartPatchTip, 0.0f);
}

void GameEntry::Package_ProgressCall(float progress, const std::string& progressInfo) {
  UniEvent::Run<std::string, float>(ClientFramework::PatchEventType::UpdatePatchingProgress, progressInfo, progress);
}

void GameEntry::Package_CompletedCall(const std::string& targetPackage, bool success) {
  if (!success) {
    Platform::Log::Error(kTag, "the package ", targetPackage, " did not load");
    const Platform::Ref<GameEntry> self(this);
    // OK tries the same package again; the ones already loaded stay loaded.
    ShowMessageBox(kLoadFailed, [self] {
      if (GameEntry* entry = self.Get()) entry->StartLoadEntryPackage();
    });
    return;
  }
  // Reached only after a success, so a retry reads the same index. With the single hall package
  // the index goes from 0 to 1, 1 < 1 is false, and GameCreation starts.
  ++packagesIdx;
  if (packagesIdx < packagesCount) return StartLoadEntryPackage();
  StartRoutine(GameCreation());
}

void GameEntry::ShowMessageBox(const std::string& msg, std::function<void()> call) {
  using ClientFramework::UIManager;
  auto* panel = UIManager::HasInstance()
                    ? UIManager::Instance()->GetUI<ClientFramework::UIPatchingPanel>(ClientFramework::UIType::UIPatching)
                    : nullptr;
  // Without a panel, or when the panel returns no box, the text goes to the log and call is not
  // run from here.
  if (panel != nullptr && panel->ShowMessageBox(msg, std::move(call), false) != nullptr) return;
  Platform::Log::Error(kTag, msg);
}

Platform::Routine GameEntry::GameCreation() {
  const std::string hall = GameAssets::Package_Hall();
  const std::shared_ptr<ClientFramework::AssetLoadOperation> load =
      PatchHelper::Instance()->LoadAsync(GameAssets::Languages, hall);
  if (load) {
    // The wait's lambda captures a raw pointer; load stays in this routine across the suspension
    // and keeps the operation alive.
    const ClientFramework::AssetLoadOperation* operation = load.get();
    auto loaded = Platform::WaitUntil([operation] { return operation->IsDone(); });
    co_await loaded;
  }
  // Three outcomes end in one Result: the parsed table or its parse error, the operation's own
  // error, or "no package" when LoadAsync gave null. One error branch below serves them all.
  auto table = load && load->Succeeded()
                   ? Platform::LanguageTable::Parse(hall + "/" + GameAssets::Languages, *load->Bytes())
                   : Platform::Result<Platform::LanguageTable>::Fail(load ? load->Error() : "no package " + hall);
  if (table) {
    Platform::Localization::SetTable(std::make_shared<const Platform::LanguageTable>(std::move(table).value()));
  } else {
    Platform::Log::Error(kTag, "!!!!!!       can not load language : [", GameAssets::Languages, "] (", table.error(), ")");
  }
  co_await CompressT2dManager::Instance().Init();
  // Set before the event, so a listener that asks IsEntryPackageReady() gets true. A language
  // table that failed to load does not keep the boot from getting here.
  _entryPackageReady = true;
  UniEvent::Run<>(ClientFramework::GameEventType::EntryPackageReady);
}

void GameEntry::GamePreParation() {
  Create<GameManager>("GameManager");
  // CreateSingleton has already called OnCreate by now, so the manager's listeners are in place
  // before Run enters the login state.
  if (GameManager::HasInstance()) GameManager::Instance()->Run();
}

}  // namespace Hall
