/*
 * Shows the one variant of a tile background that fits a game entry, hides the others and writes
 * the entry's texts into it. Fill in the base class drives this: it asks the subclass for the
 * variant's name, walks the subclass's list of variants and ends with the OnFill hook. The classic
 * family chooses by style id, the fresh family by play kind. Attach has to come before Fill, which
 * does nothing without an object.
 */
#include "hall/lobby/hall_lobby_game_item_bg.h"

#include "framework/ui/ui_manager.h"
#include "hall/lobby/ui_solitaire_game_item_desc_popup.h"
#include "hall/zone/game_zone.h"
#include "platform/core/json/json_record.h"
#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Hall {
namespace {

using GameMessage::ESolitaireGameItemType;

// A variant that lacks this child, or a child without a text component, is skipped silently, so a
// layout may leave a label out.
void Write(Platform::SceneObject& variant, std::string_view child, std::string text) {
  if (Platform::SceneObject* found = variant.Find(child)) {
    if (auto* label = found->GetComponent<Platform::Text>()) label->SetText(std::move(text));
  }
}

}  // namespace

void HallLobbyGameItemBgItem::Fill(const GameMessage::MSGGameData& entry) {
  Platform::SceneObject* object = _object.Get();
  if (object == nullptr) return;
  _shown = VariantFor(entry);
  for (const std::string& name : Variants()) {
    Platform::SceneObject* variant = object->Find(name);
    if (variant == nullptr) continue;
    // Each variant is visited, not just the chosen one, because an earlier Fill may have left
    // another one active.
    variant->SetActive(name == _shown);
    if (name != _shown) continue;
    Write(*variant, "Title", std::string(GameMessage::TextOf(entry.title)));
    Write(*variant, "PlayersCount", std::to_string(entry.playerCount) + " players");
  }
  OnFill(entry);
}

const std::vector<std::string>& HallLobbyGameItemBgOstrel::Variants() const {
  static const std::vector<std::string> variants{"OrangeBg", "GreenBg", "BlueBg", "PurpleBg"};
  return variants;
}

std::string HallLobbyGameItemBgOstrel::VariantFor(const GameMessage::MSGGameData& entry) const {
  static constexpr const char* styles[] = {"orange", "green", "blue", "purple"};
  const std::string_view style = GameMessage::TextOf(entry.styleId);
  for (std::size_t i = 0; i < std::size(styles); ++i) {
    // The index found in styles is used in Variants(), so both must keep the same order: "green"
    // is at 1 and gives "GreenBg".
    if (style == styles[i]) return Variants()[i];
  }
  Platform::Log::Error("HallLobbyGameItemBgOstrel", "style id error : ", Platform::Json::Write(entry));
  return Variants()[static_cast<std::size_t>(ESlotsLobbyGameItemStyleType::purple)];
}

const std::vector<std::string>& HallLobbyGameItemBgOstrelFresh::Variants() const {
  static const std::vector<std::string> variants{"OneCardDraw", "OneHundredPlayer", "Tripeaks"};
  return variants;
}

std::string HallLobbyGameItemBgOstrelFresh::VariantFor(const GameMessage::MSGGameData& entry) const {
  switch (entry.playKind) {
    case ESolitaireGameItemType::OneCardDraw: return "OneCardDraw";
    case ESolitaireGameItemType::ThreeCardDraw100Player: return "OneHundredPlayer";
    case ESolitaireGameItemType::Tripeaks: return "Tripeaks";
    // The fallback is a name that Variants() also holds, so Fill can still match it and show a
    // tile.
    default:
      if (GameZone::DEBUG) Platform::Log::Info("HallLobbyGameItemBgOstrelFresh", "Server game item type config wrong!");
      return "OneCardDraw";
  }
}

void HallLobbyGameItemBgOstrelFresh::OnAttach() {
  Platform::SceneObject* object = Object();
  Platform::SceneObject* detail = object != nullptr ? object->Find("DetailBtn") : nullptr;
  auto* button = detail != nullptr ? detail->GetComponent<Platform::Button>() : nullptr;
  if (button == nullptr) return;
  // The listener captures this, so the background must live as long as the button can be clicked.
  // It reads _playKind at the click, not at attach, so after another Fill it opens the description
  // of the current entry's kind.
  button->onClick().AddListener([this] {
    UISolitaireGameItemDescPopup::CurrentGameItemDescPopupType = _playKind;
    using ClientFramework::UIManager;
    if (UIManager::HasInstance()) {
      (void)UIManager::Instance()->ShowUI<UISolitaireGameItemDescPopup>(
          ClientFramework::UIType::UISolitaireGameItemDescPopup);
    }
  });
}

}  // namespace Hall
