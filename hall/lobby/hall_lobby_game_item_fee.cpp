/*
 * Switches the parts of a tile's fee area on and off to match an entry's fee, with the amounts and
 * the button colour worked out by HallLobbyGameItemTexts::Fee. Init has to come first, as the
 * other methods find nothing to change without the root. SetData remembers the play button it
 * turned on, and PlayBtnVisible acts on that one.
 */
#include "hall/lobby/hall_lobby_game_item_fee.h"

#include "platform/ui/text.h"

namespace Hall {
namespace {

void Show(Platform::SceneObject* root, std::string_view path, bool visible) {
  if (root == nullptr) return;
  if (Platform::SceneObject* child = root->Find(path)) child->SetActive(visible);
}

}  // namespace

void HallLobbyGameItemFee::Init(Platform::SceneObject& fee) {
  _root = fee;
  if (Platform::SceneObject* entry = fee.Find("EntryBtn")) _entryBtn = *entry;
}

void HallLobbyGameItemFee::SetData(const std::vector<GameMessage::MSGUnit>& entryFee) {
  Platform::SceneObject* root = _root.Get();
  // These may still be on from an earlier entry, so they go off before the new fee decides.
  Show(root, "RedLine", false);
  Show(root, "GreenBtn", false);
  Show(root, "YellowBtn", false);
  _fee = HallLobbyGameItemTexts::Fee(entryFee);
  Show(root, "AdIcon", _fee.FeeAd);
  Show(root, "FeeShow", !_fee.FeeAd);
  if (root == nullptr) return;
  if (Platform::SceneObject* text = root->Find("FeeShow")) {
    if (auto* label = text->GetComponent<Platform::Text>()) label->SetText(_fee.text);
  }
  if (Platform::SceneObject* play = root->Find(_fee.greenButton ? "GreenBtn" : "YellowBtn")) {
    _playButton = *play;
    play->SetActive(true);
  }
}

void HallLobbyGameItemFee::ShowRedLine() { Show(_root.Get(), "RedLine", true); }

void HallLobbyGameItemFee::PlayBtnVisible(bool visible) {
  if (Platform::SceneObject* play = _playButton.Get()) play->SetActive(visible);
}

void HallLobbyGameItemFee::Visible(bool visible) {
  if (Platform::SceneObject* root = _root.Get()) root->SetActive(visible);
}

}  // namespace Hall
