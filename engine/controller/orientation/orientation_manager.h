#pragma once
// Lays a table out from its orientation records: picks the record for the
// screen orientation and hand, places the pile areas, sizes the cards,
// re-lays every pile and tells the orientation-driven objects. The table is
// locked to portrait: every apply request uses the portrait record and sets
// the device to portrait, so only the first apply takes effect; a hand
// switch re-applies the portrait record for the new hand.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/controller/orientation/deck_size_manager.h"
#include "engine/controller/orientation/hand_orientation_element.h"
#include "engine/controller/orientation/orientation_records.h"
#include "engine/controller/cards/service_link.h"
#include "engine/controller/cards/table_hints.h"
#include "engine/controller/cards/table_orientation.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/ui/layout_fields.h"

namespace Tessary::Controller {

class CardLogic;

class OrientationManager : public Platform::Behaviour, public IOrientationManager {
 public:
  using ChangedListener = std::function<void(DeviceScreenOrientation)>;
  using ListenerId = std::uint64_t;

  // The size every card's inner rectangle gets, by the hall's mode.
  static constexpr Platform::Vector2 kCardSize{173.68f, 240.0f};
  static constexpr Platform::Vector2 kTripeaksCardSize{111.0f, 157.0f};

  // IOrientationManager.
  std::optional<OrientationScreen> CurrentScreen() const override;
  Model::Enum::HandOrientation GetHandOrientation() const override { return _handOrientation; }
  void SetHandOrientation(Model::Enum::HandOrientation hand) override { _handOrientation = hand; }
  // Re-applies the portrait record for the current hand.
  void SetOrientation() override;
  OrientationType GetOrientationType() const override { return _orientationType; }
  // Stores the preference and applies (portrait, whatever the preference).
  void SwitchOrientationType(OrientationType type) override;

  void SetSpecificOrientation(OrientationScreen screen, Model::Enum::HandOrientation hand);
  // An apply on request; portrait, so it changes nothing after the first.
  void ChangeOrientationRoutine();

  // Raised after every apply with the device orientation set last.
  ListenerId SubscribeOrientationChanged(ChangedListener listener);
  void UnsubscribeOrientationChanged(ListenerId id);

  OrientationDataContainer& OrientationContainer() { return _orientationContainer; }
  const OrientationDataContainer& OrientationContainer() const { return _orientationContainer; }
  const std::vector<Platform::Ref<HandOrientationElement>>& DeckElements() const { return _deckElements; }
  float LandscapeLayerScale() const { return _landscapeLayerScale; }
  float PortraitLayerScale() const { return _portraitLayerScale; }
  // Device portrait when the screen is narrower than tall, else landscape-left.
  DeviceScreenOrientation ScreenOrientation() const;
  // What the table last set the device to; portrait after the first apply.
  DeviceScreenOrientation LastOrientation() const { return _lastOrientation; }
  // The card size the last apply gave every card.
  Platform::Vector2 OrientationDeckSize() const { return {_orientationDeckWidth, _orientationDeckHeight}; }

  // Set-up, before the table starts.
  void SetParts(DeckSizeManager* deckSize, CardLogic* cardLogic, ServiceLink<IHintManager> hints);
  void SetOrientations(std::vector<Orientation> orientations);
  void AddDeckElement(HandOrientationElement& element) { _deckElements.emplace_back(element); }
  // "deckSizeManager", "cardLogic", "hintManager" (object paths),
  // "deckElements" (list of paths), "orientations" (the records),
  // "handOrientation" ("RIGHT"/"LEFT"), and the carried settings
  // "portraitBottomBarItemWidth", "landscapeBottomBarItemWidth",
  // "portraitLayerScale", "landscapeLayerScale", "changeOrientationTime",
  // "standaloneDefaultWidth", "standaloneDefaultHeight", "cardSize" (the
  // cards' size on a table whose piles are laid out for other cards than
  // the match tables').
  void ReadLayoutFields(const Platform::LayoutFields& fields);

  void Start() override;

 private:
  void InternalOrientationApply(OrientationScreen requested, DeviceScreenOrientation target);
  Platform::Vector2 TableCardSize() const;

  Platform::Ref<DeckSizeManager> _deckSizeManager;
  std::optional<Platform::Vector2> _authoredCardSize;
  OrientationDataContainer _orientationContainer;
  ServiceLink<IHintManager> _hintManager;
  Platform::Ref<CardLogic> _cardLogic;
  std::vector<Platform::Ref<HandOrientationElement>> _deckElements;
  // Settings the table carries for its bars and layers.
  float _portraitBottomBarItemWidth = 100.0f;
  float _landscapeBottomBarItemWidth = 50.0f;
  float _portraitLayerScale = 1.0f;
  float _landscapeLayerScale = 0.5f;
  float _changeOrientationTime = 0.1f;
  OrientationType _orientationType = OrientationType::Portrait;
  std::int32_t _standaloneDefaultWidth = 768;
  std::int32_t _standaloneDefaultHeight = 1024;
  float _orientationDeckWidth = 0.0f;
  float _orientationDeckHeight = 0.0f;
  bool _firstUpdate = true;
  Model::Enum::HandOrientation _handOrientation = Model::Enum::HandOrientation::RIGHT;
  DeviceScreenOrientation _lastOrientation = DeviceScreenOrientation::Portrait;

  struct Listener {
    ListenerId id;
    ChangedListener call;
  };
  std::vector<Listener> _onOrientationChanged;
  ListenerId _nextListener = 1;
};

}  // namespace Tessary::Controller
