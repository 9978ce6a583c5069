// The card and pile model: numbering, image names, pile operations, card
// visibility, the dragged run's layout and the drop hit test.

#include <gtest/gtest.h>

#include "engine/controller/cards/table_card_faces.h"
#include "tests/engine/mini_table.h"
#include "tests/engine/table_fakes.h"

namespace Tessary::Controller::Testing {
namespace {

using Model::Enum::DeckType;
using Platform::Ref;

// Keeps the order given: the first card is the lowest of the run, the last one its top.
std::vector<Ref<Card>> CardRun(std::initializer_list<MiniCard*> cards) {
  std::vector<Ref<Card>> run;
  for (MiniCard* card : cards) run.emplace_back(card);
  return run;
}

class CardAndPileTest : public ::testing::Test {
 protected:
  // The size source has to be set before the spaces are computed, because the gaps are derived
  // from the card size. The deal made by Open is thrown away again by clearing the piles, which
  // leaves the 52 card objects free.
  void SetUp() override {
    table = std::make_unique<MiniTable>(MiniTableOptions{.deal = MiniTable::IdentityDeal(52)});
    table->logic->DeckSizeComponent = sizes;
    table->Open();
    table->logic->InitializeSpacesDictionary();
    // Every pile empty: the tests lay out their own piles.
    for (const Ref<Deck>& pile : table->logic->AllDeckArray) pile->Clear();
  }

  // Every call renumbers the same card object, so a reference from an earlier call shows the new
  // card too. Read what you need from one card before asking for the next.
  MiniCard& CardShowing(int number) {
    MiniCard& card = *table->cards[0];
    card.InitWithNumber(number);
    return card;
  }

  FakeDeckSize sizes;
  std::unique_ptr<MiniTable> table;
};

TEST_F(CardAndPileTest, CardNumbersGiveSuitRankAndColour) {
  struct Case {
    int number, suit, rank, colour;
  };
  // The cases sit at the ends of the suits. 38 is 2 * 13 + 12, so suit 2 and, counting the ace as
  // 1, rank 13. Suits 0 and 2 give colour 0, suits 1 and 3 colour 1.
  for (const Case& c : {Case{0, 0, 1, 0}, Case{12, 0, 13, 0}, Case{13, 1, 1, 1}, Case{26, 2, 1, 0},
                        Case{38, 2, 13, 0}, Case{39, 3, 1, 1}, Case{51, 3, 13, 1}}) {
    const MiniCard& card = CardShowing(c.number);
    EXPECT_EQ(card.CardNumber, c.number);
    EXPECT_EQ(card.CardType, c.suit) << c.number;
    EXPECT_EQ(card.Number, c.rank) << c.number;
    EXPECT_EQ(card.CardColor, c.colour) << c.number;
  }
}

TEST_F(CardAndPileTest, ImageNamesFollowFaceSuitAndRank) {
  // 24 is 1 * 13 + 11, which is suit 1, rank 12. The face shows in the image name once the status
  // is 1; until then the name is that of the back.
  MiniCard& queenOfHearts = CardShowing(24);
  EXPECT_EQ(queenOfHearts.GetTexture(), "card_back");
  queenOfHearts.CardStatus = 1;
  EXPECT_EQ(queenOfHearts.GetTexture(), "heart12");
  EXPECT_EQ(CardShowing(0).GetTypeName(), "spade");
  MiniCard& kingOfDiamonds = CardShowing(51);
  kingOfDiamonds.CardStatus = 1;
  EXPECT_EQ(kingOfDiamonds.GetTexture(), "diamond13");
  // Suits run from 0 to 3, so 4 is the first value without a name and gives an empty one.
  kingOfDiamonds.CardType = 4;
  EXPECT_EQ(kingOfDiamonds.GetTypeName(), "");
}

// A face set holding every face and no back.
class FacesWithoutBack final : public Platform::Object, public ICardShirtManager {
 public:
  // Makes a fresh sprite for any name but the back's, which lets a test tell a missing image from
  // a missing face set.
  Platform::SpritePtr FindCardSpriteByName(std::string_view name) const override {
    if (name == "card_back") return nullptr;
    return std::make_shared<Platform::Sprite>(Platform::Sprite{.name = std::string(name), .setName = "front2"});
  }
  std::string CurrentSelectedFrontName() const override { return "front2"; }
};

// Gives the set and the image name, as in "front2/heart1", or an empty string when the card has no
// sprite.
std::string ShownSprite(const Card& card) {
  const Platform::SpritePtr& sprite = card.BackgroundImage->sprite();
  return sprite ? sprite->Reference() : "";
}

TEST_F(CardAndPileTest, TheCardThemeServicePicksTheSprite) {
  MiniCard& card = CardShowing(13);
  EXPECT_EQ(card.ShownImageName(), "card_back");
  EXPECT_EQ(ShownSprite(card), "");  // no theme service: no sprite
  {
    // Lives to the end of this block, so the refresh after it runs with no face set in force.
    FacesWithoutBack faces;
    CardShirt::Install(faces);
    card.CardStatus = 1;
    card.UpdateCardImg();
    EXPECT_EQ(ShownSprite(card), "front2/heart1");
    card.RestoreBackView();
    EXPECT_EQ(card.CardStatus, 0);
    EXPECT_EQ(card.ShownImageName(), "card_back");
    EXPECT_EQ(ShownSprite(card), "");  // the set has no such sprite: no image
    // Turned face up without a refresh, so the image name is still the back's here. The refresh
    // after the block must change the name and yet find no sprite.
    card.CardStatus = 1;
  }
  card.UpdateCardImg();  // the theme service is gone
  EXPECT_EQ(card.ShownImageName(), "heart1");
  EXPECT_EQ(ShownSprite(card), "");
}

// A refresh shows the name of the face as it is now, after a change of any
// field the name is made from and after a name given directly, and asks
// the face set for the sprite even when the face has not changed.
TEST_F(CardAndPileTest, ARefreshShowsTheCurrentFace) {
  MiniCard& card = CardShowing(24);
  struct Step {
    int status, suit, rank;
    const char* given;  // handed to SetBackgroundImg before the refresh, when set
    const char* shown;
  };
  // The steps change the status, the suit and the rank in turn. The fifth keeps every field of the
  // fourth and only hands over "joker", so a refresh that skipped its work because the fields were
  // unchanged would leave the wrong name standing.
  for (const Step& step : {Step{0, 1, 12, nullptr, "card_back"}, Step{1, 1, 12, nullptr, "heart12"},
                           Step{1, 3, 12, nullptr, "diamond12"}, Step{1, 3, 5, nullptr, "diamond5"},
                           Step{1, 3, 5, "joker", "diamond5"}, Step{0, 3, 5, nullptr, "card_back"},
                           Step{0, 2, 7, "joker", "card_back"}}) {
    card.CardStatus = step.status;
    card.CardType = step.suit;
    card.Number = step.rank;
    if (step.given != nullptr) {
      card.SetBackgroundImg(step.given);
      EXPECT_EQ(card.ShownImageName(), step.given);
    }
    card.UpdateCardImg();
    EXPECT_EQ(card.ShownImageName(), step.shown) << step.status << " " << step.suit << " " << step.rank;
  }
  // The last step left suit 2 and rank 7, so turning the card up makes it club7. With no face set
  // there is a name but no sprite.
  card.CardStatus = 1;
  card.UpdateCardImg();
  EXPECT_EQ(ShownSprite(card), "");
  FacesWithoutBack faces;
  CardShirt::Install(faces);
  // The name is the same as at the previous refresh, and only the face set is new. A shortcut on
  // an unchanged name would keep the card blank.
  card.UpdateCardImg();
  EXPECT_EQ(ShownSprite(card), "front2/club7");
}

TEST_F(CardAndPileTest, PopFromCardTakesTheRunBottomFirst) {
  Deck& pile = *table->columns[0];
  auto& c = table->cards;
  pile.PushCardArray(CardRun({c[0], c[1], c[2], c[3], c[4]}), false, 0);
  // The count includes the card itself: of five cards, c[1] and the three above it make 4.
  EXPECT_EQ(pile.CardsAmountFromCard(*c[1]), 4);
  EXPECT_EQ(pile.GetPreviousFromCard(*c[1]), c[0]);
  EXPECT_EQ(pile.GetPreviousFromCard(*c[0]), nullptr);

  const std::vector<Ref<Card>> run = pile.PopFromCard(*c[1]);
  ASSERT_EQ(run.size(), 4u);
  for (std::size_t i = 0; i < run.size(); ++i) EXPECT_EQ(run[i].Get(), c[i + 1]);
  EXPECT_EQ(pile.CardsCount(), 1);
  EXPECT_EQ(pile.GetTopCard(), c[0]);
  // c[3] left with the run. A card that is not on the pile gives an empty run, a count of 0 and no
  // previous card, and the pile stays as it was.
  EXPECT_TRUE(pile.PopFromCard(*c[3]).empty());
  EXPECT_EQ(pile.CardsAmountFromCard(*c[3]), 0);
  EXPECT_EQ(pile.GetPreviousFromCard(*c[3]), nullptr);
}

TEST_F(CardAndPileTest, PushSetsTheCardsStateAndRemovalClearsItsPile) {
  Deck& pile = *table->columns[0];
  auto& c = table->cards;
  // The last two arguments become the card's draggable flag and its status, here open.
  pile.PushCard(*c[7], true, 1);
  EXPECT_EQ(c[7]->GetDeck(), &pile);
  EXPECT_TRUE(c[7]->IsDraggable);
  EXPECT_EQ(c[7]->CardStatus, 1);

  pile.PushCardArray(CardRun({c[8], c[9]}), false, 0);
  // The pile is c[7], c[8], c[9] from the bottom, so Pop takes c[9] and also cuts its link to the
  // pile.
  EXPECT_EQ(pile.Pop(), c[9]);
  EXPECT_EQ(c[9]->GetDeck(), nullptr);
  pile.RemoveCard(*c[7]);
  EXPECT_EQ(c[7]->GetDeck(), nullptr);
  pile.RemoveCard(*c[7]);  // absent: nothing happens
  EXPECT_EQ(pile.CardsCount(), 1);
  // c[9] is already gone and is passed over, while c[8] is taken out, which empties the pile.
  pile.RemoveFromArray(CardRun({c[8], c[9]}));
  EXPECT_FALSE(pile.HasCards());
  EXPECT_EQ(pile.Pop(), nullptr);
  EXPECT_EQ(pile.GetTopCard(), nullptr);
}

TEST_F(CardAndPileTest, RestoreInitialStateTurnsCardsDownAndKeepsTheirPile) {
  Deck& pile = *table->columns[1];
  auto& c = table->cards;
  pile.PushCardArray(CardRun({c[0], c[1]}), true, 1);
  // Empties the pile's list and turns the cards face down, but each card still names this pile as
  // its own. Clear, tested below, cuts that link as well, so the two cannot stand in for each
  // other.
  pile.RestoreInitialState();
  EXPECT_FALSE(pile.HasCards());
  EXPECT_EQ(c[0]->CardStatus, 0);
  EXPECT_EQ(c[1]->ShownImageName(), "card_back");
  EXPECT_EQ(c[1]->GetDeck(), &pile);

  pile.PushCardArray(CardRun({c[0], c[1]}), true, 1);
  pile.Clear();
  EXPECT_EQ(c[0]->GetDeck(), nullptr);
  EXPECT_FALSE(pile.HasCards());
}

TEST_F(CardAndPileTest, FoundationsAndWasteShowFourCardsTheStockTwo) {
  struct Case {
    Deck* pile;
    int cards, shown;
  };
  // The stock appears twice, once with more cards than it shows and once with fewer, where the
  // limit of two must not ask for a card that is not there. The column has no limit and shows all
  // six.
  const std::vector<Case> cases = {{table->waste, 7, 4}, {table->foundations[0], 5, 4}, {table->stock, 3, 2},
                                   {table->stock, 1, 1}, {table->columns[0], 6, 6}};
  for (const Case& c : cases) {
    Deck& pile = *c.pile;
    // Each case lays the same card objects from index 0, so the pile has to be cleared at the end
    // of the case before the next one can use them.
    for (int i = 0; i < c.cards; ++i) pile.PushCard(*table->cards[static_cast<std::size_t>(i)], false, 0);
    pile.UpdateCardsActiveStatus();
    int shown = 0;
    for (int i = 0; i < c.cards; ++i) {
      const bool active = table->cards[static_cast<std::size_t>(i)]->sceneObject().activeSelf();
      shown += active ? 1 : 0;
      // The top cards are the ones that must show: with 7 cards and 4 shown, those from index 3
      // up. Together with the total below, this proves that the lower ones are hidden.
      if (i >= c.cards - c.shown) {
        EXPECT_TRUE(active) << Model::Enum::DeckTypeName(pile.Type) << " card " << i;
      }
    }
    EXPECT_EQ(shown, c.shown) << Model::Enum::DeckTypeName(pile.Type);
    pile.Clear();
  }
}

TEST_F(CardAndPileTest, TheDraggedRunFollowsItsLowestCardOneOpenGapApart) {
  Deck& pile = *table->columns[0];
  auto& c = table->cards;
  pile.PushCardArray(CardRun({c[0], c[1], c[2]}), true, 1);
  c[0]->SetPosition({10.0f, 10.0f, 0.0f});
  // Places c[1] at the point given and each card above it one gap further down: c[2] lands at 500
  // - 100 = 400. c[0] lies below the run and stays where it was put.
  pile.SetPositionFromCard(*c[1], 300.0f, 500.0f);
  const float gap = table->logic->GetSpaceFromDictionary(DeckSpacesTypes::DECK_SPACE_VERTICAL_BOTTOM_OPENED);
  EXPECT_FLOAT_EQ(gap, 100.0f);
  EXPECT_EQ(c[0]->transform().position(), (Platform::Vector3{10.0f, 10.0f, 0.0f}));
  EXPECT_EQ(c[1]->transform().position(), (Platform::Vector3{300.0f, 500.0f, 0.0f}));
  EXPECT_EQ(c[2]->transform().position(), (Platform::Vector3{300.0f, 400.0f, 0.0f}));

  pile.SetPositionFromCard(*c[9], 0.0f, 0.0f);  // not in the pile: nothing moves
  EXPECT_EQ(c[1]->transform().position(), (Platform::Vector3{300.0f, 500.0f, 0.0f}));
}

TEST_F(CardAndPileTest, SetCardsToTopRaisesTheRunInPileOrder) {
  Deck& pile = *table->columns[0];
  auto& c = table->cards;
  pile.PushCardArray(CardRun({c[3], c[4], c[5]}), true, 1);
  // The run takes the last places among its siblings in pile order, c[4] and then c[5], so the
  // run's top card is the very last. c[3] is not part of the run and ends up before both.
  pile.SetCardsToTop(*c[4]);
  Platform::SceneObject& parent = *c[4]->sceneObject().parent();
  const int last = parent.childCount() - 1;
  EXPECT_EQ(c[5]->sceneObject().GetSiblingIndex(), last);
  EXPECT_EQ(c[4]->sceneObject().GetSiblingIndex(), last - 1);
  EXPECT_LT(c[3]->sceneObject().GetSiblingIndex(), last - 1);
}

// Cards are 200 x 400 here, piles pivot in the middle: the shrunk outline
// reaches 80 to each side and 180 up and down.
TEST_F(CardAndPileTest, DropTestCountsTouchingOutlinesAndNeverTheOwnPile) {
  Deck& target = *table->columns[1];
  target.transform().SetPosition({400.0f, 1000.0f, 0.0f});
  MiniCard& dragged = *table->cards[20];
  table->columns[0]->PushCard(dragged, true, 1);

  struct Case {
    float x, y;
    bool overlaps;
  };
  // Two outlines meet at twice the reach, 160 across and 360 up or down. From the pile at 400,
  // 1000 that makes x = 560 and y = 1360 the last touching positions, and 560.5 and 1361 misses.
  // The last case is off by 80 and 200, within both limits.
  for (const Case& c : {Case{560.0f, 1000.0f, true}, Case{560.5f, 1000.0f, false}, Case{240.0f, 1000.0f, true},
                        Case{239.5f, 1000.0f, false}, Case{400.0f, 1360.0f, true}, Case{400.0f, 640.0f, true},
                        Case{400.0f, 1361.0f, false}, Case{480.0f, 1200.0f, true}}) {
    dragged.SetPosition({c.x, c.y, 0.0f});
    EXPECT_EQ(target.OverlapWithCard(dragged), c.overlaps) << c.x << ", " << c.y;
  }

  // A pile with cards measures from its top card.
  MiniCard& top = *table->cards[21];
  target.PushCard(top, true, 1);
  top.SetPosition({400.0f, 700.0f, 0.0f});
  // The top card is at y = 700: 1000 is 300 away and touches, 1100 is 400 away and does not. The
  // second position is only 100 from the pile's own place, so it would count if the pile were
  // still measured from there.
  dragged.SetPosition({400.0f, 1000.0f, 0.0f});
  EXPECT_TRUE(target.OverlapWithCard(dragged));
  dragged.SetPosition({400.0f, 1100.0f, 0.0f});
  EXPECT_FALSE(target.OverlapWithCard(dragged));

  // The card's own pile never takes it.
  table->columns[0]->transform().SetPosition({400.0f, 1100.0f, 0.0f});
  // The pile now lies exactly where the card is, so position alone would accept the drop; it is
  // refused because the card belongs to this pile.
  EXPECT_FALSE(table->columns[0]->OverlapWithCard(dragged));
}

}  // namespace
}  // namespace Tessary::Controller::Testing
