#pragma once
// A minimal variant for the engine's tests and benchmarks: four
// foundations, a few tableau columns, a waste and a stock. Column c is dealt
// c + 1 cards; the rest stay in the stock. Foundations take the next card
// of their suit (an ace when empty), columns take anything. A move onto a
// foundation scores 100, a stock tap draws one card or recycles the waste.
// MiniTable builds the whole table on a fresh engine on the virtual clock.

#include <memory>
#include <vector>

#include "engine/controller/hints/auto_complete_manager.h"
#include "engine/controller/cards/card.h"
#include "engine/controller/cards/card_logic.h"
#include "engine/controller/cards/deck.h"
#include "engine/controller/match/game_manager.h"
#include "engine/controller/hints/hint_manager.h"
#include "engine/controller/cards/table_hall.h"
#include "engine/controller/undo/undo_performer.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Tessary::Controller::Testing {

class MiniCard final : public Card {
 public:
  void InitWithNumber(int cardNum) override;
  void OnTapToPlace() override { ++TapsToPlace; }
  int TapsToPlace = 0;
};

class MiniDeck final : public Deck {
 public:
  // Raises every card to the front in pile order.
  void UpdateCardsPosition(bool firstTime) override;
  bool LayoutBringsCardsToFront() const override { return BringsCardsToFront; }
  // Off: the pile does not say so, and an undo restores the recorded order first.
  bool BringsCardsToFront = true;
  bool AcceptCard(Card& card) override;
  void UpdateDraggableStatus() override;
  void UpdateBackgroundColor() override;
};

class MiniCardLogic final : public CardLogic {
 public:
  explicit MiniCardLogic(int cardNums = 52) : _cardNums(cardNums) {}

  int CardNums() const override { return _cardNums; }
  void SubscribeEvents() override { ++Subscriptions; }
  void UnsubscribeEvents() override { --Subscriptions; }
  void OnNewGameStart() override {}
  Platform::Status GenerateRandomCardNums() override;
  void InitDeckCards() override;
  Platform::Routine OnDragEnd(Platform::Ref<Card> card) override;
  void OnClickPack() override;

  // Moves the top `count` cards of `from` onto `to` as a drop does, when
  // `to` accepts them; false otherwise.
  bool Move(Deck& from, int count, Deck& to);

  // Frames a drop takes before it is decided (0: at once, as most variants).
  int DropDelayFrames = 0;
  // A deal from outside instead of a random one, when set.
  std::vector<int> OutsideDeal;
  bool UseOutsideDeal = false;
  // Event hooks subscribed and not yet unsubscribed, over every table.
  static inline int Subscriptions = 0;

 private:
  int _cardNums;
};

class MiniGameManager final : public GameManager {
 public:
  void InitCardLogic() override {}
  void SetClock(int seconds) {
    _timeCount = seconds;
    SetTimeLabel(seconds);
  }
};

// The test variant's move search: every candidate card that is not on a
// foundation, onto every foundation or column that takes it; the moves
// onto foundations are the completion moves, and the only ones searched
// for during completion. Its glide is the shared one.
class MiniHintManager final : public HintManager {
 public:
  void GenerateHints(bool isAutoComplete) override;
  Platform::Routine HintTranslate(HintData data) override { return GlideHint(std::move(data)); }
  // Added to every drop point (a glide whose destination then refuses the drop).
  Platform::Vector3 DropPointShift;
};

// The test variant keeps the shared save record under its own key.
class MiniUndoPerformer final : public UndoPerformerOf<UndoData> {
 public:
  static constexpr std::string_view Key = "MiniLastGame";
  std::string_view LastGameKey() const override { return Key; }
};

struct MiniTableOptions {
  int cardNums = 52;
  int columns = 3;
  // Deals this order through InitSpecificCardNums when not empty.
  std::vector<int> deal;
  // A real undo performer with its button, instead of the table without undo.
  bool undo = false;
  // Real hint and auto-complete managers (with an auto-complete button),
  // instead of a table without hints.
  bool hints = false;
};

// The whole table, built inactive so its parts can be wired first; Open
// wakes it and runs the first frame, which deals.
class MiniTable {
 public:
  explicit MiniTable(MiniTableOptions options = {});
  ~MiniTable();
  MiniTable(const MiniTable&) = delete;
  MiniTable& operator=(const MiniTable&) = delete;

  void Open();
  void Frames(int count) { engine->RunFrames(count); }
  // Runs whole seconds of frames at the current target rate.
  void Seconds(int seconds);

  // The identity deal: card object i shows card number i.
  static std::vector<int> IdentityDeal(int count);

  std::unique_ptr<Platform::Engine> engine;
  StandaloneHall hall;
  Platform::SceneObject* root = nullptr;
  Platform::SceneObject* cardLayer = nullptr;
  Platform::SceneObject* winLayer = nullptr;
  Platform::Text* timeLabel = nullptr;
  Platform::Text* scoreLabel = nullptr;
  Platform::Text* timeWinLabel = nullptr;
  Platform::Text* scoreWinLabel = nullptr;
  Platform::Text* totalScoreLabel = nullptr;
  Platform::SceneObject* scoreIcon = nullptr;
  MiniCardLogic* logic = nullptr;
  MiniGameManager* manager = nullptr;
  std::vector<MiniDeck*> foundations;
  std::vector<MiniDeck*> columns;
  MiniDeck* waste = nullptr;
  MiniDeck* stock = nullptr;
  std::vector<MiniCard*> cards;
  // With options.hints.
  MiniHintManager* hints = nullptr;
  AutoCompleteManager* autoComplete = nullptr;
  Platform::SceneObject* autoCompleteButton = nullptr;
  // With options.undo.
  MiniUndoPerformer* undo = nullptr;
  Platform::Button* undoButton = nullptr;
  Platform::Text* undoCountText = nullptr;
  Platform::Image* undoImage = nullptr;
  Platform::SceneObject* undoText = nullptr;
  Platform::SceneObject* undoTextDisable = nullptr;
  Platform::SpritePtr undoEnableSprite;
  Platform::SpritePtr undoDisableSprite;

 private:
  void AddHints();
  void AddUndo();
};

}  // namespace Tessary::Controller::Testing
