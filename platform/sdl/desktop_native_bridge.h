#pragma once
// The desktop's answers to the app's native calls:
//  - "RequestPOSTPermission" / "NotificationsEnabled": granted, and the
//    answer is kept in the stored preferences (a settings switch may store
//    a refusal later); the request answers with the kept value.
//  - "GetGAID": a random id made once per install and kept, never one read
//    from the hardware.
//  - "StartPhoto", "AppsPhoneSettings": handed to hooks the client fills; a
//    missing hook logs and does nothing. A picked photo goes back as the
//    Base64 text of the file (PNG or JPEG, at most 2 MiB).
//  - the language from the locale (LC_ALL, LC_MESSAGES, LANG).
// Answers are delivered at the start of the next frame, never from inside
// the call that asked for them.

#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/engine.h"
#include "platform/core/native_bridge.h"

namespace Platform {

class DesktopNativeBridge final : public NativeBridge {
 public:
  static constexpr const char* kNotificationsKey = "NativeNotificationsPermission";
  static constexpr const char* kAdvertisingIdKey = "NativeAdvertisingId";
  static constexpr std::uintmax_t kMaxPhotoBytes = 2u << 20;

  // Called with the picked file, or never when the player gives up.
  using PhotoAnswer = std::function<void(const std::filesystem::path& picked)>;
  struct Hooks {
    std::function<void(PhotoAnswer answer)> startPhoto;
    std::function<void()> openAppSettings;
  };

  DesktopNativeBridge(Engine& engine, Hooks hooks);
  ~DesktopNativeBridge() override;
  DesktopNativeBridge(const DesktopNativeBridge&) = delete;
  DesktopNativeBridge& operator=(const DesktopNativeBridge&) = delete;

  void Call(std::string_view method) override;
  bool CallBool(std::string_view method) override;
  std::string CallString(std::string_view method) override;
  std::string LanguageTag() override;
  void CopyToClipboard(std::string_view text) override;

  // Hands the waiting answers to the receiver; the frame loop calls it.
  void DeliverAnswers();

 private:
  void AnswerPhoto(const std::filesystem::path& picked);
  int NotificationsPermission();
  void Queue(std::string_view method, std::string text) { _answers.emplace_back(method, std::move(text)); }

  Engine* _engine;
  FrameHookId _frameHook = 0;
  Hooks _hooks;
  std::deque<std::pair<std::string, std::string>> _answers;
};

// "en_GB.UTF-8" -> "en-GB", "pt_BR@euro" -> "pt-BR", "de" -> "de"; "C",
// "POSIX", empty or malformed -> "en".
std::string LanguageTagFromLocale(std::string_view locale);
// The first of LC_ALL, LC_MESSAGES and LANG that is set and not empty.
std::string LanguageTagFromEnvironment();

}  // namespace Platform
