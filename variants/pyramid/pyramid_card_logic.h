#pragma once
// The Pyramid rules. 52 cards: the layout (cards at the slots of a layout,
// partly covering each other), the trash, the waste and the stock. A layout
// card is free when no card lying on it is left in the layout; the top
// cards of the stock and the waste are free too. Free cards leave in pairs
// whose ranks add up to 13, or alone when they are kings, and every removal
// scores 20. The stock turns one card at a time onto the waste; a tap on
// the empty stock turns the whole waste back, without limit. The game is
// won when the layout is empty; there is no other ending.
//
// A removal takes its snapshot, changes the piles and pays at once; the
// removed cards then fly to the trash along curved paths, and the step's
// bookkeeping (step count, hints, win test) runs when they have landed. The
// drop finishes with the flight, so the dragged card stays dragging until then.

#include <cstdint>
#include <initializer_list>
#include <memory>

#include "engine/controller/cards/card_logic.h"
#include "engine/model/public.h"
#include "platform/core/math.h"
#include "platform/ui/layout_fields.h"
#include "variants/layouts/pyramid_layout_container.h"

namespace Tessary::Controller {

class PyramidCard;

class PyramidCardLogic final : public CardLogic {
 public:
  // Seconds a removed card flies to the trash.
  static constexpr float kRemovalSeconds = 0.5f;

  // The layout pile.
  Platform::Ref<Deck> PyramidDeck;
  // Where removed cards go.
  Platform::Ref<Deck> PyramidTrashDeck;
  // The layouts and the layout of the current deal.
  std::shared_ptr<PyramidLayoutContainer> LayoutContainer;
  // True until the default layout has been dealt once.
  bool isFirstGeneration = true;

  int CardNums() const override { return Model::Config::Public::PYRAMID_CARD_NUMS; }
  void SubscribeEvents() override {}
  void UnsubscribeEvents() override {}
  void OnNewGameStart() override { IsGameStarted = true; }
  // The match record's deal when there is one, else a random one.
  Platform::Status GenerateRandomCardNums() override;
  // The layout's slots in order from the stock's top; the rest stays in
  // the stock and nothing starts on the waste.
  void InitDeckCards() override;
  // Layout, trash, waste, stock.
  void InitAllDeckArray() override;
  // A king alone, else a pair with the waste's or the stock's top card,
  // else a pair with a layout card it lies on; the error sound when none.
  Platform::Routine OnDragEnd(Platform::Ref<Card> card) override;
  // Draws the stock's top card onto the waste; an empty stock takes the
  // whole waste back; with both empty only the error sounds.
  void OnClickPack() override;
  // The match is won when the layout is empty.
  void CheckWinGame() override;
  // Chooses the layout (kept on a replay; the default one on the first
  // deal that finds it active; else a random active one), then deals.
  Platform::Status Shuffle(bool bReplay) override;

  // Flies `target` from `from` to `to` along the quadratic curve whose
  // control point is (to.x + offset.x, from.y + offset.y), over `time`
  // seconds, one step a frame; its pile then places it where it flew.
  Platform::Routine BezierMoveTo(Platform::Ref<Card> target, Platform::Vector3 from, Platform::Vector3 to,
                                 Platform::Vector3 offset, float time);
  // The three removals; `removed` tells whether the card left.
  Platform::Routine OnDragEndKing(Platform::Ref<Card> card, bool& removed);
  Platform::Routine OnDragEndDefault(Platform::Ref<Card> card, bool& removed);
  Platform::Routine OnDragEndWithPyramidDeck(Platform::Ref<Card> card, bool& removed);
  bool CheckOverlapping(const PyramidCard& card) const;
  // Cards on their way to the trash now.
  int FlightsInProgress() const { return _flights; }

  // What a new table starts with, for a new match on this one: the default
  // layout dealt first again.
  void ResetForNewGame() { isFirstGeneration = true; }
  // An upper bound of the total any play of a deal can reach: 20 for each
  // of the 52 cards (a removal takes at least one), plus `undoCounts`
  // replays of one removal, plus the time bonus of the whole clock.
  static int MaxScore(int undoCounts, int startingSeconds, int pointsPerSecond);
  bool IsLandscape() const;
  // What slot positions are multiplied by: 1 in portrait, the deck-size
  // manager's landscape scale difference in landscape.
  float LayoutPositionScale() const;

  // The table's parts (CardLogic::ReadTableFields) and "layoutPile",
  // "trash"; the layouts are the authored ones.
  void ReadLayoutFields(const Platform::LayoutFields& fields);

 private:
  // How far a flight's control point lies off its path: x in [-50, 50],
  // y in [rise.x, rise.y].
  static Platform::Vector3 RandomOffset(Platform::Vector2 rise);
  // Pays a removal and sounds it.
  void PayForRemoval();
  // Flies a pair to the trash, `partner` first, and waits for both.
  Platform::Routine FlyPair(Platform::Ref<Card> partner, Platform::Vector2 partnerRise, Platform::Ref<Card> card,
                            Platform::Vector2 cardRise);
  // Lays out the piles a removal touched and runs the step's bookkeeping,
  // unless another deal began while the cards flew.
  void FinishRemoval(int deal, std::initializer_list<Platform::Ref<Deck>> piles);

  int _flights = 0;
};

}  // namespace Tessary::Controller
