#pragma once
// The hall's boot behaviour. Its layout ("GameEntry") comes with the pre
// package; the behaviour is compiled in and attached by type name. Started
// by the patching panel once the latest versions are known, it sets up the
// hall's services one frame at a time, loads the hall package (and with it
// the language table), starts the SDKs and creates the hall's game manager,
// whose login state then takes over.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/routine_utils.h"
#include "platform/core/net/http_client.h"
#include "protocol/transport/https_manager.h"
#include "platform/core/component.h"

namespace Hall {

class GameEntry final : public Platform::Behaviour {
 public:
  static constexpr const char* kLoadHallTitle = "Load Hall Package";
  static constexpr const char* kLoadGameTitle = "Load Game Package";
  static constexpr const char* kStartPatchTip = "Start patch assets...";
  static constexpr const char* kLoadFailed = "Failed to load, please try again!";

  GameEntry() = default;
  ~GameEntry() override;

  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  void LoadEntryPackage();
  void StartLoadEntryPackage();
  void Package_StartCall();
  void Package_ProgressCall(float progress, const std::string& progressInfo);
  void Package_CompletedCall(const std::string& targetPackage, bool success);
  // In the patching panel's message box when it exists, else in the log.
  void ShowMessageBox(const std::string& msg, std::function<void()> call);
  void GamePreParation();

  // True once the hall package and the language table are in (EntryPackageReady was raised).
  static bool IsEntryPackageReady() { return _entryPackageReady; }

  std::vector<std::string> packagesEntry;
  std::size_t packagesIdx = 0;
  std::size_t packagesCount = 0;

 private:
  Platform::Routine EntryStart();
  Platform::Routine SetupComponents();
  // The language table, the picture downscaler, then EntryPackageReady.
  Platform::Routine GameCreation();

  std::unique_ptr<ClientFramework::RoutineUtils> _routineUtils;
  // The game server's requests: the runner and the client it polls once a
  // frame (declared first, so it goes last).
  std::unique_ptr<Platform::HttpClient> _httpClient;
  std::unique_ptr<Protocol::HttpsManager> _httpsManager;
  static inline bool _entryPackageReady = false;
};

}  // namespace Hall
