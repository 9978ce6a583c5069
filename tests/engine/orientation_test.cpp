// Orientation and table sizing: the record for portrait and the hand, the
// pile areas it places, the card sizes by mode, the deck-size measures,
// the objects that follow the orientation, and EnumUtils::Next.

#include <gtest/gtest.h>

#include "engine/controller/orientation/deck_size_manager.h"
#include "engine/controller/cards/enum_utils.h"
#include "engine/controller/orientation/hand_orientation_element.h"
#include "engine/controller/orientation/orientation_manager.h"
#include "engine/controller/orientation/orientation_objects.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "tests/engine/mini_table.h"

namespace Tessary::Controller::Testing {
namespace {

using Model::Enum::HandOrientation;
using Platform::Vector2;

// Both anchor corners are (0, 1), so the position is an offset from one fixed point and comes back
// unchanged as the pile's anchoredPosition. The size equals the fixture's reference card area.
OrientationElement Element(OrientationElementKey key, Vector2 position) {
  OrientationElement element;
  element.Key = key;
  element.Anchor = {{0.0f, 1.0f}, {0.0f, 1.0f}};
  element.Position.Value = position;
  element.Size.Value = {173.68f, 240.0f};
  return element;
}

// The x value identifies which record was applied. With x = 100 the foundation lands on (100,
// -200) and the column on (110, -700); a column at (100, -600) would mean that the earlier of the
// two BottomDeck_1 elements had won.
Orientation Record(OrientationScreen screen, HandOrientation hand, float x) {
  Orientation record;
  record.ScrOrientation = screen;
  record.Hand = hand;
  record.Elements = {Element(OrientationElementKey::AceDeck_1, {x, -200.0f}),
                     Element(OrientationElementKey::BottomDeck_1, {x, -600.0f}),
                     // A later element with a key replaces the earlier one.
                     Element(OrientationElementKey::BottomDeck_1, {x + 10.0f, -700.0f})};
  return record;
}

// The mini table with pile areas for foundation 0 and column 0, a
// reference card area, and the orientation and deck-size managers.
class OrientationTable : public ::testing::Test {
 protected:
  // The table is still inactive here, so the screen size, records, areas and managers are all in
  // place before Open triggers the first apply. One reference area serves as both the portrait and
  // the landscape measure.
  explicit OrientationTable(Vector2 screen = {1242.0f, 2208.0f}) {
    table.engine->scene().SetScreenSize(screen);
    Platform::SceneObject& reference = Platform::SceneObject::Create("Reference", table.root);
    reference.transform().SetSizeDelta({173.68f, 240.0f});
    HandOrientationElement& referenceArea = reference.AddComponent<HandOrientationElement>();
    sizes = &table.root->AddComponent<DeckSizeManager>();
    sizes->SetDeckElements(&referenceArea, &referenceArea);
    orientation = &table.root->AddComponent<OrientationManager>();
    orientation->SetParts(sizes, table.logic, {});
    // The order of the records is part of the test. The landscape one comes first and a second
    // portrait right-handed one (x = 555) comes last, so landing on x = 100 shows that the screen
    // is matched and that the first match wins.
    orientation->SetOrientations({Record(OrientationScreen::Landscape, HandOrientation::RIGHT, 900.0f),
                                  Record(OrientationScreen::Portrait, HandOrientation::RIGHT, 100.0f),
                                  Record(OrientationScreen::Portrait, HandOrientation::LEFT, 1000.0f),
                                  Record(OrientationScreen::Portrait, HandOrientation::RIGHT, 555.0f)});
    // Only these two piles get an area. Each key must equal one used in Record, since the key is
    // what links a pile to its element.
    for (auto [pile, key] : {std::pair{static_cast<Deck*>(table.foundations[0]), OrientationElementKey::AceDeck_1},
                             std::pair{static_cast<Deck*>(table.columns[0]), OrientationElementKey::BottomDeck_1}}) {
      HandOrientationElement& area = pile->sceneObject().AddComponent<HandOrientationElement>();
      area.Key = key;
      orientation->AddDeckElement(area);
    }
    table.logic->OrientationComponent = *orientation;
    table.logic->DeckSizeComponent = *sizes;
    table.manager->SetOrientationManager(*orientation);
    // Subscribed before Open, so the notification of the first apply is counted in changes as
    // well.
    listener = orientation->SubscribeOrientationChanged([this](DeviceScreenOrientation o) { changes.push_back(o); });
  }

  Vector2 Placed(Deck& pile) const { return pile.transform().anchoredPosition(); }

  // Built before the constructor body runs, which needs its engine and root. The pointers below
  // refer to components on this table's objects.
  MiniTable table{{.columns = 3}};
  DeckSizeManager* sizes = nullptr;
  OrientationManager* orientation = nullptr;
  OrientationManager::ListenerId listener = 0;
  std::vector<DeviceScreenOrientation> changes;
};

TEST_F(OrientationTable, TheFirstApplyPlacesThePortraitRecordForTheHandAndLaysEveryPileOut) {
  table.Open();
  EXPECT_EQ(orientation->CurrentScreen(), OrientationScreen::Portrait);
  EXPECT_EQ(Placed(*table.foundations[0]), Vector2(100.0f, -200.0f));  // the first matching record
  EXPECT_EQ(Placed(*table.columns[0]), Vector2(110.0f, -700.0f));      // its later element
  EXPECT_EQ(changes, std::vector<DeviceScreenOrientation>{DeviceScreenOrientation::Portrait});
  // The column's cards followed it.
  const Card& top = *table.columns[0]->GetTopCard();
  // Compared in world positions, because the card and the pile need not share a parent.
  EXPECT_EQ(top.transform().position().x, table.columns[0]->transform().position().x);
  // Spacing for portrait, from the measured card size.
  EXPECT_FLOAT_EQ(table.logic->DeckHeight(), 240.0f);
  // 60 is a quarter of the measured height of 240.
  EXPECT_FLOAT_EQ(table.logic->GetSpaceFromDictionary(DeckSpacesTypes::DECK_SPACE_VERTICAL_BOTTOM_OPENED), 60.0f);
  // Asked again for portrait, nothing changes.
  orientation->ChangeOrientationRoutine();
  // Even a switch to the next orientation type leaves portrait in force. A second entry in changes
  // would mean that the listener had been told of an orientation that did not change.
  orientation->SwitchOrientationType(EnumUtils::Next(orientation->GetOrientationType()));
  EXPECT_EQ(changes.size(), 1u);
}

// A hand switch notifies the listeners although the screen stays portrait: one entry from Open and
// one for each of the two switches make three. Coming back to the right hand selects x = 100
// again, not the later 555 record.
TEST_F(OrientationTable, EachHandSwitchReappliesAndTwoBringTheRightHandedRecordBack) {
  table.Open();
  table.manager->OnClickOrientationSwitch();
  EXPECT_EQ(orientation->GetHandOrientation(), HandOrientation::LEFT);
  EXPECT_EQ(Placed(*table.foundations[0]), Vector2(1000.0f, -200.0f));
  EXPECT_EQ(table.columns[0]->GetTopCard()->transform().position().x, table.columns[0]->transform().position().x);
  table.manager->OnClickOrientationSwitch();
  EXPECT_EQ(orientation->GetHandOrientation(), HandOrientation::RIGHT);
  EXPECT_EQ(Placed(*table.foundations[0]), Vector2(100.0f, -200.0f));
  EXPECT_EQ(changes.size(), 3u);
}

// The hall's mode is read when an orientation is applied. Tripeaks is set before Open and so
// shapes the first apply; the change to Novice on the open table is followed by an explicit
// SetOrientation, after which the cards have the reference area's size.
TEST_F(OrientationTable, CardsTakeTheTablesSizeByTheHallsMode) {
  table.hall.Tripeaks = true;
  table.Open();
  EXPECT_EQ(table.cards[0]->transform().sizeDelta(), Vector2(111.0f, 157.0f));
  table.hall.Tripeaks = false;
  table.hall.Novice = true;
  orientation->SetOrientation();
  EXPECT_EQ(table.cards[0]->transform().sizeDelta(), Vector2(173.68f, 240.0f));
  EXPECT_EQ(orientation->OrientationDeckSize(), Vector2(173.68f, 240.0f));
}

TEST_F(OrientationTable, WithNoRecordForTheHandAnErrorIsLoggedAndThePilesStayWhereTheyAre) {
  table.Open();
  const Vector2 before = Placed(*table.foundations[0]);
  // The only record left differs from the wanted one in both screen and hand, so the search finds
  // nothing. The message prints the wanted portrait screen and right hand as their enum numbers,
  // both 0.
  orientation->SetOrientations({Record(OrientationScreen::Landscape, HandOrientation::LEFT, 3.0f)});
  Platform::ScopedLogCapture log;
  orientation->SetOrientation();
  EXPECT_TRUE(log.Contains("Can't find orientation, please make sure that you have setup orientation in container "
                           "for Screen 0 and Hand 0"));
  // The record applied by Open does not stay current after the failed search: both accessors
  // become empty, while the piles keep the positions it gave them.
  EXPECT_EQ(orientation->CurrentScreen(), std::nullopt);
  EXPECT_EQ(orientation->OrientationContainer().CurrentOrientation(), nullptr);
  EXPECT_EQ(Placed(*table.foundations[0]), before);
}

// The same fixture with width and height swapped, so the screen starts out wider than it is high.
class LandscapeTablet : public OrientationTable {
 protected:
  LandscapeTablet() : OrientationTable({2208.0f, 1242.0f}) {}
};

TEST_F(LandscapeTablet, StillGetsThePortraitRecordAndTheDeviceIsSetToPortrait) {
  table.Open();
  // The two accessors differ on purpose: ScreenOrientation still tells how the device was held,
  // LastOrientation tells what was applied.
  EXPECT_EQ(orientation->ScreenOrientation(), DeviceScreenOrientation::LandscapeLeft);
  EXPECT_EQ(orientation->LastOrientation(), DeviceScreenOrientation::Portrait);
  EXPECT_EQ(orientation->CurrentScreen(), OrientationScreen::Portrait);
  EXPECT_EQ(Placed(*table.foundations[0]), Vector2(100.0f, -200.0f));
}

// Uses a bare MiniTable because the fixture measures one area for both orientations. Here the two
// areas differ (200 x 300 and 100 x 150), so a mix-up of portrait and landscape would show in the
// numbers.
TEST(DeckSizeManager, MeasuresThePortraitAndLandscapeSizesWithTheirScaleFactors) {
  MiniTable table;
  table.engine->scene().SetScreenSize({1080.0f, 1920.0f});
  table.engine->scene().SetRootScale(1.5f);
  auto area = [&](const char* name, Vector2 size) {
    Platform::SceneObject& object = Platform::SceneObject::Create(name, table.root);
    object.transform().SetSizeDelta(size);
    return &object.AddComponent<HandOrientationElement>();
  };
  DeckSizeManager& sizes = table.root->AddComponent<DeckSizeManager>();
  sizes.SetDeckElements(area("Portrait", {200.0f, 300.0f}), area("Landscape", {100.0f, 150.0f}));
  table.Open();
  EXPECT_FLOAT_EQ(sizes.CalculateScaleFactor(true), 1.5f);
  // The landscape factor scales the root's 1.5 by the screen's long side over its short one: 1.5 *
  // 1920 / 1080 is about 2.667.
  EXPECT_NEAR(sizes.CalculateScaleFactor(false), 1.5f * 1920.0f / 1080.0f, 1e-4f);
  EXPECT_NEAR(sizes.PortraitDeckSize().x, 200.0f, 1e-3f);
  EXPECT_NEAR(sizes.PortraitDeckSize().y, 300.0f, 1e-3f);
  // The landscape area in world units over the landscape factor, times the
  // portrait-to-landscape factor ratio.
  const float ratio = 1.5f / (1.5f * 1920.0f / 1080.0f);
  // In numbers: 150 * 1.5 = 225 world units, over 2.667 gives 84.375, and times the ratio 0.5625
  // gives about 47.46. The scale difference checked next is then 47.46 / 300, about 0.158.
  EXPECT_NEAR(sizes.LandscapeDeckSize().y, 150.0f * 1.5f / (1.5f * 1920.0f / 1080.0f) * ratio, 1e-3f);
  EXPECT_NEAR(sizes.LandscapeOrientationScaleDifference(), sizes.LandscapeDeckSize().y / 300.0f, 1e-5f);
  // No OrientationManager is added to this table, and the current size is the portrait one.
  EXPECT_EQ(sizes.CurrentDeckSize(), sizes.PortraitDeckSize());
}

// All three components get the manager before Open, so the first apply drives them. Each starts in
// a state that the portrait record must visibly change or report.
TEST_F(OrientationTable, OrientationObjectsActForTheRecordInForce) {
  Platform::SceneObject& badge = Platform::SceneObject::Create("Badge", table.root);
  auto& shown = badge.AddComponent<OrientationObjectActivator>();
  shown._activePairs = {{OrientationScreen::Landscape, true}, {OrientationScreen::Portrait, false}};
  shown.SetOrientationManager(orientation);
  Platform::SceneObject& layer = Platform::SceneObject::Create("Layer", table.root);
  auto& scaler = layer.AddComponent<OrientationLayerScaler>();
  scaler._rect = &layer;
  scaler.SetOrientationManager(orientation);
  // A scale other than one, so that finding One afterwards proves the scaler wrote it.
  layer.transform().SetLocalScale({3.0f, 3.0f, 3.0f});
  auto& rect = layer.AddComponent<OrientationObjectRectSetter>();
  rect._rect = &layer;
  // Only landscape has a pair. With portrait in force the setter finds none and logs that instead
  // of moving the layer.
  rect._pairs = {{OrientationScreen::Landscape, {{5.0f, 5.0f}}, {}, {}, {{50.0f, 50.0f}}}};
  rect.SetOrientationManager(orientation);
  // The capture must begin before Open, since the message is logged during the first apply.
  Platform::ScopedLogCapture log;
  table.Open();
  EXPECT_FALSE(badge.activeSelf());
  EXPECT_EQ(layer.transform().localScale(), Platform::Vector3::One());  // the portrait layer scale
  EXPECT_TRUE(log.Contains("Can't set rect pair for orientation 0"));
}

// The last OrientationType wraps to the first, so repeated calls toggle between the two.
TEST(EnumUtils, NextGoesToTheFollowingValueAndWrapsAfterTheLast) {
  EXPECT_EQ(EnumUtils::Next(OrientationType::Portrait), OrientationType::Landscape);
  EXPECT_EQ(EnumUtils::Next(OrientationType::Landscape), OrientationType::Portrait);
  EXPECT_EQ(EnumUtils::Next(OrientationScreen::Landscape), OrientationScreen::Portrait);
}

}  // namespace
}  // namespace Tessary::Controller::Testing
