#pragma once
// The moves possible now and the glides that show or make them. After the
// deal, every step and every undo the table rebuilds the candidate cards
// and runs the variant's search (GenerateHints), which fills Hints (every
// possible move, in search order) and AutoCompleteHints (the moves
// completion may make). One list serves three requests:
//  - the hint button glides the next move's card to its destination and
//    back, cycling through Hints;
//  - tap-to-place glides a tapped card to its first destination and drops
//    it there;
//  - auto-complete glides the first completion move and drops it.
// A glide runs at most once at a time; while it runs cards cannot be
// picked up. Each variant derives its hint manager and supplies the search
// and the glide (HintTranslate), which most variants take from GlideHint.

#include <cstdint>
#include <vector>

#include "engine/controller/cards/service_link.h"
#include "engine/controller/cards/table_hints.h"
#include "engine/model/hint_element.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace Tessary::Controller {

class AutoCompleteManager;
class CardLogic;

enum class HintType : std::int32_t {
  Hint = 0,          // the hint button
  CardClick = 1,     // tap-to-place
  AutoComplete = 2,
};

// One request for a glide.
struct HintData {
  // Seconds the glide takes.
  float HintTime = 0.0f;
  HintType Type = HintType::Hint;
  // The tapped card, or none.
  Platform::Ref<::Tessary::Controller::Card> Card;
  bool HintButtonPressed = false;
};

class HintManager : public Platform::Behaviour, public IHintManager {
 public:
  // The cards that may start a move, rebuilt before every search.
  std::vector<Platform::Ref<::Tessary::Controller::Card>> IsAvailableForMoveCardArray;
  std::vector<Model::HintElement> Hints;
  std::vector<Model::HintElement> AutoCompleteHints;
  // The entry of Hints the hint button shows next; every search resets it.
  int CurrentHintIndex = 0;
  // The glided card's drawing-order index before the glide, to put it back.
  int CurrentHintSiblingIndex = 0;
  float TapToPlaceTranslateTime = 0.2f;
  float HintTranslateTime = 0.75f;

  // The table's parts; set before the table starts.
  void SetTable(CardLogic& cardLogic, AutoCompleteManager* autoComplete);

  // Tap-to-place: glide the card to its first destination and drop it.
  void HintAndSetByClick(::Tessary::Controller::Card& card) override;
  // The glide of one request, as a routine (GlideHint for most variants).
  virtual Platform::Routine HintTranslate(HintData data) = 0;
  // Candidates for normal play: every draggable card in card-object order;
  // a foundation's card only when it is its top card and isAutoComplete is
  // false. Then the search for normal play.
  void UpdateAvailableForDragCards(bool isAutoComplete) override;
  // Candidates for completion: every draggable card not on a foundation.
  void UpdateAvailableForAutoCompleteCards() override;
  // The variant's search: fills Hints and AutoCompleteHints, resets
  // CurrentHintIndex to 0 and ends with
  // ActivateAutoCompleteHintButton(!AutoCompleteHints.empty()).
  virtual void GenerateHints(bool isAutoComplete) = 0;
  // The move a tap on `card` makes: the index in `list` of the card's first
  // move, or -1 when it has none. A variant may remember earlier taps.
  virtual int TappedHintIndex(const std::vector<Model::HintElement>& list, const ::Tessary::Controller::Card& card);
  // The offset from a destination's top card to the drop point: one open
  // tableau gap when the card lies on a column, else none.
  virtual Platform::Vector3 GetHintSpace(const ::Tessary::Controller::Card& targetCard) const;
  // Where a card must be let go over `destination` to land on it now: one
  // hint space off its top card, or the pile itself when it is empty.
  Platform::Vector3 DropPointOn(const Deck& destination) const;

  // Starts the glide of a request when there is a move, no glide runs and
  // the manager is active; otherwise plays the Error sound.
  void Hint(HintData data);
  // One completion move, glided over `time` seconds.
  void HintAndSet(float time);
  // The hint button.
  void HintButtonAction();
  bool IsHasHint() const { return !Hints.empty(); }
  bool IsHasAutoCompleteHint() const { return !AutoCompleteHints.empty(); }
  bool IsHasHintForCard(const ::Tessary::Controller::Card& card) const override;
  // Completion is possible (true) or not, after a search.
  void ActivateAutoCompleteHintButton(bool isActive);
  // Stops a running glide.
  void ResetHint() override;
  void CompleteGlide() override;
  bool IsHintProcess() const override { return _isHintProcess; }
  bool IsHintWasUsed() const override { return _isHintWasUsed; }
  void SetHintWasUsed(bool used) override { _isHintWasUsed = used; }
  // Searches run so far; completion tells by it whether its move took place.
  std::uint64_t SearchCount() const { return _searches; }

  void OnDisable() override { ResetHint(); }

 protected:
  // The glide every table variant shares. It picks the move (AutoComplete:
  // the first completion move; CardClick: the first move of the tapped
  // card, or the Error sound when it has none; Hint: entry
  // CurrentHintIndex), raises the card's run to the front and moves the
  // card from FromPosition to ToPosition over HintTime seconds, the run
  // following a frame behind. A Hint glide then puts the card back and
  // advances CurrentHintIndex; the other two drop the card through
  // CardLogic::OnDragEnd, so the move happens as for a dragged card. With
  // tweens set to complete instantly the glide takes no frames.
  Platform::Routine GlideHint(HintData data);
  void SetHintProcess(bool running) { _isHintProcess = running; }
  CardLogic* Logic() const { return _cardLogicComponent.Get(); }

  Platform::Ref<CardLogic> _cardLogicComponent;
  Platform::Ref<AutoCompleteManager> _autoCompleteComponent;

 private:
  bool _isHintProcess = false;
  bool _isHintWasUsed = false;
  Platform::RoutineHandle _hintRoutine;
  // Where the glided card lay when its glide began: its drop moves it only
  // from there.
  struct GlideStart {
    Platform::Ref<Deck> pile;
    int index = -1;
    int count = 0;
    int cardNumber = -1;
    // Where the destination took cards then.
    Platform::Vector3 aimedAt;
  };
  bool StillWhereTheGlideBegan(const Card& card) const;
  // The end of a glide, reached or jumped to.
  void LandGlide(bool interrupted);

  // The move being (or last) glided, for putting its card back.
  Model::HintElement _glided;
  HintType _glideType = HintType::Hint;
  GlideStart _glideStart;
  std::uint64_t _searches = 0;
};

}  // namespace Tessary::Controller
