/*
 * Passes links from later starts to the running client's link check: one function opens the inbox,
 * the other hooks its reading into the engine's frames, and a failed open travels between them as
 * a null pointer.
 */
#include "link_hand_off.h"

#include <string>

#include "framework/native/deep_link_scheme_manager.h"
#include "platform/core/log.h"

namespace FennicApp {

namespace {
constexpr const char* kTag = "[DeepLink]";
}

std::unique_ptr<Platform::LinkInbox> OpenHandedLinks(const std::filesystem::path& dataFolder) {
  auto opened = Platform::LinkInbox::Open(dataFolder);
  if (!opened) {
    Platform::Log::Warning(kTag, "links from other starts are off: ", opened.error());
    return nullptr;
  }
  return std::make_unique<Platform::LinkInbox>(std::move(opened).value());
}

void PollHandedLinks(Platform::Engine& engine, Platform::LinkInbox* inbox) {
  if (inbox == nullptr) return;
  // The hook keeps a bare pointer and owns nothing. main declares the inbox before the engine, so
  // it is destroyed after it.
  engine.AddFrameHook(Platform::FramePhase::BeforeUpdate, -1, [inbox] {
    inbox->Receive(
        [](std::string_view message) {
          // The check refuses anything but one accepted link, with one line.
          ClientFramework::DeepLinkSchemeManager::OpenOutsideLink(std::string(message));
        },
        [](const std::string& why) { Platform::Log::Warning(kTag, why); });
  });
}

}  // namespace FennicApp
