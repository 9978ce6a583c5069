#pragma once
// What the lobby's tiles ask of features that plug in later: a rewarded
// video before an advert-paid game, the tip for a short balance, and each
// entry's own end of the advert wait (the game-count limit service). The
// default video succeeds at once, the tip goes to the request manager's tip
// box, and no entry has a stored wait.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "hall/userdata/service_slot.h"

namespace Hall {

class ILobbyTileLinks {
 public:
  virtual ~ILobbyTileLinks() = default;
  virtual void ShowRewardedVideo(const std::string& placement, std::function<void(bool watched)> done) = 0;
  virtual void ShowTipMsg(const std::string& text) = 0;
  // The end of the entry's advert wait (ms since 1970), when one is stored.
  virtual std::optional<double> AdvertWaitEnd(std::int32_t entryId) = 0;
  virtual void ClearAdvertWait(std::int32_t entryId) = 0;

  static ILobbyTileLinks& Fallback();
};

using LobbyTileLinks = ServiceSlot<ILobbyTileLinks>;

}  // namespace Hall
