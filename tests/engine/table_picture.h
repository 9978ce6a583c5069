#pragma once
// A table as text, for comparing tables in tests: each pile by DeckNum with
// its cards bottom first, each card as its number, "u" face up or "d" face
// down, "*" when draggable, and its local position. A card object whose
// suit, rank or colour does not match its number is marked "!". Card
// objects are interchangeable, so the picture names card numbers, never
// objects.

#include <cmath>
#include <string>

#include "engine/controller/cards/card.h"
#include "engine/controller/cards/card_logic.h"
#include "engine/controller/cards/deck.h"
#include "engine/controller/undo/saved_game_check.h"

namespace Tessary::Controller::Testing {

inline std::string CardPicture(const Card& card) {
  const CardFace face = StandardCardFace(card.CardNumber);
  std::string text = std::to_string(card.CardNumber) + (card.CardStatus == 1 ? "u" : "d");
  if (card.IsDraggable) text += "*";
  if (face.CardType != card.CardType || face.Number != card.Number || face.CardColor != card.CardColor) text += "!";
  const Platform::Vector3 at = card.transform().localPosition();
  text += "@" + std::to_string(std::lround(at.x)) + "," + std::to_string(std::lround(at.y));
  return text;
}

inline std::string TablePicture(const CardLogic& logic) {
  std::string text;
  for (const Platform::Ref<Deck>& each : logic.AllDeckArray) {
    const Deck& pile = *each;
    text += std::to_string(pile.DeckNum) + ":";
    for (const Platform::Ref<Card>& card : pile.CardsArray) text += " " + CardPicture(*card);
    text += " |";
  }
  return text;
}

// Every card number 0 .. count - 1 lies on exactly one pile, and each card
// object knows the pile that holds it.
inline bool EveryCardOnceInPlace(const CardLogic& logic, int count) {
  std::vector<int> seen(static_cast<std::size_t>(count), 0);
  for (const Platform::Ref<Deck>& each : logic.AllDeckArray) {
    for (const Platform::Ref<Card>& card : each->CardsArray) {
      if (card->GetDeck() != each.Get()) return false;
      if (card->CardNumber < 0 || card->CardNumber >= count) return false;
      ++seen[static_cast<std::size_t>(card->CardNumber)];
    }
  }
  for (int times : seen)
    if (times != 1) return false;
  return true;
}

}  // namespace Tessary::Controller::Testing
