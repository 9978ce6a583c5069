#pragma once
// The Klondike rules object: four foundations, seven columns, a waste and a
// stock (DeckNum 0-3, 4-10, 11, 12). It deals the match record's order (or
// the tutorial's fixed one), takes drops with their scores and sounds,
// draws one or three cards per stock tap and recycles the waste without a
// limit, plays the deal and draw animations, leads the tutorial's cards
// above its mask, and ends a won game with the end animation, which
// declares the win only once the last move's score is in.

#include <vector>

#include "engine/controller/cards/card_logic.h"
#include "engine/model/deck_type.h"
#include "platform/core/object.h"
#include "platform/core/scene_object.h"
#include "platform/ui/layout_fields.h"

namespace Tessary::Controller {

class KlondikeGameManager;

class KlondikeCardLogic : public CardLogic {
 public:
  // The rule in force: one card or up to three per stock tap.
  Model::Enum::DeckRule CurrentRule = Model::Enum::DeckRule::THREE_RULE;

  // The rule chosen for the next game.
  Model::Enum::DeckRule TempRule() const { return _tempRule; }
  void SetTempRule(Model::Enum::DeckRule rule) { _tempRule = rule; }

  int CardNums() const override;
  // The rule, then the base set-up.
  void InitCardLogic() override;
  void SubscribeEvents() override {}
  void UnsubscribeEvents() override {}
  // CurrentRule takes TempRule and the game counts as started.
  void OnNewGameStart() override;
  // The tutorial's fixed deal, else the match record's order.
  Platform::Status GenerateRandomCardNums() override;
  void InitDeckCards() override;
  Platform::Routine OnDragEnd(Platform::Ref<Card> card) override;
  void OnClickPack() override;
  // All foundations complete: the end animation, which declares the win.
  void CheckWinGame() override;

  // One card per tap in the 1-card-draw mode outside the tutorial, else three.
  void InitRuleToggles();
  void SetRuleImmediately(Model::Enum::DeckRule rule);

  // Lifts the step's cards and piles above the tutorial mask and puts the
  // previous step's back.
  void MoveCardsToNoviceGuideLayer(int currentGuideStepIndex);
  void PlayDrawOneCardAnimation();
  // The one-card draw animation of these waste cards (the new top card and
  // the older ones whose fan slot moved), top card last.
  void PlayOneRuleDrawCardsAnimation(const std::vector<Platform::Ref<Card>>& cards);
  void PlayThreeRuleDrawCardsAnimation(const std::vector<Platform::Ref<Card>>& cards);
  // Shows the waste cards the draw animations hid and destroys the copies.
  void DestroyAnimationCardsAndEnableOriginal();
  // The deal and the stock draws' copies land at once.
  void CompleteAnimations() override;

  KlondikeGameManager* KlondikeManager() const;

  // The table's parts (CardLogic::ReadTableFields) and "animationContainer",
  // "blockInputs", "noviceGuideCardsContainer".
  void ReadLayoutFields(const Platform::LayoutFields& fields);
  void Awake() override;

 private:
  // Performs an accepted drop of `card` (and the run above it) onto `target`.
  void MoveOnDrop(Card& card, Deck& target);
  void DrawThree();
  void DrawOne();
  void PlayDealAnimation();
  void OnDealAnimationEnd();
  // A copy of `card` under the animation container at `from`, showing its
  // back and keeping its face; the real card is hidden.
  Platform::SceneObject& MakeDrawCopy(Card& card, Platform::Vector3 from);
  static bool AnimationsShow();
  // The tutorial layer: lifting keeps the old parent and place.
  void Raise(Platform::SceneObject& object);
  void Lower(Platform::SceneObject& object);
  Card* CardObject(int index) const;
  Deck* PileByNum(int deckNum) const;

  Model::Enum::DeckRule _tempRule = Model::Enum::DeckRule::THREE_RULE;
  Platform::Ref<Platform::SceneObject> _animationContainer;
  Platform::Ref<Platform::SceneObject> _blockInputs;
  Platform::Ref<Platform::SceneObject> _noviceGuideCardsContainer;
  struct RaisedObject {
    Platform::Ref<Platform::SceneObject> object;
    Platform::Ref<Platform::SceneObject> parent;
    int siblingIndex = 0;
  };
  std::vector<RaisedObject> _raised;
  // The draw animations' copies, destroyed when the last one lands.
  std::vector<Platform::Ref<Platform::SceneObject>> _drawCopies;
};

}  // namespace Tessary::Controller
