/*
 * Applies one orientation record to a whole table and tells listeners afterwards. Requests from
 * Start, ChangeOrientationRoutine and SwitchOrientationType pass through InternalOrientationApply,
 * which drops those that change nothing, while SetOrientation goes straight to
 * SetSpecificOrientation. That method does the work in a fixed order: glides finish, a record is
 * picked, pile areas move, cards are sized, piles re-lay, hints refresh and listeners run. Parts,
 * records and settings come from the layout fields or the setters, and must be in place before the
 * first apply.
 */
#include "engine/controller/orientation/orientation_manager.h"

#include <algorithm>

#include "engine/controller/cards/card.h"
#include "engine/controller/cards/card_logic.h"
#include "engine/controller/cards/deck.h"
#include "engine/controller/cards/table_hall.h"
#include "engine/controller/cards/table_layout_fields.h"
#include "engine/controller/orientation/orientation_layout_fields.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"

namespace Tessary::Controller {

using Model::Enum::HandOrientation;

// Empty until an apply has found a matching record, and empty again after one that found none.
std::optional<OrientationScreen> OrientationManager::CurrentScreen() const {
  const Orientation* current = _orientationContainer.CurrentOrientation();
  if (current == nullptr) return std::nullopt;
  return current->ScrOrientation;
}

// Reads the live screen size and ignores what was last applied. A square screen counts as
// landscape: 800 by 800 gives LandscapeLeft.
DeviceScreenOrientation OrientationManager::ScreenOrientation() const {
  const Platform::Vector2 screen = sceneObject().scene().screenSize();
  return screen.x < screen.y ? DeviceScreenOrientation::Portrait : DeviceScreenOrientation::LandscapeLeft;
}

void OrientationManager::SetParts(DeckSizeManager* deckSize, CardLogic* cardLogic, ServiceLink<IHintManager> hints) {
  _deckSizeManager = deckSize;
  _cardLogic = cardLogic;
  _hintManager = hints;
}

// The new container has no record in force, so CurrentScreen is empty and the piles stay where
// they are until the next apply.
void OrientationManager::SetOrientations(std::vector<Orientation> orientations) {
  _orientationContainer = OrientationDataContainer(std::move(orientations));
}

void OrientationManager::ReadLayoutFields(const Platform::LayoutFields& fields) {
  SetParts(fields.ComponentAt<DeckSizeManager>("deckSizeManager"), fields.ComponentAt<CardLogic>("cardLogic"),
           ReadServiceLink<IHintManager>(fields, "hintManager"));
  _deckElements = ReadComponentList<HandOrientationElement>(fields, "deckElements");
  SetOrientations(ReadOrientations(fields, "orientations"));
  // The present value is the fallback here and for the settings below, so a field left out keeps
  // its default.
  _handOrientation = ReadHand(fields, "handOrientation", _handOrientation);
  _portraitBottomBarItemWidth = fields.Float("portraitBottomBarItemWidth", _portraitBottomBarItemWidth);
  _landscapeBottomBarItemWidth = fields.Float("landscapeBottomBarItemWidth", _landscapeBottomBarItemWidth);
  _portraitLayerScale = fields.Float("portraitLayerScale", _portraitLayerScale);
  _landscapeLayerScale = fields.Float("landscapeLayerScale", _landscapeLayerScale);
  _changeOrientationTime = fields.Float("changeOrientationTime", _changeOrientationTime);
  _standaloneDefaultWidth = fields.Int("standaloneDefaultWidth", _standaloneDefaultWidth);
  // Stored only when authored: an empty optional is what lets TableCardSize choose by the hall's
  // mode.
  if (fields.Has("cardSize")) _authoredCardSize = fields.Vector("cardSize");
  _standaloneDefaultHeight = fields.Int("standaloneDefaultHeight", _standaloneDefaultHeight);
}

void OrientationManager::Start() { InternalOrientationApply(OrientationScreen::Portrait, DeviceScreenOrientation::Portrait); }

void OrientationManager::ChangeOrientationRoutine() {
  InternalOrientationApply(OrientationScreen::Portrait, DeviceScreenOrientation::Portrait);
}

void OrientationManager::SwitchOrientationType(OrientationType type) {
  _orientationType = type;
  InternalOrientationApply(OrientationScreen::Portrait, DeviceScreenOrientation::Portrait);
}

// Skips the check in InternalOrientationApply, so a changed hand takes effect although the screen
// is still portrait. It leaves _firstUpdate and _lastOrientation alone.
void OrientationManager::SetOrientation() { SetSpecificOrientation(OrientationScreen::Portrait, _handOrientation); }

void OrientationManager::InternalOrientationApply(OrientationScreen requested, DeviceScreenOrientation target) {
  const bool lastLandscape = _lastOrientation == DeviceScreenOrientation::LandscapeLeft ||
                             _lastOrientation == DeviceScreenOrientation::LandscapeRight;
  const OrientationScreen last = lastLandscape ? OrientationScreen::Landscape : OrientationScreen::Portrait;
  // _lastOrientation starts as Portrait, so without _firstUpdate the very first portrait request
  // would equal it and the table would not be laid out.
  if (!_firstUpdate && requested == last) return;
  _firstUpdate = false;
  // Set before the apply because listeners are handed this value at its end.
  _lastOrientation = target;
  SetSpecificOrientation(OrientationScreen::Portrait, _handOrientation);
}

// The first match wins: an authored size beats the hall's mode, and the novice guide beats
// tripeaks, so a tripeaks hall in the guide gets 173.68 by 240, not 111 by 157.
Platform::Vector2 OrientationManager::TableCardSize() const {
  if (_authoredCardSize) return *_authoredCardSize;
  if (TableHall::Config().NoviceGuide()) return kCardSize;
  if (TableHall::Config().IsOstrelTripeaks()) return kTripeaksCardSize;
  return kCardSize;
}

void OrientationManager::SetSpecificOrientation(OrientationScreen screen, HandOrientation hand) {
  // The piles move to new places: a glide aimed at the old ones lands first.
  if (CardLogic* logic = _cardLogic.Get()) logic->CompleteGlides();
  _orientationContainer.Initialize(screen, hand);
  // With no matching record the pile areas keep their rectangles, but the steps below still run.
  if (const Orientation* current = _orientationContainer.CurrentOrientation()) {
    const auto& elements = _orientationContainer.CurrentElements();
    for (const Platform::Ref<HandOrientationElement>& each : _deckElements) {
      const HandOrientationElement* area = each.Get();
      if (area == nullptr) continue;
      const auto found = elements.find(area->Key);
      // An area whose key the record lacks stays where it was.
      if (found != elements.end()) area->Apply(found->second, current->AspectMode);
    }
  }

  CardLogic* logic = _cardLogic.Get();
  // Called once the areas have their new rectangles and before the piles re-lay their cards.
  if (logic != nullptr) logic->InitializeSpacesDictionary();

  // The deck-size manager's size is what the rules object's drop test
  // uses; every card's inner rectangle gets the table's size.
  const Platform::Vector2 size = TableCardSize();
  // Recorded even when there is no rules object, so OrientationDeckSize answers after any apply.
  _orientationDeckWidth = size.x;
  _orientationDeckHeight = size.y;
  if (logic != nullptr) {
    for (const Platform::Ref<Card>& each : logic->CardsArray) {
      Card* card = each.Get();
      if (card == nullptr) continue;
      Platform::SceneObject* inner = card->CardChildRect.Get();
      (inner != nullptr ? *inner : card->sceneObject()).transform().SetSizeDelta(size);
    }
    for (const Platform::Ref<Deck>& pile : logic->AllDeckArray)
      if (pile) pile->UpdateCardsPosition(false);
  }
  _hintManager->UpdateAvailableForDragCards(false);

  // By index: a listener may subscribe others.
  for (std::size_t i = 0; i < _onOrientationChanged.size(); ++i) _onOrientationChanged[i].call(_lastOrientation);
}

OrientationManager::ListenerId OrientationManager::SubscribeOrientationChanged(ChangedListener listener) {
  // Ids count up from 1 and are not reused, which leaves 0 free for OrientationObject to mean not
  // subscribed.
  const ListenerId id = _nextListener++;
  _onOrientationChanged.push_back({id, std::move(listener)});
  return id;
}

void OrientationManager::UnsubscribeOrientationChanged(ListenerId id) {
  std::erase_if(_onOrientationChanged, [id](const Listener& each) { return each.id == id; });
}

}  // namespace Tessary::Controller
