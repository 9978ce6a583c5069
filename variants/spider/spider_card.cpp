/*
 * Turns a card number into the face a Spider card shows and passes taps on to the hint search. The
 * face depends on the suit setting held by the table's card logic, so a card has to be numbered
 * again before a changed setting shows on it.
 */
#include "variants/spider/spider_card.h"

#include "engine/controller/cards/card_logic.h"
#include "engine/controller/cards/table_hints.h"
#include "engine/model/public.h"
#include "variants/spider/spider_card_logic.h"

namespace Tessary::Controller {

using Model::Config::Public;
using Model::Enum::SpiderSuitsType;

CardFace SpiderCardFace(int cardNumber, SpiderSuitsType suits) {
  CardFace face;
  face.Number = cardNumber % Public::CARD_NUMS_OF_SUIT + 1;
  // Card 43 is in run 3 with rank 43 % 13 + 1 = 5: suit 0 with one suit, 3 % 2 = 1 with two and 3
  // % 4 = 3 with four.
  const int pack = cardNumber / Public::CARD_NUMS_OF_SUIT;
  switch (suits) {
    case SpiderSuitsType::OneSuit: face.CardType = 0; break;
    case SpiderSuitsType::TwoSuits: face.CardType = pack % 2; break;
    case SpiderSuitsType::FourSuits: face.CardType = pack % 4; break;
  }
  face.CardColor = face.CardType == 1 || face.CardType == 3 ? 1 : 0;
  return face;
}

void SpiderCard::InitWithNumber(int cardNum) {
  const auto* logic = dynamic_cast<const SpiderCardLogic*>(CardLogicComponent.Get());
  // Without a Spider card logic to ask, the card falls back to four suits.
  const CardFace face =
      SpiderCardFace(cardNum, logic != nullptr ? logic->CurrentSpiderSuitsType : SpiderSuitsType::FourSuits);
  CardNumber = cardNum;
  CardType = face.CardType;
  Number = face.Number;
  CardColor = face.CardColor;
  CardStatus = 0;
  UpdateCardImg();
}

void SpiderCard::OnTapToPlace() {
  if (CardLogic* logic = CardLogicComponent.Get()) logic->HintManagerComponent.Use().HintAndSetByClick(*this);
}

}  // namespace Tessary::Controller
