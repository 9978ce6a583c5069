// The first-game tutorial: its fixed deal shows every card once, and its
// five steps play through with the cards each step is about lifted above
// the mask, to the finish button that leaves the table.

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "variants/klondike/klondike_tutorial.h"
#include "variants/klondike/ostrel_novice_guide.h"
#include "tests/variants/klondike/klondike_table.h"

namespace Tessary::Controller::Testing {
namespace {

class KlondikeTutorial : public ::testing::Test {
 protected:
  KlondikeTutorial() : table(std::vector<int>{}, {.tutorial = true}) {}

  Platform::SceneObject& Root() const { return table.manager().sceneObject(); }
  Platform::SceneObject& Layer() const { return *Root().Find("NoviceGuideCards"); }
  Card& Object(int index) const { return *table.logic().CardsArray[static_cast<std::size_t>(index)]; }
  bool Lifted(int cardObject) const { return Object(cardObject).sceneObject().parent() == &Layer(); }
  bool PileLifted(int deckNum) const { return table.pile(deckNum).sceneObject().parent() == &Layer(); }
  int ShownStep() const {
    for (int step = 0; step < 6; ++step)
      if (Root().Find("NoviceGuide/Step" + std::to_string(step))->activeSelf()) return step;
    return -1;
  }
  // What a touch on the card's centre reaches.
  Platform::SceneObject* Touched(int cardObject) const {
    const Platform::Vector3 at = Object(cardObject).transform().position();
    Platform::Engine& engine = Platform::Engine::Current();
    return engine.eventSystem().Raycast(engine.scene().WorldToScreen({at.x, at.y}));
  }
  bool DragObject(int cardObject, int deckNum) {
    const bool moved = table.session().DragTo(Object(cardObject), table.session().DropPoint(table.pile(deckNum)));
    table.session().Settle();
    return moved;
  }

  TableEvents events;
  KlondikeTable table;
};

TEST(KlondikeTutorialDeal, EveryCardNumberOccursOnceAndTheStepsCardsAreWhereTheStepsNeedThem) {
  std::vector<int> deal(kTutorialDeal.begin(), kTutorialDeal.end());
  std::sort(deal.begin(), deal.end());
  for (int i = 0; i < 52; ++i) EXPECT_EQ(deal[static_cast<std::size_t>(i)], i);
  EXPECT_EQ(CardName(kTutorialDeal[51]), "AD");
  EXPECT_EQ(CardName(kTutorialDeal[42]), "2D");
  EXPECT_EQ(CardName(kTutorialDeal[46]), "KS");
  EXPECT_EQ(CardName(kTutorialDeal[43]), "JC");
  EXPECT_EQ(CardName(kTutorialDeal[21]), "10H");
}

TEST_F(KlondikeTutorial, TheStepsPlayThroughWithTheirCardsAboveTheMask) {
  EXPECT_TRUE(Root().Find("NoviceGuide")->activeSelf());
  EXPECT_FALSE(Root().Find("BottomBar")->activeSelf());
  ASSERT_NE(Root().Find("NoviceGuide/TopBar"), nullptr);  // the top bar stays above the mask

  // Step 0: the ace of diamonds to a foundation; only it takes a touch.
  EXPECT_EQ(ShownStep(), 0);
  EXPECT_TRUE(Lifted(51));
  EXPECT_TRUE(PileLifted(kFoundation0));
  EXPECT_EQ(Touched(51), &Object(51).sceneObject());
  EXPECT_EQ(Touched(49), Root().Find("NoviceGuide"));  // the mask
  ASSERT_TRUE(DragObject(51, kFoundation0));

  // Step 1: the two of diamonds onto it.
  EXPECT_EQ(ShownStep(), 1);
  EXPECT_TRUE(Lifted(42));
  ASSERT_TRUE(DragObject(42, kFoundation0));

  // Step 2: the king of spades to the emptied column; the foundation goes back.
  EXPECT_EQ(ShownStep(), 2);
  EXPECT_TRUE(Lifted(46));
  EXPECT_TRUE(PileLifted(kColumn0));
  EXPECT_FALSE(Lifted(51));
  EXPECT_FALSE(PileLifted(kFoundation0));
  ASSERT_TRUE(DragObject(46, kColumn0));

  // Step 3: the stock, whose switch is hidden, and the three cards it draws.
  EXPECT_EQ(ShownStep(), 3);
  EXPECT_TRUE(PileLifted(kStock));
  EXPECT_FALSE(table.pile(kStock).sceneObject().Find("Switch")->activeSelf());
  EXPECT_TRUE(Lifted(21) && Lifted(22) && Lifted(23));
  table.TapStock();
  EXPECT_EQ(table.Pile(kWaste), "3C KC 10H");

  // Step 4: the ten of hearts onto the jack of clubs.
  EXPECT_EQ(ShownStep(), 4);
  EXPECT_TRUE(Lifted(43));
  EXPECT_FALSE(PileLifted(kStock));
  EXPECT_EQ(table.pile(kColumn0 + 3).GetTopCard(), &Object(43));
  ASSERT_TRUE(DragObject(21, kColumn0 + 3));

  // Step 5: the finish button; every card is back on the table.
  EXPECT_EQ(ShownStep(), 5);
  for (int object : {43, 21, 22, 23}) EXPECT_FALSE(Lifted(object)) << object;
  Platform::SceneObject& finish = *Root().Find("NoviceGuide/Finish");
  EXPECT_TRUE(finish.activeSelf());
  EXPECT_EQ(table.Score(), 100 + 100 + 20 + 20);

  // The clock never ran down, and a card moved once stays where it is.
  table.Seconds(10);
  EXPECT_EQ(table.manager().TimeCount(), 300);
  EXPECT_FALSE(DragObject(46, kColumn0 + 1));

  finish.GetComponent<Platform::Button>()->Click();
  EXPECT_EQ(events.Raised, (std::vector<std::string>{"novice 240", "back"}));
}

TEST_F(KlondikeTutorial, FurtherDropsOnlyHideTheStepPanels) {
  auto& guide = *Root().Find("NoviceGuide")->GetComponent<OstrelNoviceGuide>();
  for (int step = 0; step < 8; ++step) guide.ShowNextGuideStep();
  EXPECT_EQ(guide.CurrentGuideStepIndex(), 6);
  EXPECT_EQ(ShownStep(), -1);
}

}  // namespace
}  // namespace Tessary::Controller::Testing
