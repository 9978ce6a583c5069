#pragma once
// The Klondike table controller: the match clock (3:00 in the 1-card-draw
// mode, else 5:00), the tutorial's overlay and bars, and the end animation
// of a won game (the cards fly off in four groups, the all-clear animation
// of the selected face set plays, then the win is declared, so the last
// move's score is part of the total).

#include <array>
#include <vector>

#include "engine/controller/match/game_manager.h"
#include "platform/core/object.h"
#include "platform/core/scene_object.h"
#include "platform/ui/layout_fields.h"

namespace Tessary::Controller {

class Card;
class KlondikeCardLogic;
class OstrelNoviceGuide;

class KlondikeGameManager : public GameManager {
 public:
  static constexpr int OneCardDrawTimeCount = 180;

  // The table's rules object as a KlondikeCardLogic, or null.
  KlondikeCardLogic* GetKlondikeCardLogic() const;

  // The base set-up, then the tutorial's bars or the 1-card-draw clock.
  void InitializeGame() override;
  void InitCardLogic() override;
  // Also ends the end animation and the draw animations of the last game.
  void StartNewGame() override;

  void ToggleNoviceGuideVisibility(bool visible);
  void ShowNoviceGuideNextStep();
  void ShowNoviceGuideFinishButton();
  void PlayAllCardsMovingToSkeletonInitialPositionsAnimation();
  // Card j of the group glides to `target` after 0.04 j s.
  void MoveSuit(const std::vector<Card*>& suit, const Platform::SceneObject* target);
  // The all-clear animation of the selected card-face set.
  Platform::SceneObject* GetPlayingGameOver() const;
  // The end animation is running (the win is not yet declared).
  bool IsPlayingEndAnimation() const { return _playingEndAnimation; }

  // The highest total any play of a Klondike deal can report: every card
  // paid once to a foundation and once to a column, each allowed undo
  // replaying the largest single payment (an undo keeps the score), and the
  // whole starting clock as time bonus.
  static int ScoreBound(int startingTimeCount, int scorePerSecondLeft, int undoAllowance);

  // The base fields (GameManager::ReadTableFields) and "noviceGuide",
  // "topPanel", "bottomPanel", "allClear" (the four all-clear animations,
  // one per face set), "upPos", "downPos", "leftPos", "rightPos",
  // "blockInputs".
  void ReadLayoutFields(const Platform::LayoutFields& fields);

 private:
  void ShowAllClear(Platform::SceneObject* animation);

  Platform::Ref<OstrelNoviceGuide> _noviceGuide;
  Platform::Ref<Platform::SceneObject> _topPanel;
  Platform::Ref<Platform::SceneObject> _bottomPanel;
  std::array<Platform::Ref<Platform::SceneObject>, 4> _gameOverAllClear;
  Platform::Ref<Platform::SceneObject> upPos;
  Platform::Ref<Platform::SceneObject> downPos;
  Platform::Ref<Platform::SceneObject> leftPos;
  Platform::Ref<Platform::SceneObject> rightPos;
  Platform::Ref<Platform::SceneObject> blockInputs;
  bool _playingEndAnimation = false;
};

}  // namespace Tessary::Controller
