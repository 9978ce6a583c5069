// The card and table art service: the art read from sprite sets, card
// images by the selected face set, the theme names and their fallbacks,
// the chosen back on every face set, the card area moved up, and a service
// without art.

#include <gtest/gtest.h>

#include <memory>

#include "engine/controller/services/card_shirt_manager.h"
#include "engine/controller/cards/table_hall.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_assets.h"
#include "tests/engine/mini_table.h"

namespace Tessary::Controller::Testing {
namespace {

using Platform::SpritePtr;

// A sprite set of named 10 x 10 sprites, side by side.
std::shared_ptr<const Platform::SpriteSet> SetOf(const std::string& name, const std::vector<std::string>& sprites) {
  // The texture carries only a size, so the sets need no image file. Three names give a 30 x 10
  // sheet with rects at x = 0, 10 and 20, which lets a test tell a sprite by its rect as well as
  // by its name.
  auto texture = std::make_shared<Platform::Texture>();
  texture->width = static_cast<int>(10 * sprites.size());
  texture->height = 10;
  std::string index = "{\"image\": \"" + name + ".png\", \"sprites\": [";
  for (std::size_t i = 0; i < sprites.size(); ++i)
    index += (i > 0 ? "," : "") + std::string("{\"name\": \"") + sprites[i] + "\", \"rect\": [" +
             std::to_string(10 * i) + ", 0, 10, 10]}";
  index += "]}";
  auto set = Platform::SpriteSet::Parse(name, name + ".sprites.json", index, texture);
  EXPECT_TRUE(set) << set.error();
  return set.value();
}

// The content's art: four face sets (a few faces each), seven backs, six tables.
Platform::UiAssets ContentArt() {
  Platform::UiAssets assets;
  // All four face sets use the same sprite names, so only setName shows which set a card image
  // came from. Each has a card_back of its own, which the chosen back has to displace.
  for (int i = 0; i < 4; ++i) assets.AddSpriteSet(SetOf("front" + std::to_string(i), {"spade1", "card_back", "heart12"}));
  std::vector<std::string> backs;
  for (int i = 0; i < 7; ++i) backs.push_back("back" + std::to_string(i));
  assets.AddSpriteSet(SetOf("backs", backs));
  for (int i = 0; i < 6; ++i) {
    const std::string name = "table" + std::to_string(i);
    assets.AddSpriteSet(SetOf(name, {name, name + "_top"}));
  }
  return assets;
}

class CardShirtManagerTest : public ::testing::Test {
 protected:
  // The hall is installed before the service exists. The tests then change its fields directly,
  // some before the start and some between lookups.
  void SetUp() override { TableHall::InstallAll(hall); }
  // The service on an inactive object, so its art can be set before it starts.
  CardShirtManager& Make(bool withArt = true) {
    root = &Platform::SceneObject::Create("Shirts");
    root->SetActive(false);
    shirts = &root->AddComponent<CardShirtManager>();
    background = &Platform::SceneObject::Create("Table", root).AddComponent<Platform::Image>();
    topTime = &Platform::SceneObject::Create("TopTime", root).AddComponent<Platform::Image>();
    topScore = &Platform::SceneObject::Create("TopScore", root).AddComponent<Platform::Image>();
    center = &Platform::SceneObject::Create("Center", root);
    center->transform().SetAnchorMin({0.0f, 0.0f});
    center->transform().SetAnchorMax({1.0f, 1.0f});
    // With the anchors stretched over the parent these numbers are insets. For a middle pivot the
    // bottom edge lies at -50 + 150 = 100 and the top edge at -50 - 150 = -200, the unmoved values
    // the card area test expects.
    center->transform().SetSizeDelta({-20.0f, -300.0f});
    center->transform().SetAnchoredPosition({0.0f, -50.0f});
    shirts->GameBG = background;
    shirts->TopTimeBG = topTime;
    shirts->TopScoreBG = topScore;
    shirts->Center = center;
    if (withArt) shirts->LoadSprites(ContentArt());
    return *shirts;
  }
  // The service starts only once its root is active, and the frame gives it the chance to run. A
  // test must set the hall's back and table names before this call, since the start is what shows
  // them.
  void Start() {
    root->SetActive(true);
    engine.RunFrames(1);
  }

  // The engine is declared first and so destroyed last, after the hall. The raw pointers below own
  // nothing and hold only until their root is destroyed or Make replaces them.
  Platform::Engine engine;
  StandaloneHall hall;
  Platform::SceneObject* root = nullptr;
  CardShirtManager* shirts = nullptr;
  Platform::Image* background = nullptr;
  Platform::Image* topTime = nullptr;
  Platform::Image* topScore = nullptr;
  Platform::SceneObject* center = nullptr;
};

// No Start here: these lookups need only the loaded art, not a running service.
TEST_F(CardShirtManagerTest, ThemeNamesPickTheirArtAndOtherNamesTheFirst) {
  CardShirtManager& manager = Make();
  for (int i = 0; i < 7; ++i) EXPECT_EQ(manager.GetCardBackSprite("back" + std::to_string(i))->name, "back" + std::to_string(i));
  for (int i = 0; i < 6; ++i) {
    const std::string name = "table" + std::to_string(i);
    EXPECT_EQ(manager.GetTableSprite(name)->name, name);
    EXPECT_EQ(manager.GetTableTopBGSprite(name)->name, name + "_top");
  }
  // A name must match exactly. One index past the end, a missing digit, a capital letter, an added
  // zero or a table's name all give the first back instead of null.
  for (const char* other : {"back7", "back", "Back1", "back01", "", "table3"})
    EXPECT_EQ(manager.GetCardBackSprite(other)->name, "back0") << other;
  for (const char* other : {"table6", "table", "back2", "table-1", "tables"}) {
    EXPECT_EQ(manager.GetTableSprite(other)->name, "table0") << other;
    EXPECT_EQ(manager.GetTableTopBGSprite(other)->name, "table0_top") << other;
  }
}

// The face set's name is changed after the start, and each lookup follows it at once, so the
// service must not keep the set it first found.
TEST_F(CardShirtManagerTest, CardImagesComeFromTheSelectedFaceSet) {
  CardShirtManager& manager = Make();
  Start();
  struct Case {
    const char* front;
    const char* set;
  };
  // The last two names have no set of their own: front4 is one past the last and classic fits no
  // pattern. Both draw from front0, while CurrentSelectedFrontName still reports the name as it
  // was chosen.
  for (const Case c : {Case{"front0", "front0"}, Case{"front1", "front1"}, Case{"front2", "front2"},
                       Case{"front3", "front3"}, Case{"front4", "front0"}, Case{"classic", "front0"}}) {
    hall.FrontName = c.front;
    const SpritePtr queen = manager.FindCardSpriteByName("heart12");
    ASSERT_NE(queen, nullptr) << c.front;
    EXPECT_EQ(queen->setName, c.set) << c.front;
    EXPECT_EQ(manager.CurrentSelectedFrontName(), c.front);
  }
  // Only an unknown set name has a fallback. An unknown card within a set yields null.
  EXPECT_EQ(manager.FindCardSpriteByName("heart13"), nullptr);
  EXPECT_EQ(&CardShirt::Get(), &manager);
  EXPECT_EQ(CardShirtManager::Instance(), &manager);
}

TEST_F(CardShirtManagerTest, TheChosenBackAndTableShowWhenTheServiceStarts) {
  hall.BackName = "back4";
  hall.TableName = "table2";
  CardShirtManager& manager = Make();
  Start();
  ASSERT_NE(manager.GetCurrentCardBackImage(), nullptr);
  // The chosen back goes by the name card_back, so that name cannot tell which back it is. The set
  // name and the rect do: back4 is the fifth sprite of its sheet, at 4 x 10 = 40.
  EXPECT_EQ(manager.GetCurrentCardBackImage()->name, "card_back");
  EXPECT_EQ(manager.GetCurrentCardBackImage()->setName, "backs");
  EXPECT_EQ(manager.GetCurrentCardBackImage()->rect.x, 40.0f);
  // Every face set gets the chosen back at index 0 and loses its own, so the count stays 3 - 1 + 1
  // = 3. It is the same sprite object in all of them, not an equal copy.
  for (const auto& faces : manager.CardsFullSpriteList) {
    ASSERT_FALSE(faces.empty());
    EXPECT_EQ(faces[0], manager.GetCurrentCardBackImage());
    EXPECT_EQ(faces.size(), 3u);  // the set's own back gave its place up
  }
  // A lookup by name through a set other than the first must also find the shared back, not the
  // one that set was loaded with.
  hall.FrontName = "front3";
  EXPECT_EQ(manager.FindCardSpriteByName("card_back"), manager.GetCurrentCardBackImage());
  EXPECT_EQ(background->sprite()->name, "table2");
  EXPECT_EQ(topTime->sprite()->name, "table2_top");
  EXPECT_EQ(topScore->sprite()->name, "table2_top");
}

TEST_F(CardShirtManagerTest, UnknownThemeNamesShowTheFirstBackAndTable) {
  hall.BackName = "back9";
  hall.TableName = "felt";
  CardShirtManager& manager = Make();
  Start();
  EXPECT_EQ(manager.GetCurrentCardBackImage()->rect.x, 0.0f);  // back0's place in the sheet
  EXPECT_EQ(background->sprite()->name, "table0");
  EXPECT_EQ(topTime->sprite()->name, "table0_top");
}

TEST_F(CardShirtManagerTest, TheCardAreaMovesUpInTheTutorialAndWhenTheMatchAsks) {
  struct Case {
    const char* what;
    bool novice, tripeaks, onTop, moved;
  };
  // The cases spell out one rule: the area moves in the tutorial whatever the game, and otherwise
  // only when cards on top is asked for outside TriPeaks.
  const Case cases[] = {
      {"a plain match", false, false, false, false},
      {"cards on top", false, false, true, true},
      {"cards on top in TriPeaks", false, true, true, false},
      {"the tutorial", true, false, false, true},
      {"the tutorial in TriPeaks", true, true, false, true},
  };
  for (const Case& c : cases) {
    hall.Novice = c.novice;
    hall.Tripeaks = c.tripeaks;
    hall.CardsOnTop = c.onTop;
    Make();
    Start();
    const Platform::RectTransform& rect = center->transform();
    // Edges are compared rather than position and size, so the result does not depend on the
    // pivot. Bottom is measured from the parent's lower edge and top from its upper one; a moved
    // area therefore starts 25 above the bottom and reaches the very top.
    const float bottom = rect.anchoredPosition().y - rect.sizeDelta().y * rect.pivot().y;
    const float top = rect.anchoredPosition().y + rect.sizeDelta().y * (1.0f - rect.pivot().y);
    if (c.moved) {
      EXPECT_FLOAT_EQ(bottom, 25.0f) << c.what;
      EXPECT_FLOAT_EQ(top, 0.0f) << c.what;
    } else {
      EXPECT_FLOAT_EQ(bottom, 100.0f) << c.what;
      EXPECT_FLOAT_EQ(top, -200.0f) << c.what;
    }
    // The move is vertical only, so the width and the horizontal place must stay as Make set them.
    EXPECT_FLOAT_EQ(rect.sizeDelta().x, -20.0f) << c.what;
    EXPECT_FLOAT_EQ(rect.anchoredPosition().x, 0.0f) << c.what;
    // All cases share one engine. The old objects go, and a frame passes, before the next Make
    // builds a new service and points the fields at it.
    Platform::Destroy(root);
    engine.RunFrames(1);
  }
}

// LoadSprites is never called, so there is no first sprite to fall back on. Lookups must then
// return null, and the table must still open and deal with cards that have no picture.
TEST(CardShirtManagerTableTest, WithoutArtEveryLookupYieldsNoneAndCardsShowNoSprite) {
  MiniTable table;
  CardShirtManager& manager = table.root->AddComponent<CardShirtManager>();
  manager.CLComponent = table.logic;
  table.Open();
  EXPECT_EQ(manager.FindCardSpriteByName("card_back"), nullptr);
  EXPECT_EQ(manager.GetCardBackSprite("back1"), nullptr);
  EXPECT_EQ(manager.GetTableSprite("table1"), nullptr);
  EXPECT_EQ(manager.GetCurrentCardBackImage(), nullptr);
  for (const MiniCard* card : table.cards) EXPECT_EQ(card->BackgroundImage->sprite(), nullptr);
}

// The table is built before the service is added, yet after Open a face-down card must hold the
// very sprite the service chose. Its rect at x = 50 marks back5, the sixth in the sheet.
TEST(CardShirtManagerTableTest, CardsShownBeforeTheServiceStartsPickTheChosenBackUp) {
  MiniTable table;
  table.hall.BackName = "back5";
  CardShirtManager& manager = table.root->AddComponent<CardShirtManager>();
  manager.LoadSprites(ContentArt());
  manager.CLComponent = table.logic;
  table.Open();
  const MiniCard& faceDown = *table.cards[0];  // lowest in the stock
  ASSERT_EQ(faceDown.CardStatus, 0);
  ASSERT_NE(faceDown.BackgroundImage->sprite(), nullptr);
  EXPECT_EQ(faceDown.BackgroundImage->sprite(), manager.GetCurrentCardBackImage());
  EXPECT_EQ(faceDown.BackgroundImage->sprite()->rect.x, 50.0f);
}

}  // namespace
}  // namespace Tessary::Controller::Testing
