#pragma once
// The rules object of a table: the base of every variant's rules. It holds
// the table's cards and piles, the deal order, the card size and the gaps
// between stacked cards, and runs what every variant shares: initialising
// the table, dealing, recycling the waste, the bookkeeping after each move,
// the win test and writing undo states and saved games. What differs
// between variants is a virtual operation.

#include <map>
#include <string_view>
#include <vector>

#include "engine/controller/cards/deck_spaces.h"
#include "engine/controller/cards/service_link.h"
#include "engine/controller/cards/table_audio.h"
#include "engine/controller/cards/table_hints.h"
#include "engine/controller/cards/table_match.h"
#include "engine/controller/cards/table_orientation.h"
#include "engine/controller/cards/table_undo.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/result.h"
#include "platform/core/routine.h"

namespace Platform {
class LayoutFields;
}

namespace Tessary::Controller {

class Card;
class Deck;

class CardLogic : public Platform::Behaviour {
 public:
  // Tints of draggable and non-draggable cards while HighlightDraggable is on.
  Platform::Color DraggableColor = Platform::Color::White();
  Platform::Color NondraggableColor = Platform::Color::White();
  // Every card object of the table; index i is card object i.
  std::vector<Platform::Ref<Card>> CardsArray;
  // The deal order: element i is the card number card object i shows.
  std::vector<int> CardNumberArray = std::vector<int>(52);
  std::vector<Platform::Ref<Deck>> BottomDeckArray;  // tableau columns, left to right
  std::vector<Platform::Ref<Deck>> AceDeckArray;     // foundations
  // Every pile in the order InitAllDeckArray builds; a pile's index here is
  // its DeckNum.
  std::vector<Platform::Ref<Deck>> AllDeckArray;
  Platform::Ref<Deck> WasteDeck;  // may be absent
  Platform::Ref<Deck> PackDeck;   // may be absent
  ServiceLink<ITableMatch> GameManagerComponent;
  ServiceLink<IHintManager> HintManagerComponent;
  ServiceLink<IAutoCompleteManager> AutoCompleteComponent;
  ServiceLink<IUndoPerformer> UndoPerformerComponent;
  ServiceLink<IOrientationManager> OrientationComponent;
  ServiceLink<IDeckSizeManager> DeckSizeComponent;
  // The authored gaps per orientation.
  Tessary::Controller::DeckSpacesContainer DeckSpacesContainer;
  // Whether piles tint cards by draggability.
  bool HighlightDraggable = true;
  // A deal is in play: set at the end of a deal, cleared when it is won.
  bool IsGameStarted = false;
  // The stock is empty, so the next stock tap recycles the waste; variants
  // set it in their stock tap, every deal, undo and load clears it.
  bool IsNeedResetPack = false;
  // The table's sound player, taken when the rules object starts.
  ServiceLink<IAudioController> AudioCtrl;
  // The current gap of each kind, in world units.
  std::map<DeckSpacesTypes, float> SpacesDict;

  float DeckWidth() const { return _deckWidth; }
  float DeckHeight() const { return _deckHeight; }
  // Deals dealt on this table so far (each successful Shuffle counts one).
  int DealCount() const { return _dealCount; }

  // The variant's card count.
  virtual int CardNums() const = 0;
  // InitCardNodes, InitAllDeckArray, then an empty undo stack. Variants that
  // override it call the base after their own set-up.
  virtual void InitCardLogic();
  // Rebuilds the card size and SpacesDict for the current orientation.
  virtual void InitializeSpacesDictionary();
  // Hooks run when the table controller is created and destroyed.
  virtual void SubscribeEvents() = 0;
  virtual void UnsubscribeEvents() = 0;
  // Starting a fresh game without leaving the table.
  virtual void OnNewGameStart() = 0;
  // Fills CardNumberArray with the next deal: a uniform random permutation
  // here. A variant that deals from outside (the match record, a file)
  // goes through InitSpecificCardNums or TakeMatchDeal and passes on their
  // refusal.
  virtual Platform::Status GenerateRandomCardNums();
  // The variant's deal. At entry every card lies in the stock in deal order
  // (card object 0 lowest).
  virtual void InitDeckCards() = 0;
  // Foundations, then columns, then the waste and the stock when present;
  // then each pile's DeckNum is its index.
  virtual void InitAllDeckArray();
  // The drop of `card` (with the run above it): moves it when a pile takes
  // it, with an undo state first and ActionAfterEachStep after; otherwise
  // leaves it where it came from. The card stays dragging until it returns.
  virtual Platform::Routine OnDragEnd(Platform::Ref<Card> card) = 0;
  // A tap on the stock: draw, or recycle the waste.
  virtual void OnClickPack() = 0;
  // All foundations complete: the match is won.
  virtual void CheckWinGame();
  // Starts a deal: the next deal order (or the same one again with
  // bReplay), dealt by InitDeckCards. A refused deal starts no game.
  virtual Platform::Status Shuffle(bool bReplay);
  // Called after the deal and after every step; a variant may refresh the
  // stock's look.
  virtual void SetPackDeckBg() {}
  // Lands the table's own animations at once. Here: every tween on a card
  // completes (the deal's glides and turns); a variant that animates copies
  // of cards lands those too.
  virtual void CompleteAnimations();

  // The gap of that kind; 0 when there is no record for it.
  float GetSpaceFromDictionary(DeckSpacesTypes type) const;
  // Replaces the deal order by one from outside after checking it: exactly
  // CardNums distinct card numbers 0 .. CardNums - 1. Anything else is
  // refused with a log line and leaves the order as it was.
  Platform::Status InitSpecificCardNums(const std::vector<int>& numsArray);
  // The match record's deal, through InitSpecificCardNums; with the hall's
  // debug switch on each number is logged after `logPrefix`.
  Platform::Status TakeMatchDeal(std::string_view logPrefix);
  // Every waste card back to the stock, top first, so the next pass draws
  // in the same order.
  void MoveFromWasteToPack();
  // The bookkeeping after every move and stock tap.
  void ActionAfterEachStep();
  // Input that changes the table (a tap, a drag, the stock, undo, ending,
  // pausing, a new screen size) calls this first: a running completion
  // makes its remaining moves, a running glide jumps to its end and its
  // drop is made (IHintManager::CompleteGlide), and the table's own
  // animations (the deal, stock draws) land, so the input acts on a table
  // at rest.
  void CompleteGlides();
  void RestoreInitialState();
  void WriteUndoState(bool isTemp);
  // An undo state, then the saved game with the table's time, steps and score.
  void SaveGameState(bool isTempState);

  void Start() override;
  // Watches the screen size: a new one lands running glides first.
  void Update() override;
  void OnDisable() override;

 protected:
  // The table's parts from a variant's layout fields: "cards",
  // "foundations", "columns" (lists of paths), "waste", "stock",
  // "gameManager", "hintManager", "autoComplete", "undoPerformer",
  // "orientation", "deckSize" (paths), "spaces" (the spacing records),
  // "draggableColor", "nondraggableColor". Every pile named gets this
  // rules object.
  void ReadTableFields(const Platform::LayoutFields& fields);

  IHintManager& Hints() const { return HintManagerComponent.Use(); }
  IUndoPerformer& Undo() const { return UndoPerformerComponent.Use(); }

 private:
  void InitCardNodes();
  Platform::Status RefuseDeal(std::string reason);

  Platform::Vector2 _screenSize;
  float _rootScale = 0.0f;
  float _deckWidth = 0.0f;
  float _deckHeight = 0.0f;
  int _dealCount = 0;
};

}  // namespace Tessary::Controller
