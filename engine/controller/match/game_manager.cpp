#include "engine/controller/match/game_manager.h"

#include <array>
#include <charconv>
#include <cmath>

#include "engine/controller/cards/card.h"
#include "engine/controller/cards/card_logic.h"
#include "engine/controller/cards/deck.h"
#include "engine/controller/cards/table_hall.h"
#include "engine/controller/cards/table_layout_fields.h"
#include "framework/uni_event.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/core/tweens.h"
#include "platform/ui/animator.h"

namespace Tessary::Controller {

using ClientFramework::Callback;
using ClientFramework::GameEventType;
using ClientFramework::UniEvent;
using Model::Enum::HandOrientation;

namespace {

constexpr std::string_view kTag = "GameManager";

// The number with a leading 0 when it has one character only; appended
// without temporaries, as the clock label is rewritten every second.
void AppendTwoDigits(std::string& text, int value) {
  std::array<char, 12> digits;
  char* end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
  if (end - digits.data() < 2) text += '0';
  text.append(digits.data(), static_cast<std::size_t>(end - digits.data()));
}

// Ties go to the even neighbour, as the end window's count-ups round.
int RoundHalfToEven(double value) { return static_cast<int>(std::nearbyint(value)); }

void Show(const Platform::Ref<Platform::Text>& label, std::string text) {
  if (Platform::Text* shown = label.Get()) shown->SetText(std::move(text));
}

}  // namespace

bool GameManager::HasMatchEnded() const {
  const CardLogic* logic = _cardLogic.Get();
  return logic != nullptr && _endedDeal != 0 && _endedDeal == logic->DealCount();
}

void GameManager::SetCardLogic(CardLogic& cardLogic) { _cardLogic = cardLogic; }

void GameManager::SetLayers(Platform::SceneObject* cardLayer, Platform::SceneObject* winLayer) {
  _cardLayer = cardLayer;
  _winLayer = winLayer;
}

void GameManager::SetTableLabels(Platform::Text* time, Platform::Text* score) {
  _timeLabel = time;
  _scoreLabel = score;
}

void GameManager::SetWinLabels(Platform::Text* time, Platform::Text* score, Platform::Text* total) {
  _timeWinLabel = time;
  _scoreWinLabel = score;
  _totalScoreLabel = total;
}

void GameManager::SetWinIcons(Platform::SceneObject* score, Platform::SceneObject* time, Platform::SceneObject* total) {
  _winLayerScoreIcon = score;
  _winLayerTimeIcon = time;
  _winTotalIcon = total;
}

void GameManager::ReadTableFields(const Platform::LayoutFields& fields) {
  if (CardLogic* logic = fields.ComponentAt<CardLogic>("cardLogic")) SetCardLogic(*logic);
  SetUndoPerformer(ReadServiceLink<IUndoPerformer>(fields, "undoPerformer"));
  SetAutoComplete(ReadServiceLink<IAutoCompleteManager>(fields, "autoComplete"));
  SetOrientationManager(ReadServiceLink<IOrientationManager>(fields, "orientation"));
  SetLayers(fields.Object("cardLayer"), fields.Object("winLayer"));
  SetTableLabels(fields.ComponentAt<Platform::Text>("timeLabel"), fields.ComponentAt<Platform::Text>("scoreLabel"));
  SetWinLabels(fields.ComponentAt<Platform::Text>("timeWinLabel"), fields.ComponentAt<Platform::Text>("scoreWinLabel"),
               fields.ComponentAt<Platform::Text>("totalScoreLabel"));
  SetWinIcons(fields.Object("winScoreIcon"), fields.Object("winTimeIcon"), fields.Object("winTotalIcon"));
}

void GameManager::Awake() {
  InitializeGame();
  _startingTimeCount = _timeCount;
  if (const Platform::Text* label = _timeLabel.Get()) _timeLabelColor = label->color();
  (void)UniEvent::AddListener<>(GameEventType::EndGameNow, Callback<>::Bind<&GameManager::ShowScorePanel>(this));
  (void)UniEvent::AddListener<bool>(GameEventType::GamePause,
                                    Callback<bool>::Bind<&GameManager::HandlePausingGame>(this));
}

void GameManager::InitializeGame() {
  Platform::Time::SetTargetFrameRate(TargetFrameRate);
  _undoPerformComponent->Initialize();
  _soundEnable = true;
  _autoCompleteEnable = true;
  if (CardLogic* logic = _cardLogic.Get()) logic->SubscribeEvents();
  _audioController = TableAudio::Link();
}

void GameManager::Start() {
  CardLogic* logic = _cardLogic.Get();
  if (logic == nullptr) {
    Platform::Log::Error(kTag, "the table has no rules object; nothing is dealt");
    return;
  }
  logic->InitCardLogic();
  (void)logic->Shuffle(false);  // a refused deal has been logged; the table then stays empty
  InitMenuView(false);
}

void GameManager::StartNewGame() {
  CardLogic* logic = _cardLogic.Get();
  if (logic == nullptr) return;
  StopGameTimer();
  logic->HintManagerComponent->ResetHint();
  _autoCompleteComponent->ResetForNewGame();
  for (const Platform::Ref<Platform::Text>& label :
       {_timeLabel, _scoreLabel, _timeWinLabel, _scoreWinLabel, _totalScoreLabel})
    if (label) Platform::KillTweensOf(*label);
  for (const Platform::Ref<Platform::SceneObject>& icon : {_winLayerScoreIcon, _winLayerTimeIcon, _winTotalIcon}) {
    if (!icon) continue;
    Platform::KillTweensOf(*icon);
    icon->transform().SetLocalScale(Platform::Vector3::One());
  }
  Platform::KillTweensOf(*this);
  for (const Platform::Ref<Card>& each : logic->CardsArray) {
    Card* card = each.Get();
    if (card == nullptr) continue;
    Platform::KillTweensOf(card->sceneObject());
    card->HadAddedScoreForBottomDeck = false;
    card->HadUsedOneMoveForNoviceGuide = false;
    card->transform().SetLocalEulerAngles({});
    card->sceneObject().SetActive(true);
  }
  if (Platform::SceneObject* layer = _cardLayer.Get()) layer->SetActive(true);
  if (Platform::SceneObject* layer = _winLayer.Get()) layer->SetActive(false);
  _timeCount = _startingTimeCount;
  _stepCount = 0;
  _lastTotal = 0;
  isGamePaused = false;
  isTimerTextColorChangedToRed = false;
  if (Platform::Text* label = _timeLabel.Get()) label->SetColor(_timeLabelColor);
  Start();
}

void GameManager::OnDestroy() {
  if (CardLogic* logic = _cardLogic.Get()) logic->UnsubscribeEvents();
  (void)UniEvent::RemoveListener<>(GameEventType::EndGameNow, Callback<>::Bind<&GameManager::ShowScorePanel>(this));
  (void)UniEvent::RemoveListener<bool>(GameEventType::GamePause,
                                       Callback<bool>::Bind<&GameManager::HandlePausingGame>(this));
}

void GameManager::InitMenuView(bool isLoadGame) {
  SetTimeLabel(_timeCount);
  _scoreCount = isLoadGame ? _undoPerformComponent->SavedScore() : 0;
  ShowScore();
  StopGameTimer();
}

void GameManager::ResumeSavedGame() {
  _timeCount = std::max(0, _undoPerformComponent->SavedTime());
  _stepCount = std::max(0, _undoPerformComponent->SavedSteps());
  InitMenuView(true);
}

void GameManager::SetTimeLabel(int seconds) {
  std::string text;
  AppendTwoDigits(text, (seconds % 3600) / 60);
  text += ':';
  AppendTwoDigits(text, seconds % 60);
  Show(_timeLabel, std::move(text));
}

void GameManager::ShowScore() { Show(_scoreLabel, std::to_string(_scoreCount)); }

void GameManager::StartTimer() {
  if (_timeRoutine.IsRunning() || HasMatchEnded()) return;
  _timeRoutine = StartRoutine(TimeRoutine());
}

void GameManager::StopGameTimer() { _timeRoutine.Stop(); }

Platform::Routine GameManager::TimeRoutine() {
  // Ticks on whole seconds from the start, on the integer frame time, so the
  // clock keeps wall-clock pace whatever the frame rate.
  Platform::Micros due = Platform::Time::NowMicros();
  while (true) {
    due += Platform::kMicrosPerSecond;
    Platform::WaitUntil tick([due] { return Platform::Time::NowMicros() >= due; });
    co_await tick;
    ClockTick();
    if (_timeCount <= 0) {
      _timeRoutine = {};
      HasWinGame();
      co_return;
    }
  }
}

void GameManager::ClockTick() {
  if (!TableHall::Config().NoviceGuide() && !isGamePaused) --_timeCount;
  if (!isTimerTextColorChangedToRed && _timeCount <= RedTimeThreshold) {
    if (Platform::Text* label = _timeLabel.Get()) label->SetColor(redTextColor);
    isTimerTextColorChangedToRed = true;
  }
  SetTimeLabel(_timeCount);
}

void GameManager::CardMove() {
  ++_stepCount;
  if (_stepCount > 0 && !_timeRoutine.IsRunning()) StartTimer();
}

void GameManager::AddScoreValue(int value) {
  _scoreCount = std::max(0, _scoreCount + value);
  ShowScore();
  TableHall::ScorePrefs().UpdateGameScore(_scoreCount);
}

void GameManager::HasWinGame() {
  const CardLogic* logic = _cardLogic.Get();
  if (logic == nullptr || logic->DealCount() == 0) {
    Platform::Log::Warning(kTag, "no deal is in play; there is no match to end");
    return;
  }
  if (HasMatchEnded()) {
    Platform::Log::Info(kTag, "the match of this deal has already ended; its result stands");
    return;
  }
  _endedDeal = logic->DealCount();

  if (Platform::SceneObject* layer = _cardLayer.Get()) layer->SetActive(false);
  if (Platform::SceneObject* layer = _winLayer.Get()) layer->SetActive(true);
  StopGameTimer();
  const int total = PlayWinLayerAnimation();
  _lastTotal = total;
  _audioController->Play(AudioType::Win);
  AppearWindow(_winLayer.Get());

  // The tutorial has no match record: it shows the end window and reports
  // nothing; the player leaves it through BackToHall.
  if (TableHall::Config().NoviceGuide()) {
    Platform::Log::Info(kTag, "the tutorial ended with ", total, "; a tutorial reports no match result");
    return;
  }
  UniEvent::Run<int>(GameEventType::OstrelGameResultSubmit, total);
  if (const TableMatchRecord* record = TableHall::Data().SolitaireData()) {
    TableHall::Analytics().LogEvent("solitaire_summary", "SolitaireSeedID", record->gameId, "SolitaireScore", total,
                                    "SolitaireGameCompleted", _autoCompleteComponent->HasCompletedTheGame(),
                                    "SolitaireTimeLeftInSeconds", _timeCount);
  }
}

int GameManager::PlayWinLayerAnimation() {
  const int timeScore = _timeCount * TableHall::Config().ScoreAmountPerSecondsLeft();
  const int total = timeScore + _scoreCount;
  PulseIcon(_winLayerScoreIcon, 0.5);
  PulseIcon(_winLayerTimeIcon, 0.75);
  PulseIcon(_winTotalIcon, 1.0);
  CountUp(_scoreWinLabel, _scoreCount, 0.75);
  CountUp(_timeWinLabel, timeScore, 1.0);
  CountUp(_totalScoreLabel, total, 1.5);
  return total;
}

void GameManager::CountUp(const Platform::Ref<Platform::Text>& label, int target, double seconds) {
  Platform::Text* text = label.Get();
  if (text == nullptr) return;
  text->SetText("0");
  Platform::ValueTo(0.0f, static_cast<float>(target), seconds,
                    [label](float value) { Show(label, std::to_string(RoundHalfToEven(value))); })
      .SetTarget(*text)
      .OnComplete([label, target] { Show(label, std::to_string(target)); });
}

void GameManager::PulseIcon(const Platform::Ref<Platform::SceneObject>& icon, double delay) {
  Platform::SceneObject* object = icon.Get();
  if (object == nullptr) return;
  Platform::NewSequence()
      .AppendInterval(delay)
      .Append(Platform::ScaleTo(*object, 1.35f, 0.25))
      .Append(Platform::ScaleTo(*object, 1.0f, 0.25))
      .SetTarget(*object);
}

void GameManager::AppearWindow(Platform::SceneObject* window) {
  Platform::Animator* animator = window != nullptr ? window->GetComponent<Platform::Animator>() : nullptr;
  if (animator == nullptr) return;
  _audioController->Play(AudioType::WindowOpen);
  animator->SetTrigger(_appearTrigger);
}

void GameManager::DisappearWindow(Platform::SceneObject* window, std::function<void()> onDisappear) {
  Platform::Animator* animator = window != nullptr ? window->GetComponent<Platform::Animator>() : nullptr;
  if (animator == nullptr) return;
  _audioController->Play(AudioType::WindowClose);
  animator->SetTrigger(_disappearTrigger);
  if (!onDisappear) return;
  Platform::NewSequence().AppendInterval(_windowAnimationTime).AppendCallback(std::move(onDisappear)).SetTarget(*this);
}

void GameManager::BackToHall() {
  if (TableHall::Config().NoviceGuide())
    UniEvent::Run<int>(GameEventType::GameResultDetailsShowNovice, _scoreCount);
  else
    UniEvent::Run<>(GameEventType::GameResultDetailsShow);
  UniEvent::Run<>(GameEventType::BackHallFromGame);
}

void GameManager::ClickExit() {
  UniEvent::Run<bool>(GameEventType::GamePause, true);
  TableHall::UI().ShowUI(UIGameEndNow);
}

void GameManager::ClickSettings() { TableHall::Zone().ShowSettingsInGame(false, false); }

void GameManager::OnClickSoundSwitch() {
  _soundEnable = !_soundEnable;
  _audioController->SetMute(!_soundEnable);
}

void GameManager::OnClickAutoCompleteEnablingSwitch() {
  _autoCompleteEnable = !_autoCompleteEnable;
  _autoCompleteComponent->SetEnableAutoCompleteFeature(_autoCompleteEnable);
}

void GameManager::OnClickHighlightDraggableSwitch() {
  CardLogic* logic = _cardLogic.Get();
  if (logic == nullptr) return;
  logic->HighlightDraggable = !logic->HighlightDraggable;
  for (const Platform::Ref<Deck>& pile : logic->AllDeckArray)
    if (pile) pile->UpdateBackgroundColor();
}

void GameManager::OnClickOrientationSwitch() {
  IOrientationManager& orientation = _orientationManager.Use();
  orientation.SetHandOrientation(orientation.GetHandOrientation() == HandOrientation::RIGHT ? HandOrientation::LEFT
                                                                                           : HandOrientation::RIGHT);
  orientation.SetOrientation();
}

void GameManager::OnClickOrientationStateSwitch() {
  IOrientationManager& orientation = _orientationManager.Use();
  orientation.SwitchOrientationType(orientation.GetOrientationType() == OrientationType::Portrait
                                        ? OrientationType::Landscape
                                        : OrientationType::Portrait);
}

void GameManager::OnApplicationPause(bool paused) { OnBackground(paused); }

void GameManager::OnApplicationFocus(bool focused) { OnBackground(!focused); }

void GameManager::ShowScorePanel() {
  if (CardLogic* logic = _cardLogic.Get()) logic->CompleteGlides();
  HasWinGame();
}

void GameManager::HandlePausingGame(bool pausing) {
  if (CardLogic* logic = _cardLogic.Get(); logic != nullptr && pausing) logic->CompleteGlides();
  isGamePaused = pausing;
}

void GameManager::OnBackground(bool leaving) {
  CardLogic* logic = _cardLogic.Get();
  if (logic != nullptr && leaving) logic->CompleteGlides();
  if (logic == nullptr || !logic->IsGameStarted) {
    Platform::Log::Warning(kTag, "Game does not started.");
    return;
  }
  if (leaving)
    logic->SaveGameState(true);
  else
    _undoPerformComponent->Undo(true);
}

}  // namespace Tessary::Controller
