/*
 * Lays out a Spider pile, decides which of its cards may move and which drops it takes, and finds
 * a completed suit. CardsArray runs from the bottom card at index 0 to the top card at the back. A
 * layout pass settles which cards are face up, then marks a column's movable run and spaces its
 * cards, and ends by choosing which are active. The tint and the search for a completed suit both
 * read the IsDraggable flags, so they need them current.
 */
#include "variants/spider/spider_deck.h"

#include "engine/controller/cards/card.h"
#include "engine/controller/cards/card_logic.h"
#include "engine/controller/cards/table_card_faces.h"
#include "engine/controller/cards/world_placer.h"
#include "engine/model/public.h"

namespace Tessary::Controller {

using Model::Config::Public;
using Model::Enum::DeckType;
using Model::Enum::HandOrientation;
using Platform::Ref;
using Platform::Vector3;

namespace {

constexpr int kDealGroup = 10;
constexpr int kShownOnFoundation = 4;

// How far each deal group of the stock lies from the one below it: down
// the screen in landscape, to the left in portrait by the hand's gap.
Vector3 StockGroupShift(const CardLogic& logic) {
  const bool landscape = logic.OrientationComponent->CurrentScreen() == OrientationScreen::Landscape;
  if (landscape) return {0.0f, -logic.GetSpaceFromDictionary(DeckSpacesTypes::DECK_PACK_VERTICAL), 0.0f};
  const bool left = logic.OrientationComponent->GetHandOrientation() == HandOrientation::LEFT;
  return {-logic.GetSpaceFromDictionary(left ? DeckSpacesTypes::DECK_PACK_HORIZONTAL_LEFT
                                             : DeckSpacesTypes::DECK_PACK_HORIZONTAL_RIGHT),
          0.0f, 0.0f};
}

}  // namespace

void SpiderDeck::UpdateCardsPosition(bool firstTime) {
  const int count = CardsCount();
  if (count == 0) return;
  const CardLogic* logic = CardLogicComponent.Get();
  const Vector3 origin = transform().position();
  const Vector3 groupShift = Type == DeckType::DECK_TYPE_PACK && logic != nullptr ? StockGroupShift(*logic) : Vector3{};
  const ICardShirtManager& faces = CardShirt::Get();
  WorldPlacer placer;
  for (int k = 0; k < count; ++k) {
    Card& card = *CardsArray[static_cast<std::size_t>(k)];
    card.sceneObject().SetAsLastSibling();
    if (Type == DeckType::DECK_TYPE_PACK) {
      // Integer division gives the group: cards 0 to 9 lie at the origin, 10 to 19 one shift away,
      // and the last ten of a 50-card stock four shifts away.
      placer.Place(card.sceneObject(), origin + groupShift * static_cast<float>(k / kDealGroup));
      card.CardStatus = 0;
    } else {
      if (Type == DeckType::DECK_TYPE_ACE) placer.Place(card.sceneObject(), origin);
      // The top card turns face up on every layout, which opens a card once those above it have
      // left. The rest are turned down only on the first layout; doing so later would close cards
      // already opened.
      if (k == count - 1)
        card.CardStatus = 1;
      else if (firstTime)
        card.CardStatus = 0;
    }
    card.UpdateCardImg(faces);
  }
  if (Type == DeckType::DECK_TYPE_BOTTOM) {
    // Needs the CardStatus values set above, since a face-down card ends the run.
    UpdateDraggableStatus();
    const float opened =
        logic != nullptr ? logic->GetSpaceFromDictionary(DeckSpacesTypes::DECK_SPACE_VERTICAL_BOTTOM_OPENED) : 0.0f;
    const float closed =
        logic != nullptr ? logic->GetSpaceFromDictionary(DeckSpacesTypes::DECK_SPACE_VERTICAL_BOTTOM_CLOSED) : 0.0f;
    Vector3 position = origin;
    for (const Ref<Card>& each : CardsArray) {
      placer.Place(each->sceneObject(), position);
      // The gap after a card depends on that card's own state: with two closed cards under two
      // open ones, the top card lies two closed gaps and one open gap below the origin.
      position.y -= each->CardStatus == 1 ? opened : closed;
    }
  }
  UpdateCardsActiveStatus();
}

void SpiderDeck::UpdateCardsActiveStatus() {
  const int count = CardsCount();
  switch (Type) {
    case DeckType::DECK_TYPE_ACE:
    case DeckType::DECK_TYPE_WASTE:
      for (int k = 0; k < count; ++k)
        CardsArray[static_cast<std::size_t>(k)]->sceneObject().SetActive(k >= count - kShownOnFoundation);
      return;
    case DeckType::DECK_TYPE_PACK: {
      // The bottom card and the top card of each deal group: one card per
      // group the player still has to deal, where that group lies.
      int shown = 0;
      for (int k = 0; k < count; ++k) {
        // With 50 cards this picks indexes 0, 9, 19, 29, 39 and 49: index 0 passes at once, and
        // each pick raises the count that the next full group must reach.
        const bool show = (k + 1) / kDealGroup >= shown;
        if (show) ++shown;
        CardsArray[static_cast<std::size_t>(k)]->sceneObject().SetActive(show);
      }
      return;
    }
    default:
      for (const Ref<Card>& card : CardsArray) card->sceneObject().SetActive(true);
      return;
  }
}

bool SpiderDeck::AcceptCard(Card& card) { return Accepts(Type, GetTopCard(), card); }

bool SpiderDeck::Accepts(DeckType type, const Card* top, const Card& card) {
  if (type != DeckType::DECK_TYPE_BOTTOM) return false;
  return top == nullptr || top->Number == card.Number + 1;
}

void SpiderDeck::UpdateDraggableStatus() {
  switch (Type) {
    case DeckType::DECK_TYPE_BOTTOM: {
      if (!HasCards()) return;
      const Card& top = *CardsArray.back();
      bool runContinues = true;
      // Once false, runContinues stays false, so a break shuts out everything beneath it. With the
      // 9 of spades under the 8, 7 and 6 of hearts, the three hearts can move and the 9 cannot, as
      // its suit differs from the top card's.
      for (int i = CardsCount() - 1; i >= 0; --i) {
        Card& card = *CardsArray[static_cast<std::size_t>(i)];
        if (i < CardsCount() - 1) {
          const Card& above = *CardsArray[static_cast<std::size_t>(i + 1)];
          runContinues = runContinues && card.CardStatus == 1 && card.Number == above.Number + 1 &&
                         card.CardType == top.CardType;
        }
        card.IsDraggable = runContinues;
      }
      break;
    }
    case DeckType::DECK_TYPE_PACK:
      for (const Ref<Card>& card : CardsArray) card->IsDraggable = false;
      break;
    default:
      return;
  }
  UpdateBackgroundColor();
}

void SpiderDeck::UpdateBackgroundColor() {
  const CardLogic* logic = CardLogicComponent.Get();
  if (logic == nullptr) return;
  const bool tintRest = Type == DeckType::DECK_TYPE_BOTTOM && logic->HighlightDraggable;
  for (const Ref<Card>& card : CardsArray) {
    const bool outsideRun = tintRest && card->CardStatus == 1 && !card->IsDraggable;
    card->SetBackgroundColor(outsideRun ? logic->NondraggableColor : logic->DraggableColor);
  }
}

std::vector<Card*> SpiderDeck::GetCompletedDeck() const {
  if (Type != DeckType::DECK_TYPE_BOTTOM || !HasCards()) return {};
  std::vector<Card*> run{CardsArray.back().Get()};
  for (int i = CardsCount() - 2; i >= 0 && static_cast<int>(run.size()) < Public::CARD_NUMS_OF_SUIT; --i) {
    Card* card = CardsArray[static_cast<std::size_t>(i)].Get();
    // IsDraggable already covers suit and face, so only the rank is compared.
    if (!card->IsDraggable || card->Number != run.back()->Number + 1) break;
    run.push_back(card);
  }
  // Thirteen ranks rising by one fit only from ace to king, so neither end needs its own test.
  if (static_cast<int>(run.size()) != Public::CARD_NUMS_OF_SUIT) return {};
  return run;
}

}  // namespace Tessary::Controller
