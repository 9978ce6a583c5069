#pragma once
// A whole TriPeaks table built in code: the layout pile, the waste and the
// stock, 52 cards, the rules object and the table controller, the effects,
// the input blocker, the clock and score labels, the end window and the
// layout switching list. It is built inactive so its owner can wire the rest
// (hall, services) first; Open() wakes it, and the first frame deals. The
// headless table runner, the tests and the benchmarks play on it.

#include <memory>
#include <vector>

#include "platform/core/scene_object.h"
#include "platform/ui/text.h"
#include "variants/layouts/tripeaks_layout_container.h"
#include "variants/tripeaks/tripeaks_card.h"
#include "variants/tripeaks/tripeaks_card_logic.h"
#include "variants/tripeaks/tripeaks_deck.h"
#include "variants/tripeaks/tripeaks_game_manager.h"
#include "variants/tripeaks/tripeaks_hint_manager.h"
#include "variants/tripeaks/tripeaks_undo_performer.h"

namespace Tessary::Controller {

class TripeaksTable {
 public:
  // The card every layout slot holds, in canvas units.
  static constexpr Platform::Vector2 kCardSize{111.0f, 157.0f};
  // Match tables count undos: three a game.
  static constexpr int kUndoCounts = 3;

  // Builds the table under `parent` (the top of the scene when null) on the
  // current engine, dealing from `layouts`.
  explicit TripeaksTable(std::shared_ptr<TripeaksLayoutContainer> layouts, Platform::SceneObject* parent = nullptr);

  void Open() { root->SetActive(true); }

  Platform::SceneObject* root = nullptr;
  Platform::SceneObject* cardLayer = nullptr;
  Platform::SceneObject* winLayer = nullptr;
  Platform::SceneObject* blockInputs = nullptr;
  Platform::SceneObject* animationContainer = nullptr;
  // Plus200, Plus400, Plus800 and the perfect-clear effect.
  std::vector<Platform::SceneObject*> effects;
  Platform::Text* timeLabel = nullptr;
  Platform::Text* scoreLabel = nullptr;
  Platform::Text* timeWinLabel = nullptr;
  Platform::Text* scoreWinLabel = nullptr;
  Platform::Text* totalScoreLabel = nullptr;
  Platform::SceneObject* layoutsContent = nullptr;
  VisualiseElement* layoutTile = nullptr;
  TripeaksCardLogic* logic = nullptr;
  TripeaksGameManager* manager = nullptr;
  TripeaksHintManager* hints = nullptr;
  TripeaksUndoPerformer* undo = nullptr;
  Platform::Button* undoButton = nullptr;
  Platform::Text* undoCountText = nullptr;
  TripeaksDeck* layout = nullptr;
  TripeaksDeck* waste = nullptr;
  TripeaksDeck* stock = nullptr;
  std::vector<TripeaksCard*> cards;
  std::shared_ptr<TripeaksLayoutContainer> layouts;
};

}  // namespace Tessary::Controller
