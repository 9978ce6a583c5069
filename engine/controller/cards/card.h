#pragma once
// A card: one scene object of the table, reused for every deal. It knows its
// suit, rank, colour and face, whether the player may pick it up and which
// pile holds it, and it turns the player's drag, drop and tap into calls on
// the table's rules object. Variants derive their card and fill in
// InitWithNumber and OnTapToPlace.
//
// Card numbering, shared by every variant: card n has suit n / 13 (0 spade,
// 1 heart, 2 club, 3 diamond) and rank n mod 13 + 1 (1 ace ... 13 king);
// hearts and diamonds are red.

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/controller/cards/deck.h"
#include "platform/core/component.h"
#include "platform/core/event_system.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/ui/image.h"

namespace Platform {
class LayoutFields;
}

namespace Tessary::Controller {

class CardLogic;
class ICardShirtManager;

class Card : public Platform::Behaviour,
             public Platform::IBeginDragHandler,
             public Platform::IDragHandler,
             public Platform::IEndDragHandler,
             public Platform::IPointerClickHandler {
 public:
  // Suit index 0-3.
  std::int32_t CardType = 0;
  std::int32_t CardNumber = 0;
  // Rank 1-13.
  std::int32_t Number = 0;
  // 0 face down, 1 face up.
  std::int32_t CardStatus = 0;
  // 0 black, 1 red.
  std::int32_t CardColor = 0;
  // The player may pick this card (and everything above it in its pile) up.
  bool IsDraggable = false;
  // Drawing-order index among the siblings, remembered when a drag begins.
  std::int32_t IndexZ = 0;
  Platform::Ref<CardLogic> CardLogicComponent;
  // Shows the face or the back.
  Platform::Ref<Platform::Image> BackgroundImage;
  // The inner child rectangle; layout code sets its size.
  Platform::Ref<Platform::SceneObject> CardChildRect;
  // Set once this card object earned the score for reaching a tableau
  // column; never cleared while the table exists, so that score is paid
  // once per card object.
  bool HadAddedScoreForBottomDeck = false;
  // Set by the tutorial once the card was moved in it; such a card can no
  // longer be dragged while the tutorial runs.
  bool HadUsedOneMoveForNoviceGuide = false;

  // The pile that holds the card, or null. Inline: piles set it for every
  // card they take.
  Deck* GetDeck() const { return _deck.Get(); }
  void SetDeck(Deck* deck) { _deck = deck; }
  // From drag start until the drop has been fully processed.
  bool IsDragging() const { return _isDragging; }

  // Picks the card (and the run above it) up and raises it to the front.
  void OnBeginDrag(Platform::PointerEventData& event) override;
  // Moves the picked-up run with the pointer; the first drag event of a
  // gesture only records where the pointer is.
  void OnDrag(Platform::PointerEventData& event) override;
  // Puts the card back in the drawing order and hands the drop to the rules
  // object; the card stays dragging until the drop has been processed.
  void OnEndDrag(Platform::PointerEventData& event) override;
  // A tap, by the kind of the card's pile: place it, or draw from the stock.
  void OnPointerClick(Platform::PointerEventData& event) override;
  // Stores the current drawing-order index in IndexZ.
  virtual void CalculateCardSiblingIndex();
  // Sets the numbering fields and the initial face by the variant's rules
  // and refreshes the image.
  virtual void InitWithNumber(int cardNum) = 0;
  // What a tap on a card in a playing pile does.
  virtual void OnTapToPlace() = 0;
  // A tap on a card that lies in the stock.
  virtual void OnTapToPack(Platform::PointerEventData& event);

  // The suit word ("spade", "heart", "club", "diamond"); "" outside 0-3.
  std::string_view GetTypeName() const;
  // "card_back" face down, else the suit word followed by the rank ("heart12").
  std::string GetTexture() const;
  // Shows the sprite of that image name in the selected card-face set.
  void SetBackgroundImg(std::string_view name);
  // SetBackgroundImg(GetTexture()), without building a string: piles refresh
  // every card's image each time they are laid out.
  void UpdateCardImg();
  // The same with the selected face set `faces` (CardShirt::Get()), for a
  // pile that refreshes all its cards and looks the face set up once.
  void UpdateCardImg(const ICardShirtManager& faces);
  void RestoreBackView();
  void SetPosition(Platform::Vector3 world);
  void SetBackgroundColor(Platform::Color color);

  // The image name the card shows now (what SetBackgroundImg was last given).
  const std::string& ShownImageName() const { return _shownImageName; }

  void Start() override { CalculateCardSiblingIndex(); }

 protected:
  // The card's layout fields, for variants' ReadLayoutFields: "background"
  // (an object with the Image that shows the face; default the card's own
  // Image) and "childRect" (the inner rectangle).
  void ReadCardFields(const Platform::LayoutFields& fields);
  // The numbering rule: CardNumber, CardType, Number and CardColor of card n.
  void SetNumbering(int cardNum);
  // The tap-to-place of the variants that shake: a draggable card that has
  // no move shakes (eight short turns about the screen axis, 0.05 s each,
  // settling at 0), and every tap asks the hint search to place the card
  // (which plays the error sound when it cannot).
  void ShakeOrPlace();

 private:
  // Room for the longest texture name: the longest suit word and any int.
  using TextureBuffer = std::array<char, 24>;
  // GetTexture's name, written into `buffer`.
  std::string_view WriteTexture(TextureBuffer& buffer) const;
  // What GetTexture's name is made of.
  // Three ints without padding, compared as one block: piles compare it for
  // every card they lay out.
  struct TextureKey {
    // 1 face down, 0 face up, -1 for no key (a name given to SetBackgroundImg).
    std::int32_t faceDown = -1;
    std::int32_t type = 0;
    std::int32_t number = 0;
    bool operator==(const TextureKey& other) const { return std::memcmp(this, &other, sizeof(TextureKey)) == 0; }
  };
  TextureKey CurrentTextureKey() const { return {CardStatus == 0 ? 1 : 0, CardType, Number}; }
  // Makes _shownImageName the name of `key`; kept apart from UpdateCardImg,
  // which piles call for every card and which mostly finds the name unchanged.
  void RenameShownTexture(TextureKey key);
  // Gives the image the sprite `faces` has for the shown name.
  void ShowSprite(const ICardShirtManager& faces);
  Platform::Routine Drop();
  bool AutoCompleteRunning() const;

  Platform::Vector3 _lastMousePosition;
  Platform::Vector3 _newPosition;
  bool _isDragging = false;
  Platform::Ref<Deck> _deck;
  std::string _shownImageName;
  // The key _shownImageName was made from by UpdateCardImg; no key when
  // SetBackgroundImg was given a name of its own since.
  TextureKey _shownTextureKey;
};

}  // namespace Tessary::Controller
