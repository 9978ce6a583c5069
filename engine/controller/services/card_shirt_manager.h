#pragma once
// The table's card faces, card backs and table art, chosen by the theme
// names the player picked in the hall. Four face sets ("front0" ..
// "front3"), seven backs ("back0" .. "back6") and six tables ("table0" ..
// "table5", each with its top-bar background); a name outside those falls
// back to the first of its kind. When the service starts it moves the card
// area up where the match asks for it and applies the chosen back and
// table. Without sprites (headless) every lookup yields none and cards show
// plain images.
//
// The service registers itself as the table's single instance (CardShirt)
// when it wakes.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/controller/cards/table_card_faces.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite_set.h"

namespace Platform {
class UiAssets;
}  // namespace Platform

namespace Tessary::Controller {

class CardLogic;

class CardShirtManager final : public Platform::Behaviour, public ICardShirtManager {
 public:
  static constexpr std::size_t kFaceSets = 4;
  static constexpr std::size_t kCardBacks = 7;
  static constexpr std::size_t kTables = 6;
  // The value of Center's bottom edge offset when the cards sit on top.
  static constexpr float kCardsOnTopBottomOffset = 25.0f;

  // The single instance; null while there is none.
  static CardShirtManager* Instance();

  // The table background.
  Platform::Ref<Platform::Image> GameBG;
  Platform::Ref<CardLogic> CLComponent;
  // Face set i ("front<i>"; Cards1FullSpriteList is set 0): one sprite per
  // image name ("card_back", "heart12", ...), the current back at index 0.
  std::array<std::vector<Platform::SpritePtr>, kFaceSets> CardsFullSpriteList;
  // CardBack0 ... CardBack6.
  std::array<Platform::SpritePtr, kCardBacks> CardBack;
  // TableBackground0 ... TableBackground5 and the top-bar backgrounds to match.
  std::array<Platform::SpritePtr, kTables> TableBackground;
  std::array<Platform::SpritePtr, kTables> TableBackgroundTop;
  // The clock's and the score's boxes in the top bar.
  Platform::Ref<Platform::Image> TopTimeBG;
  Platform::Ref<Platform::Image> TopScoreBG;
  // The area that holds the card layout.
  Platform::Ref<Platform::SceneObject> Center;

  // The art from the content: sprite sets "front0".."front3" (their
  // "card_back" first), "backs" with "back0".."back6", and "table0"..
  // "table5" each with "table<i>" and "table<i>_top". Missing ones stay empty.
  void LoadSprites(const Platform::UiAssets& assets);

  // The first sprite of that name in the selected face set; none when absent.
  Platform::SpritePtr FindCardSpriteByName(std::string_view spriteName) const override;
  std::string CurrentSelectedFrontName() const override;
  Platform::SpritePtr GetCardBackSprite(std::string_view themeName) const;
  Platform::SpritePtr GetTableSprite(std::string_view themeName) const;
  Platform::SpritePtr GetTableTopBGSprite(std::string_view themeName) const;
  Platform::SpritePtr GetCurrentCardBackImage() const { return _currentCardBackSprite; }
  // During the tutorial, or outside TriPeaks when the match puts the cards
  // on top, the card area's bottom edge moves to 25 and its top edge to 0.
  void AdjustCardsPositionBaseOnServerConfig();
  // The chosen back becomes every face set's "card_back"; the chosen table
  // shows in the background and the top bar. Cards already shown pick the
  // back up at once.
  void ApplyCardBackTableThemeBySave();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Platform::SpritePtr _currentCardBackSprite;
};

}  // namespace Tessary::Controller
