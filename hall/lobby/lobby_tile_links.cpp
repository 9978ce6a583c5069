/*
 * Gives lobby tiles their default behaviour: a rewarded video reports success within the same
 * call, tips go on to the request manager, and the advert-wait calls keep no state at all.
 */
#include "hall/lobby/lobby_tile_links.h"

#include "platform/core/log.h"
#include "protocol/requests/fennic_message_mgr.h"

namespace Hall {
namespace {

class DefaultLinks final : public ILobbyTileLinks {
 public:
  void ShowRewardedVideo(const std::string& placement, std::function<void(bool)> done) override {
    Platform::Log::Info("HallLobbyGameItem", "no advert player: ", placement, " counts as watched");
    // The callback may be empty; calling an empty std::function would throw.
    if (done) done(true);
  }
  void ShowTipMsg(const std::string& text) override { Protocol::FennicMessageMgr::Instance().ShowTipMsg(text); }
  std::optional<double> AdvertWaitEnd(std::int32_t) override { return std::nullopt; }
  void ClearAdvertWait(std::int32_t) override {}
};

}  // namespace

ILobbyTileLinks& ILobbyTileLinks::Fallback() {
  static DefaultLinks links;
  return links;
}

}  // namespace Hall
