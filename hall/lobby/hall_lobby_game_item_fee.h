#pragma once
// The fee part of a lobby tile ("Fee"): the fee text or the advert icon, and
// the play button in use, green for a credit fee and yellow for an advert or
// diamonds-only fee.

#include <vector>

#include "hall/lobby/hall_lobby_game_item_texts.h"
#include "platform/core/object.h"
#include "platform/core/scene_object.h"

namespace Hall {

class HallLobbyGameItemFee {
 public:
  void Init(Platform::SceneObject& fee);
  void SetData(const std::vector<GameMessage::MSGUnit>& entryFee);
  void ShowRedLine();
  void PlayBtnVisible(bool visible);
  void Visible(bool visible);

  const LobbyTileFee& Read() const { return _fee; }
  bool FeeAd() const { return _fee.FeeAd; }
  int FeeCredits() const { return _fee.FeeCredits; }
  int FeeDiamond() const { return _fee.FeeDiamond; }
  // The play button in use, or null before SetData.
  Platform::SceneObject* yellowOrGreenBtn() const { return _playButton.Get(); }
  Platform::SceneObject* entryBtnGo() const { return _entryBtn.Get(); }

 private:
  Platform::Ref<Platform::SceneObject> _root;
  Platform::Ref<Platform::SceneObject> _playButton;
  Platform::Ref<Platform::SceneObject> _entryBtn;
  LobbyTileFee _fee;
};

}  // namespace Hall
