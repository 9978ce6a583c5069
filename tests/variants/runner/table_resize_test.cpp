// A window resize keeps the picture and the table together: after the
// runner's "resize W H" a tap and a drag delivered as pointer events at
// screen pixels land on the card drawn there, the table counts the step,
// and every card lies where its pile lays it out, inside the window.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/controller/cards/card.h"
#include "engine/controller/cards/card_logic.h"
#include "engine/controller/cards/deck.h"
#include "engine/controller/hints/hint_manager.h"
#include "engine/controller/match/game_manager.h"
#include "platform/core/event_system.h"
#include "platform/core/scene.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "tests/variants/runner/table_check.h"
#include "variants/runner/table_commands.h"

namespace Tessary::Runner::Testing {
namespace {

using Controller::Card;

struct Size {
  int width, height;
};

// Two upright windows and two wide ones: width over height is 0.6, 1.33, 0.5625 and 1.78, so a
// test that loops over the list sees both orientations.
constexpr Size kSizes[] = {{600, 1000}, {800, 600}, {621, 1104}, {1280, 720}};

// Drops z and lets the session's scene do the mapping. The tests call it after Resize, so the
// pixel belongs to the new window.
Platform::Vector2 ScreenPoint(TableSession& session, Platform::Vector3 world) {
  return session.engine().scene().WorldToScreen({world.x, world.y});
}

// Goes through the text parser, so the resize takes the path a written script takes. The return
// type is void because gtest's fatal assertions need it.
void Resize(TableSession& session, Size size) {
  auto commands = ParseMoves("resize " + std::to_string(size.width) + " " + std::to_string(size.height));
  ASSERT_TRUE(commands) << commands.error();
  session.RunMoves(*commands);
  ASSERT_TRUE(session.errors().empty());
}

// The first hinted move's card, with the pixel its face is drawn at.
Card* FirstHinted(TableSession& session) {
  // The list is built anew after the resize, so the destinations in it belong to the table as it
  // now lies.
  session.table().hints->GenerateHints(false);
  const auto& hints = session.table().hints->Hints;
  // Null when the table offers no move, so a caller checks before it uses the card.
  return hints.empty() ? nullptr : hints.front().HintCard.Get();
}

// Both ends count as inside: in a 600 by 1000 window the point 600,1000 still passes.
bool Inside(Platform::Vector2 point, Size size) {
  return point.x >= 0 && point.y >= 0 && point.x <= static_cast<float>(size.width) &&
         point.y <= static_cast<float>(size.height);
}

// The card comes from a hint so that a tap on it has a move to make. A card without one would
// leave the step count alone and prove nothing about the pixel.
TEST(TableResize, ATapAtTheDrawnCardAfterAResizeIsCountedAndLandsWhereItIsDrawn) {
  for (const char* variant : {"klondike", "tripeaks"})
    for (const Size size : kSizes) {
      SCOPED_TRACE(std::string(variant) + " at " + std::to_string(size.width) + "x" + std::to_string(size.height));
      // A fresh table for each size, so neither an earlier resize nor an earlier tap can affect
      // the result.
      TableSession session(SeededTable(variant, 7, true));
      ASSERT_TRUE(session.Open());
      Resize(session, size);
      Card* card = FirstHinted(session);
      ASSERT_NE(card, nullptr);
      const Platform::Vector2 at = ScreenPoint(session, card->transform().position());
      ASSERT_TRUE(Inside(at, size)) << at.x << "," << at.y;
      // Checked before the tap is sent: if something else lies over the card at this pixel, the
      // failure shows up here and not as a missing step.
      EXPECT_EQ(session.engine().eventSystem().Raycast(at), &card->sceneObject());
      const int steps = session.table().manager->StepCount();
      // The pushed tap is taken up by the engine step after it. Settle then ends the card's
      // motion, which the at-rest check of TableFaults needs.
      session.engine().input().PushTap(at);
      session.engine().Step();
      session.Settle();
      // Exactly one more: the tap was neither lost nor counted twice.
      EXPECT_EQ(session.table().manager->StepCount(), steps + 1);
      EXPECT_EQ(TableFaults(session, true), "");
    }
}

TEST(TableResize, ADragAfterAResizeDropsOnThePileDrawnUnderThePointer) {
  for (const Size size : kSizes) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    TableSession session(SeededTable("klondike", 7, true));
    ASSERT_TRUE(session.Open());
    Resize(session, size);
    session.table().hints->GenerateHints(false);
    const auto& hints = session.table().hints->Hints;
    // Both front() calls below need a hint to exist.
    ASSERT_FALSE(hints.empty());
    Card& card = *hints.front().HintCard;
    // Kept by reference, because the end of the test compares the address of the card's pile with
    // this very object.
    const Controller::Deck& destination = *hints.front().DestinationDeck;
    const Platform::Vector2 from = ScreenPoint(session, card.transform().position());
    const Platform::Vector2 to = ScreenPoint(session, session.DropPoint(destination));
    ASSERT_TRUE(Inside(to, size));
    const int steps = session.table().manager->StepCount();
    // A hand moves the mouse a few pixels at a time: the drag begins just
    // past its threshold, the card follows from there, and the player
    // watches the card, not the pointer, to let go over the pile.
    Platform::Input& input = session.engine().input();
    // Press and first move get an engine step each, so the press is handled before any movement
    // arrives.
    input.Push(Platform::InputEvent::PointerDown(from));
    session.engine().Step();
    const Platform::Vector2 way = to - from;
    const float length = std::sqrt(way.x * way.x + way.y * way.y);
    // Scales the way down to one pixel more than the threshold. With a threshold of 10 and a way
    // of (300, 400) the length is 500, so start is way * 11 / 500 = (6.6, 8.8), which is 11 pixels
    // long. Card and pile must lie apart, since the length is a divisor.
    const Platform::Vector2 start = way * ((session.engine().eventSystem().dragThreshold() + 1.0f) / length);
    input.Push(Platform::InputEvent::PointerMove(from + start));
    session.engine().Step();
    // Ten equal parts of the way, each shifted by start. The last one, i = 10, is from + start +
    // way, which equals to + start.
    for (int i = 1; i <= 10; ++i) {
      input.Push(Platform::InputEvent::PointerMove(from + start + way * (static_cast<float>(i) / 10.0f)));
      session.engine().Step();
    }
    // Let go at the shifted point: the card began to follow only after start, so with the pointer
    // at to + start the card itself is at the pile.
    input.Push(Platform::InputEvent::PointerUp(to + start));
    session.engine().Step();
    session.Settle();
    EXPECT_EQ(card.GetDeck(), &destination);
    EXPECT_EQ(session.table().manager->StepCount(), steps + 1);
    EXPECT_EQ(TableFaults(session, true), "");
  }
}

// An object's rectangle on screen: left, top, right, bottom in pixels.
struct ScreenRect {
  // Pixel y grows downward, so top is the smaller number of the two.
  float left, top, right, bottom;
};

ScreenRect RectOf(TableSession& session, const Platform::SceneObject& object) {
  Platform::Vector3 corners[4];
  object.transform().GetWorldCorners(corners);
  // Two opposite corners are enough for an upright rectangle. Corner 0 gives left and bottom,
  // corner 2 right and top: pixels (100, 700) and (180, 580) become left 100, top 580, right 180,
  // bottom 700.
  const Platform::Vector2 low = ScreenPoint(session, corners[0]);
  const Platform::Vector2 high = ScreenPoint(session, corners[2]);
  return {low.x, high.y, high.x, low.y};
}

TEST(TableResize, EveryCardStaysInsideTheWindowAndClearOfTheBarsAtEverySize) {
  for (const char* variant : {"klondike", "tripeaks"})
    for (const Size size : kSizes) {
      SCOPED_TRACE(std::string(variant) + " at " + std::to_string(size.width) + "x" + std::to_string(size.height));
      TableSession session(SeededTable(variant, 3, true));
      ASSERT_TRUE(session.Open());
      Resize(session, size);
      const Platform::SceneObject* top = session.table().root->Find("TopBar");
      const Platform::SceneObject* bottom = session.table().root->Find("BottomBar");
      ASSERT_NE(top, nullptr);
      ASSERT_NE(bottom, nullptr);
      // The lower edge of the top bar and the upper edge of the bottom bar limit the strip in
      // which cards may lie.
      const float headerEnds = RectOf(session, *top).bottom;
      const float buttonsBegin = RectOf(session, *bottom).top;
      for (const auto& card : session.table().logic->CardsArray) {
        // The card's face: its inner rectangle carries the table's card size.
        const Platform::SceneObject* face = card->CardChildRect.Get();
        // A card without an inner rectangle is measured by its own object.
        const ScreenRect rect = RectOf(session, face != nullptr ? *face : card->sceneObject());
        // Without a least width, a card shrunk to a point would pass all the checks below.
        EXPECT_GT(rect.right - rect.left, 10.0f) << "a card drawn " << rect.right - rect.left << " pixels wide";
        const std::string name = card->sceneObject().name();
        EXPECT_TRUE(Inside({rect.left, rect.top}, size) && Inside({rect.right, rect.bottom}, size)) << name;
        // Half a pixel of slack for rounding: with the header ending at 100, a top of 99.6 passes
        // and 99.4 fails.
        EXPECT_GE(rect.top + 0.5f, headerEnds) << name << " under the header";
        EXPECT_LE(rect.bottom - 0.5f, buttonsBegin) << name << " under the buttons";
      }
      EXPECT_EQ(TableFaults(session, true), "");
    }
}

TEST(TableResize, KlondikesPilesKeepAMarginFromTheTablesEdgesAtEverySize) {
  for (const Size size : kSizes) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    TableSession session(SeededTable("klondike", 3, true));
    ASSERT_TRUE(session.Open());
    Resize(session, size);
    const ScreenRect table = RectOf(session, *session.table().root);
    // The margin is 1.5 percent of the table's width on screen, 9 pixels for a table 600 wide. It
    // is measured from the table's root, not from the window.
    const float margin = (table.right - table.left) * 0.015f;
    for (const auto& pile : session.table().logic->AllDeckArray) {
      const ScreenRect rect = RectOf(session, pile->sceneObject());
      EXPECT_GE(rect.left - table.left, margin) << pile->sceneObject().name();
      EXPECT_GE(table.right - rect.right, margin) << pile->sceneObject().name();
    }
  }
}

TEST(TableResize, AResizeDuringABotGameLeavesTheMatchRunning) {
  TableSession session(SeededTable("klondike", 5, true));
  ASSERT_TRUE(session.Open());
  // Both resizes happen in one session, first wide and then upright, with frames after each so
  // that the game runs on at that size.
  auto commands = ParseMoves("wait 2\nresize 800 600\nframes 30\nresize 600 1000\nframes 30");
  ASSERT_TRUE(commands);
  session.RunMoves(*commands);
  EXPECT_FALSE(session.MatchEnded());
  EXPECT_GT(session.table().manager->TimeCount(), 250);
}

// Resizes the window once, as a person dragging its edge does, when the
// clock reaches `at`.
class ResizeAt final : public Platform::Behaviour {
 public:
  ResizeAt(Platform::Micros at, Platform::Vector2 size) : _at(at), _size(size) {}
  void Update() override {
    // Acts at the first update at or after the set time. The flag then keeps later updates from
    // setting the size again.
    if (_done || Platform::Time::NowMicros() < _at) return;
    _done = true;
    // Sets the size on the scene directly: the bot's game runs inside one RunBot call, which
    // leaves the test no place for a resize command.
    sceneObject().scene().SetScreenSize(_size);
  }
  std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<ResizeAt>(*this); }

 private:
  // A point on the engine's clock, not a delay.
  Platform::Micros _at;
  Platform::Vector2 _size;
  bool _done = false;
};

TEST(TableResize, ABotGameResizedTwoSecondsInPlaysAsItWouldHave) {
  for (const char* variant : {"klondike", "tripeaks"})
    for (const Size size : {Size{800, 600}, Size{600, 1000}}) {
      SCOPED_TRACE(std::string(variant) + " at " + std::to_string(size.width) + "x" + std::to_string(size.height));
      // One game after the other: a process holds one engine at a time.
      struct Outcome {
        int steps = 0;
        int score = 0;
        std::string piles;
      };
      // Declared outside the block so that it outlives the first session, which must be gone
      // before the second one opens.
      Outcome plain;
      {
        TableSession session(SeededTable(variant, 11, true));
        ASSERT_TRUE(session.Open());
        session.RunBot(3.0);
        plain = {session.table().manager->StepCount(), session.table().manager->ScoreCount(), PilesText(session)};
      }
      // Another match id: a deal's ended match is not played twice.
      SessionOptions options = SeededTable(variant, 11, true);
      options.gameId += 1000;
      TableSession resized(options);
      ASSERT_TRUE(resized.Open());
      // Added after Open, so the two seconds count from an opened table: with the clock at 500,000
      // microseconds the resize comes at 2,500,000.
      Platform::SceneObject::Create("Resizer").AddComponent<ResizeAt>(
          Platform::Time::NowMicros() + Platform::SecondsToMicros(2.0), Platform::Vector2(static_cast<float>(size.width), static_cast<float>(size.height)));
      resized.RunBot(3.0);
      // Compared exactly, piles included: the new window size may not change a single choice of
      // the bot.
      EXPECT_EQ(resized.table().manager->StepCount(), plain.steps);
      EXPECT_EQ(resized.table().manager->ScoreCount(), plain.score);
      EXPECT_EQ(PilesText(resized), plain.piles);
      // Two games that hardly began would also be equal, so the game must have got past six steps.
      EXPECT_GT(resized.table().manager->StepCount(), 6);
    }
}

TEST(TableResize, TheResizeCommandNeedsAWidthAndAHeight) {
  // In order: no numbers, no height, a zero width, a negative height, and words in place of
  // numbers.
  for (const char* bad : {"resize", "resize 600", "resize 0 600", "resize 600 -1", "resize a b"})
    EXPECT_FALSE(ParseMoves(bad)) << bad;
  auto good = ParseMoves("resize 800 600");
  ASSERT_TRUE(good);
  EXPECT_EQ((*good)[0].width, 800);
  EXPECT_EQ((*good)[0].height, 600);
}

}  // namespace
}  // namespace Tessary::Runner::Testing
