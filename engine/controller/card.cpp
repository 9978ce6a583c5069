/*
 * Splits a card number into suit, rank and colour, and builds the name of the card's picture from
 * them. SetNumbering has to come before GetTexture for the right face to be named, while a
 * CardStatus of 0 names the back whatever the number.
 */
#include "engine/controller/card.h"

#include "engine/controller/deck.h"
#include "engine/controller/table_card_faces.h"
#include "engine/model/public.h"

namespace Tessary::Controller {

using Model::Config::Public;

Deck* Card::GetDeck() const { return _deck.Get(); }

void Card::SetDeck(Deck* deck) { _deck = deck; }

void Card::CalculateCardSiblingIndex() { IndexZ = sceneObject().GetSiblingIndex(); }

std::string_view Card::GetTypeName() const {
  switch (CardType) {
    case 0: return Public::SpadeTextureName;
    case 1: return Public::HeartTextureName;
    case 2: return Public::ClubTextureName;
    case 3: return Public::DiamondTextureName;
    // GetTexture then yields the bare number with no suit in front.
    default: return "";
  }
}

std::string Card::GetTexture() const {
  if (CardStatus == 0) return "card_back";
  std::string name(GetTypeName());
  name += std::to_string(Number);
  return name;
}

void Card::SetBackgroundImg(std::string_view name) { _shownSprite = CardShirt::Get().FindCardSpriteByName(name); }

void Card::RestoreBackView() {
  CardStatus = 0;
  UpdateCardImg();
}

void Card::SetPosition(Platform::Vector3 world) { transform().SetPosition(world); }

void Card::SetBackgroundColor(Platform::Color color) { _tint = color; }

// Numbers run suit by suit from 0, ranks from 1. With 13 cards to a suit, 27 gives type 2, Number
// 2 and colour 0.
void Card::SetNumbering(int cardNum) {
  CardNumber = cardNum;
  CardType = cardNum / Public::CARD_NUMS_OF_SUIT;
  Number = cardNum % Public::CARD_NUMS_OF_SUIT + 1;
  CardColor = (CardType == 1 || CardType == 3) ? 1 : 0;
}

}  // namespace Tessary::Controller
