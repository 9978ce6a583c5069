#pragma once
// The TriPeaks rules. 52 cards in three piles: the layout (cards at the
// slots of a layout, partly covering each other), the waste and the stock.
// An open layout card goes onto the waste when its rank is one above or
// below the waste's top card (king and ace are neighbours); a stock tap
// turns the top card onto the waste and the stock is never refilled. Each
// card played scores 60; the first three peak tops played on a table pay
// 200, 400 and 800 more. The match ends when the layout is empty (after the
// perfect-clear effect) or when the stock is empty and no card can be played.

#include <cstdint>
#include <memory>
#include <set>

#include "engine/controller/cards/card_logic.h"
#include "engine/model/public.h"
#include "platform/core/scene_object.h"
#include "platform/ui/layout_fields.h"
#include "variants/layouts/tripeaks_layout_container.h"

namespace Tessary::Controller {

class TripeaksCard;

class TripeaksCardLogic final : public CardLogic {
 public:
  // Slot ids of the three peak tops.
  static constexpr std::int32_t kPeakTopIds[] = {28, 29, 30};
  // Peak-top bonuses by how many peak tops the table has seen played.
  static constexpr int kPeakTopBonuses[] = {200, 400, 800};
  // Seconds the perfect-clear effect plays before the match ends, on
  // unscaled time.
  static constexpr double kPerfectSpineSeconds = 1.667;
  // Seconds a drawn card flies from the stock to the waste.
  static constexpr double kDrawAnimationSeconds = 0.2;

  // Effects, placed at a peak-top slot and shown; the perfect-clear effect.
  Platform::Ref<Platform::SceneObject> Plus200Spine;
  Platform::Ref<Platform::SceneObject> Plus400Spine;
  Platform::Ref<Platform::SceneObject> Plus800Spine;
  Platform::Ref<Platform::SceneObject> PerfectSpine;
  // Full-screen input blocker, shown when the match ends.
  Platform::Ref<Platform::SceneObject> BlockInputs;
  // The layouts and the layout of the current deal.
  std::shared_ptr<TripeaksLayoutContainer> LayoutContainer;
  // The layout pile.
  Platform::Ref<Deck> TripeaksDeck;
  // Slot ids of every card now on the waste (ids above 0 only).
  std::set<std::int32_t> IdsInWaste;
  // True until the default layout has been dealt once.
  bool isFirstGeneration = true;
  // Peak tops played on this table; only grows (undo and new deals keep it).
  int currentPyramidTopAddingCount = 0;

  int CardNums() const override { return Model::Config::Public::TRIPEAKS_CARD_NUMS; }
  void SubscribeEvents() override {}
  void UnsubscribeEvents() override {}
  void OnNewGameStart() override { IsGameStarted = true; }
  // One card to the waste, then the layout's slots in order, the rest
  // stays in the stock.
  void InitDeckCards() override;
  // Foundations (a TriPeaks table has none), layout, waste, stock.
  void InitAllDeckArray() override;
  // Plays the card onto the waste when it lies on it and fits; all the work
  // is done when this returns.
  Platform::Routine OnDragEnd(Platform::Ref<Card> card) override;
  // Turns the stock's top card onto the waste; an empty stock only sounds the error.
  void OnClickPack() override;
  // The perfect clear, or the end for lack of moves.
  void CheckWinGame() override;
  // Chooses the layout (kept on a replay; the default one on the first
  // deal that finds it active; else a random active one), then deals.
  Platform::Status Shuffle(bool bReplay) override;

  // Where the bonus effect of a peak-top slot plays; zero for other slots.
  static Platform::Vector2 GetScoreSpinePlayingPositionByCardInfoID(int infoID);
  // A picture of the drawn card flies from the stock onto it.
  void PlayDrawOneCardAnimation(Card& card);
  void DestroyAnimationCardsAndEnableOriginal();
  // The deal and the drawn card's picture land at once.
  void CompleteAnimations() override;
  // Shows the perfect-clear effect and ends the match after its delay.
  void PlayPerfectSpineThenEndGame();
  // Ends the match and shows the end window, clear of the input block.
  void EndWithTheEndWindow();
  bool CheckOverlaping(const TripeaksCard& card) const;
  // What a new table starts with, for a new match on this one: the default
  // layout dealt first again, no peak top played yet, effects and the input
  // blocker hidden, no draw picture flying, no perfect-clear end pending.
  void ResetForNewGame();
  // IdsInWaste rebuilt from the waste (after an undo restore).
  void UpdateIdsInWasteDeck();
  // Some open layout card fits onto the waste (the move the hint search finds).
  bool HasPlayableCard() const;
  // An upper bound of the total any play of a deal into `layoutSlots`
  // slots can reach: 60 for every layout card and each peak-top bonus once,
  // plus `undoCounts` replays of the biggest single play (undo keeps the
  // score; a replayed peak top pays no second bonus, but the bound need not
  // be tight), plus the time bonus of the whole clock.
  static int MaxScore(int layoutSlots, int undoCounts, int startingSeconds, int pointsPerSecond);
  // What slot positions are multiplied by: 1 in portrait, the deck-size
  // manager's landscape scale difference in landscape.
  float LayoutPositionScale() const;

  // The table's parts (CardLogic::ReadTableFields) and "layoutPile",
  // "animationContainer", "blockInputs", "plus200Spine", "plus400Spine",
  // "plus800Spine", "perfectSpine"; the layouts are the authored ones.
  void ReadLayoutFields(const Platform::LayoutFields& fields);
  void SetAnimationContainer(Platform::SceneObject* container) { _animationContainer = container; }

 private:
  void DropCard(Card* dropped);
  void PlayOntoWaste(TripeaksCard& card, Deck& from, Deck& waste);
  // The peak-top bonus of a played slot, then the card's 60.
  void PayForPlay(std::int32_t slotId);
  void PlayError();

  // Parent of the flying pictures of drawn cards.
  Platform::Ref<Platform::SceneObject> _animationContainer;
};

}  // namespace Tessary::Controller
