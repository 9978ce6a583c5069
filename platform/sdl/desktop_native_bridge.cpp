/*
 * Answers the app's native calls on a desktop from stored preferences, locale variables, SDL's
 * clipboard and the client's hooks. CallBool and CallString return their result at once, while
 * Call puts an answer in a queue that a BeforeUpdate frame hook empties through SendMessage. A
 * picked photo joins the same queue once its size and leading bytes are accepted. Unknown methods
 * are logged and get false, an empty text or no answer.
 */
#include "platform/sdl/desktop_native_bridge.h"

#include <SDL.h>

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/core/crypto/base64.h"
#include "platform/core/crypto/random.h"
#include "platform/core/log.h"
#include "platform/core/native_messages.h"
#include "platform/core/player_prefs.h"

namespace Platform {

namespace {

constexpr const char* kTag = "[DesktopNative]";

namespace M = NativeMessages;

// Goes by the file's leading bytes, not its extension; a text shorter than both signatures fails.
bool IsPicture(const std::string& bytes) {
  static constexpr std::string_view kPng = "\x89PNG\r\n\x1a\n";
  static constexpr std::string_view kJpeg = "\xFF\xD8\xFF";
  return bytes.starts_with(kPng) || bytes.starts_with(kJpeg);
}

// A version 4 UUID, the shape of a phone's advertising id.
std::string RandomUuid() {
  auto bytes = Crypto::RandomBytes(16);
  // Empty tells the caller that no random bytes were available.
  if (!bytes) return {};
  std::string& b = *bytes;
  // The version goes in the high half of byte 6 and the variant in the top two bits of byte 8:
  // 0xFF becomes 0x4F and 0xBF. The other 122 bits stay random.
  b[6] = static_cast<char>((b[6] & 0x0F) | 0x40);
  b[8] = static_cast<char>((b[8] & 0x3F) | 0x80);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  for (std::size_t i = 0; i < b.size(); ++i) {
    // Dashes before bytes 4, 6, 8 and 10 group the 32 digits as 8-4-4-4-12.
    if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
    const auto byte = static_cast<unsigned char>(b[i]);
    text += kHex[byte >> 4];
    text += kHex[byte & 0xF];
  }
  return text;
}

bool IsLetters(std::string_view text, std::size_t low, std::size_t high) {
  if (text.size() < low || text.size() > high) return false;
  for (char c : text) {
    if (!std::isalpha(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

}  // namespace

std::string LanguageTagFromLocale(std::string_view locale) {
  const std::string_view fallback = "en";
  // Drops the encoding and modifier; with neither present, find_first_of gives npos and the whole
  // text stays.
  locale = locale.substr(0, locale.find_first_of(".@"));
  const std::size_t underscore = locale.find('_');
  const std::string_view language = locale.substr(0, underscore);
  if (!IsLetters(language, 2, 3) || locale == "C" || locale == "POSIX") return std::string(fallback);
  std::string tag;
  for (char c : language) tag += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (underscore == std::string_view::npos) return tag;
  const std::string_view region = locale.substr(underscore + 1);
  // A region that is not exactly two letters is left out and the language kept: "es_419" gives
  // "es".
  if (!IsLetters(region, 2, 2)) return tag;
  tag += '-';
  for (char c : region) tag += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return tag;
}

std::string LanguageTagFromEnvironment() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // The first variable that is set decides, even when it names no language: LC_ALL=C gives "en"
    // whatever LANG holds.
    if (value != nullptr && *value != '\0') return LanguageTagFromLocale(value);
  }
  return LanguageTagFromLocale("");
}

DesktopNativeBridge::DesktopNativeBridge(Engine& engine, Hooks hooks) : _engine(&engine), _hooks(std::move(hooks)) {
  // The hook captures `this`, so the destructor has to remove it while the engine lives on.
  _frameHook = engine.AddFrameHook(FramePhase::BeforeUpdate, 0, [this] { DeliverAnswers(); });
}

DesktopNativeBridge::~DesktopNativeBridge() {
  // The engine may already be gone or replaced, so its pointer is compared with the current one
  // before it is used.
  if (Engine::Exists() && &Engine::Current() == _engine) _engine->RemoveFrameHook(_frameHook);
}

void DesktopNativeBridge::DeliverAnswers() {
  while (!_answers.empty()) {
    const auto [method, text] = std::move(_answers.front());
    // Taken off the queue before sending, so a receiver that calls back into the bridge can queue
    // more without disturbing the answer in hand.
    _answers.pop_front();
    SendMessage(method, text);
  }
}

int DesktopNativeBridge::NotificationsPermission() {
  // The first query stores the grant; later ones only read it, and a value other than 1 counts as
  // refused.
  if (!PlayerPrefs::HasKey(kNotificationsKey)) PlayerPrefs::SetInt(kNotificationsKey, 1);
  return PlayerPrefs::GetInt(kNotificationsKey, 1) == 1 ? 1 : 0;
}

void DesktopNativeBridge::Call(std::string_view method) {
  if (method == M::RequestPOSTPermission) {
    Queue(M::AndroidNativeCall_POSTPermissionsResult, std::to_string(NotificationsPermission()));
  } else if (method == M::StartPhoto) {
    if (_hooks.startPhoto) {
      _hooks.startPhoto([this](const std::filesystem::path& picked) { AnswerPhoto(picked); });
    } else {
      Log::Info(kTag, "no photo picker on this desktop yet; StartPhoto does nothing");
    }
  } else if (method == M::AppsPhoneSettings) {
    if (_hooks.openAppSettings) {
      _hooks.openAppSettings();
    } else {
      Log::Info(kTag, "no settings page on this desktop yet; AppsPhoneSettings does nothing");
    }
  } else {
    Log::Warning(kTag, "no native method ", method);
  }
}

bool DesktopNativeBridge::CallBool(std::string_view method) {
  if (method == M::NotificationsEnabled) return NotificationsPermission() == 1;
  Log::Warning(kTag, "no native method ", method, " answering yes or no");
  return false;
}

std::string DesktopNativeBridge::CallString(std::string_view method) {
  if (method != M::GetGAID) {
    Log::Warning(kTag, "no native method ", method, " answering a text");
    return {};
  }
  std::string id = PlayerPrefs::GetString(kAdvertisingIdKey);
  if (id.empty()) {
    id = RandomUuid();
    if (id.empty()) {
      Log::Error(kTag, "no random source for the advertising id");
      return {};
    }
    // Stored only once an id was made, so after a failure the next call tries again.
    PlayerPrefs::SetString(kAdvertisingIdKey, id);
  }
  return id;
}

std::string DesktopNativeBridge::LanguageTag() { return LanguageTagFromEnvironment(); }

void DesktopNativeBridge::CopyToClipboard(std::string_view text) {
  // SDL's clipboard belongs to its video subsystem, which a headless run does not start.
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
    Log::Info(kTag, "no clipboard without a window; nothing copied");
    return;
  }
  if (SDL_SetClipboardText(std::string(text).c_str()) != 0) Log::Warning(kTag, "clipboard: ", SDL_GetError());
}

void DesktopNativeBridge::AnswerPhoto(const std::filesystem::path& picked) {
  std::error_code error;
  // The error_code overload reports a missing file without throwing. Checking the size first keeps
  // an oversized file from being read into memory; exactly 2,097,152 bytes still passes.
  const std::uintmax_t size = std::filesystem::file_size(picked, error);
  if (error || size == 0 || size > kMaxPhotoBytes) {
    Log::Warning(kTag, "photo ", picked.filename().string(), " refused: ",
                 error ? error.message() : "it must hold 1 byte to 2 MiB");
    return;
  }
  std::ifstream in(picked, std::ios::binary);
  std::string bytes(std::istreambuf_iterator<char>(in), {});
  // The byte count differs if the file could not be opened, was read short or changed size since
  // the check.
  if (bytes.size() != size || !IsPicture(bytes)) {
    Log::Warning(kTag, "photo ", picked.filename().string(), " refused: not a PNG or JPEG file");
    return;
  }
  Queue(M::AndroidNativeCall_PhonePhoto, Base64::Encode(bytes));
}

}  // namespace Platform
