/*
 * Receives links through OnLink and either queues them or routes them at once, depending on
 * _hallEntered; HallEntered sets that flag and sends the queue through the same Route.
 */
#include "hall/hallscene/hall_link_router.h"

#include <utility>

#include "framework/native/deep_link.h"
#include "framework/native/deep_link_scheme_manager.h"
#include "hall/hallscene/hall_services.h"
#include "platform/core/log.h"

namespace Hall {

namespace {
constexpr const char* kTag = "[DeepLink]";
}

HallLinkRouter& HallLinkRouter::Instance() {
  static HallLinkRouter router;
  return router;
}

void HallLinkRouter::Attach() {
  if (auto* holder = ClientFramework::DeepLinkSchemeManager::Instance()) {
    // The handler keeps this pointer, which stays valid because Instance returns a function
    // static.
    holder->RegisterDeepLinkActivatedCall([this](const std::string& url) { OnLink(url); });
  }
}

void HallLinkRouter::OnLink(const std::string& url) {
  if (!_hallEntered) {
    Platform::Log::Info(kTag, "waiting for the hall: ", ClientFramework::LinkForLog(url));
    _waiting.push_back(url);
    return;
  }
  Route(url);
}

void HallLinkRouter::HallEntered() {
  _hallEntered = true;
  // The queue is emptied before routing, so a HallLeft and a new link during the loop can't alter
  // the vector being walked; with the flag already set, other new links go straight to Route.
  std::vector<std::string> waiting = std::exchange(_waiting, {});
  for (const std::string& url : waiting) Route(url);
}

void HallLinkRouter::Route(const std::string& url) {
  auto link = ClientFramework::ParseDeepLink(url);
  if (!link) {
    Platform::Log::Warning(kTag, link.error());
    return;
  }
  switch (link->target) {
    case ClientFramework::EDeepLinkTarget::Game:
      HallLinkTargets::Get().ShowGameDetails(link->id);
      break;
    case ClientFramework::EDeepLinkTarget::Club:
      HallLinkTargets::Get().ShowClub(link->id);
      break;
  }
}

}  // namespace Hall
