/*
 * Runs the Klondike match around the rules object: start-up, calls passed on to the tutorial
 * guide, and the end of a won game. The rules object starts the end animation once the foundations
 * are full; the clock stops, input is blocked and the cards fly off while timed callbacks show the
 * all-clear animation, hide the cards and at last declare the win. The playing flag and the input
 * block span that whole stretch, and starting a new game clears both.
 */
#include "variants/klondike/klondike_game_manager.h"

#include <algorithm>

#include "engine/controller/cards/card.h"
#include "engine/controller/cards/table_card_faces.h"
#include "engine/controller/cards/table_hall.h"
#include "engine/model/public.h"
#include "platform/core/tweens.h"
#include "variants/klondike/klondike_card_logic.h"
#include "variants/klondike/ostrel_novice_guide.h"

namespace Tessary::Controller {

using Model::Config::Public;

namespace {

// Card j lands 0.5 + 0.04 j seconds after the start, so the last of 13 lands at 0.98 s.
constexpr double kFlyOffSeconds = 0.5;
constexpr double kFlyOffStaggerSeconds = 0.04;
constexpr double kAllClearDelaySeconds = 0.5;
// Counted from the moment the all-clear animation appears, as is the 1.8 s below: the cards go at
// 0.7 s and the win comes at 2.3 s after the end animation starts.
constexpr double kHideCardsAfterSeconds = 0.2;
constexpr double kAllClearSeconds = 1.8;

}  // namespace

KlondikeCardLogic* KlondikeGameManager::GetKlondikeCardLogic() const {
  return dynamic_cast<KlondikeCardLogic*>(_cardLogic.Get());
}

void KlondikeGameManager::ReadLayoutFields(const Platform::LayoutFields& fields) {
  ReadTableFields(fields);
  _noviceGuide = fields.ComponentAt<OstrelNoviceGuide>("noviceGuide");
  _topPanel = fields.Object("topPanel");
  _bottomPanel = fields.Object("bottomPanel");
  const std::vector<Platform::SceneObject*> allClear = fields.Objects("allClear");
  if (allClear.size() > _gameOverAllClear.size()) fields.Fail("allClear", "a table has four all-clear animations");
  // The bound covers both sizes: extra entries never reach past the array, and with fewer than
  // four the remaining slots keep what they had, null at first.
  for (std::size_t i = 0; i < std::min(allClear.size(), _gameOverAllClear.size()); ++i)
    _gameOverAllClear[i] = allClear[i];
  upPos = fields.Object("upPos");
  downPos = fields.Object("downPos");
  leftPos = fields.Object("leftPos");
  rightPos = fields.Object("rightPos");
  blockInputs = fields.Object("blockInputs");
}

void KlondikeGameManager::InitializeGame() {
  GameManager::InitializeGame();
  // The tutorial goes first, so it keeps the normal clock even when the 1-card-draw mode is on,
  // matching InitRuleToggles, which gives the tutorial the three-card rule.
  if (TableHall::Config().NoviceGuide()) {
    // The top bar stays above the tutorial's mask; the bottom bar goes.
    if (Platform::SceneObject* bottom = _bottomPanel.Get()) bottom->SetActive(false);
    Platform::SceneObject* top = _topPanel.Get();
    if (top != nullptr && _noviceGuide) top->SetParent(&_noviceGuide->sceneObject(), true);
  } else if (TableHall::Config().IsOstrel1CardDraw()) {
    _timeCount = OneCardDrawTimeCount;
  }
}

void KlondikeGameManager::InitCardLogic() {
  // Sets both the rule in force and the one for the next game from the table's configuration.
  if (KlondikeCardLogic* logic = GetKlondikeCardLogic()) logic->InitRuleToggles();
}

void KlondikeGameManager::StartNewGame() {
  // Leftovers of the last game are cleared before the base starts the new one, so that one begins
  // with the all-clear animations hidden, input open and no draw copies on the table.
  _playingEndAnimation = false;
  for (const Platform::Ref<Platform::SceneObject>& animation : _gameOverAllClear)
    if (animation) animation->SetActive(false);
  if (Platform::SceneObject* block = blockInputs.Get()) block->SetActive(false);
  if (KlondikeCardLogic* logic = GetKlondikeCardLogic()) logic->DestroyAnimationCardsAndEnableOriginal();
  GameManager::StartNewGame();
}

void KlondikeGameManager::ToggleNoviceGuideVisibility(bool visible) {
  if (OstrelNoviceGuide* guide = _noviceGuide.Get()) guide->ToggleMaskVisibility(visible);
}

void KlondikeGameManager::ShowNoviceGuideNextStep() {
  if (OstrelNoviceGuide* guide = _noviceGuide.Get()) guide->ShowNextGuideStep();
}

void KlondikeGameManager::ShowNoviceGuideFinishButton() {
  if (OstrelNoviceGuide* guide = _noviceGuide.Get()) guide->ShowFinishButton();
}

Platform::SceneObject* KlondikeGameManager::GetPlayingGameOver() const {
  const std::string front = CardShirt::Get().CurrentSelectedFrontName();
  // Slot 0 serves every face set other than the three named here, so the order of "allClear" in
  // the layout matters. The result is null when the layout left that slot empty.
  std::size_t index = 0;
  if (front == "front1") index = 1;
  if (front == "front2") index = 2;
  if (front == "front3") index = 3;
  return _gameOverAllClear[index].Get();
}

void KlondikeGameManager::MoveSuit(const std::vector<Card*>& suit, const Platform::SceneObject* target) {
  // Without a target the group stays where it is and the rest of the end animation goes on.
  if (target == nullptr) return;
  const Platform::Vector3 to = target->transform().position();
  for (std::size_t j = 0; j < suit.size(); ++j)
    Platform::MoveTo(suit[j]->sceneObject(), to, kFlyOffSeconds)
        .SetDelay(kFlyOffStaggerSeconds * static_cast<double>(j))
        .SetEase(Platform::Ease::OutSine);
}

void KlondikeGameManager::PlayAllCardsMovingToSkeletonInitialPositionsAnimation() {
  _playingEndAnimation = true;
  // Stopped before the flight, so the seconds spent on the animation do not run off the match
  // clock.
  StopGameTimer();
  if (Platform::SceneObject* block = blockInputs.Get()) block->SetActive(true);
  const KlondikeCardLogic* logic = GetKlondikeCardLogic();
  if (logic != nullptr) {
    std::vector<Card*> cards;
    for (const Platform::Ref<Card>& card : logic->CardsArray) {
      // A card hidden during play has to be shown again, or its flight would not be seen.
      card->sceneObject().SetActive(true);
      cards.push_back(card.Get());
    }
    // Card objects by index in four groups of 13, one to each side.
    const std::array<const Platform::Ref<Platform::SceneObject>*, 4> targets{&downPos, &rightPos, &leftPos, &upPos};
    const std::size_t group = Public::CARD_NUMS_OF_SUIT;
    // Groups are objects 0-12 down, 13-25 right, 26-38 left and 39-51 up. The two size checks keep
    // the iterators in range: 20 cards would give groups of 13 and 7.
    for (std::size_t g = 0; g < targets.size() && g * group < cards.size(); ++g) {
      const auto begin = cards.begin() + static_cast<std::ptrdiff_t>(g * group);
      const auto end = cards.begin() + static_cast<std::ptrdiff_t>(std::min(cards.size(), (g + 1) * group));
      MoveSuit({begin, end}, targets[g]->Get());
    }
  }
  // Chosen once here and handed on, so the object shown is the same one hidden at the end, even if
  // the selected face set changes meanwhile.
  Platform::Ref<Platform::SceneObject> chosen(GetPlayingGameOver());
  Platform::Ref<KlondikeGameManager> self(this);
  Platform::NewSequence()
      .AppendInterval(kAllClearDelaySeconds)
      .AppendCallback([self, chosen] {
        if (KlondikeGameManager* manager = self.Get()) manager->ShowAllClear(chosen.Get());
      })
      .SetTarget(*this);
}

void KlondikeGameManager::ShowAllClear(Platform::SceneObject* animation) {
  if (animation != nullptr) animation->SetActive(true);
  Platform::Ref<KlondikeGameManager> self(this);
  // This sequence and the next start together rather than one after the other, and a missing rules
  // object only skips the hiding; the win is still declared.
  Platform::NewSequence()
      .AppendInterval(kHideCardsAfterSeconds)
      .AppendCallback([self] {
        const KlondikeGameManager* manager = self.Get();
        const KlondikeCardLogic* logic = manager != nullptr ? manager->GetKlondikeCardLogic() : nullptr;
        if (logic == nullptr) return;
        for (const Platform::Ref<Card>& card : logic->CardsArray) card->sceneObject().SetActive(false);
      })
      .SetTarget(*this);
  Platform::Ref<Platform::SceneObject> shown(animation);
  Platform::NewSequence()
      .AppendInterval(kAllClearSeconds)
      .AppendCallback([self, shown] {
        KlondikeGameManager* manager = self.Get();
        if (manager == nullptr) return;
        if (Platform::SceneObject* block = manager->blockInputs.Get()) block->SetActive(false);
        if (Platform::SceneObject* played = shown.Get()) played->SetActive(false);
        // Cleared before the win is declared, so anything HasWinGame sets off already sees the end
        // animation as over.
        manager->_playingEndAnimation = false;
        manager->HasWinGame();
      })
      .SetTarget(*this);
}

int KlondikeGameManager::ScoreBound(int startingTimeCount, int scorePerSecondLeft, int undoAllowance) {
  // Once each is enough because a drop from a foundation to a column charges the foundation's
  // payment back, and the column payment is made only once per card object.
  const int perCard = Public::SCORE_MOVE_TO_ACE + Public::SCORE_MOVE_TO;
  const int largestPayment = std::max(Public::SCORE_MOVE_TO_ACE, Public::SCORE_MOVE_TO);
  // Negative allowances and times count as zero. With 180 s on the clock and 10 points per second
  // left, the time bonus adds 1800.
  return Public::KLONDIKE_CARD_NUMS * perCard + std::max(0, undoAllowance) * largestPayment +
         std::max(0, startingTimeCount) * std::max(0, scorePerSecondLeft);
}

}  // namespace Tessary::Controller
