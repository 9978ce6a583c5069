/*
 * Hosts one table and plays it as a person would. The constructor fills and installs the hall,
 * Open builds the table from the variant's layout file and has it dealt, and commands then go
 * through Run, which answers with an empty string or the reason for the refusal. Waiting is done
 * by stepping the engine: Settle steps until tweens, hint, auto-complete and variant are at rest.
 * Methods that reach for the table's rules, such as Idle and RunCommand, need a successful Open
 * first.
 */
#include "variants/runner/table_session.h"

#include <map>
#include <numeric>

#include "engine/controller/cards/card.h"
#include "engine/controller/cards/deck.h"
#include "engine/controller/match/table_keys.h"
#include "engine/controller/match/ui_game_end_now_panel.h"
#include "engine/controller/statistics/statistics_controller.h"
#include "framework/uni_event.h"
#include "platform/core/event_system.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/core/player_prefs.h"
#include "platform/core/scene_object.h"
#include "platform/ui/behaviour_registry.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/layout_file.h"
#include "platform/ui/ui_assets.h"
#include "variants/runner/card_drop.h"
#include "variants/runner/portrait_screen_fit.h"

namespace Tessary::Runner {

using Controller::Card;
using Controller::Deck;
using Model::Enum::DeckType;

namespace {

constexpr std::string_view kTag = "TableRunner";
// The longest a table is given to come to rest after a command.
constexpr double kSettleSeconds = 60.0;
constexpr std::string_view kEndNowPanelLayout = "tables/end_now_panel.layout.json";

// Tables share their parsed layouts and the assets they name for the whole
// process: a runner playing many deals reads each file once.
class TableContent {
 public:
  // Only a successful load is cached, so a path that failed is tried again the next time.
  static Platform::Result<Platform::LayoutFilePtr> Layout(const std::string& path) {
    auto& cache = Cache();
    if (auto found = cache.find(path); found != cache.end()) return found->second;
    Platform::Result<Platform::LayoutFilePtr> loaded = Platform::LayoutFile::LoadFile(path, Assets());
    if (loaded) cache.emplace(path, *loaded);
    return loaded;
  }

 private:
  static Platform::UiAssets& Assets() {
    static Platform::UiAssets assets;
    return assets;
  }
  static std::map<std::string, Platform::LayoutFilePtr>& Cache() {
    static std::map<std::string, Platform::LayoutFilePtr> cache;
    return cache;
  }
};

}  // namespace

// Passes a new engine on as if it were borrowed and takes it over in the body. The destructor
// tells the two cases apart by _ownedEngine.
TableSession::TableSession(SessionOptions options, std::unique_ptr<Platform::FrameClock> clock)
    : TableSession(std::move(options), *new Platform::Engine(std::move(clock))) {
  _ownedEngine.reset(_engine);
}

// The engine is borrowed and must outlive the session, whose destructor still uses it. The hall
// gets its match before it is installed, so a table that asks for it finds it complete.
TableSession::TableSession(SessionOptions options, Platform::Engine& engine)
    : _options(std::move(options)), _engine(&engine) {
  _hall.Novice = _options.tutorial;
  _hall.ScorePerSecondLeft = _options.scorePerSecond;
  _hall.HasMatch = !_options.tutorial;
  _hall.Match.balls = _options.deal;
  _hall.Match.gameId = _options.gameId;
  Controller::TableHall::InstallAll(_hall);
  Controller::StatisticsController::SetRecording(_options.statistics);
}

TableSession::~TableSession() {
  // The table goes first, while the hall it reports to is still there.
  if (_ownedEngine) {
    _ownedEngine.reset();
    // The clock is static and would otherwise carry over into the next engine.
    Platform::Time::Reset();
    return;
  }
  if (Platform::SceneObject* canvas = _canvas.Get()) {
    Platform::Destroy(canvas);
    // Processing the queue here removes the table now, not at some later frame when _hall is
    // already gone.
    _engine->scene().ProcessDestroys();
  }
  // A borrowed engine is handed back without the instant tweens that Open may have switched on.
  _engine->tweens().SetCompleteInstantly(false);
}

// The order matters. Options are checked and the hall is configured before anything is built, the
// behaviours are registered before the layout is read, and the deal is prepared before the first
// engine step, by the end of which the table must have dealt. Bad options fail with
// kRefusedOptions and a refused deal with kRefusedDeal, so a caller can tell them apart.
Platform::Status TableSession::Open() {
  _variant = TableVariants::Find(_options.variant);
  if (_variant == nullptr)
    return Platform::Status::Fail("unknown variant \"" + _options.variant + "\" (known: " + TableVariants::Names() + ")",
                                  kRefusedOptions);
  if (_options.resume && _options.deal.empty()) {
    // The table deals the cards in order; the saved game then replaces them.
    _options.deal.resize(static_cast<std::size_t>(_variant->CardNums()));
    // For a variant of 52 cards this gives 0 to 51, each once.
    std::iota(_options.deal.begin(), _options.deal.end(), 0);
    _hall.Match.balls = _options.deal;
  }
  if (Platform::Status configured = _variant->Configure(_hall, _options.rule, _options.layoutId); !configured)
    return Platform::Status::Fail(configured.message(), kRefusedOptions);
  if (Platform::Status checked = _variant->CheckSettings(_options.settings); !checked)
    return Platform::Status::Fail(checked.message(), kRefusedOptions);
  _variant->RegisterBehaviours();
  const std::string path = (Platform::Paths::ContentPath() / _variant->LayoutPath()).string();
  Platform::Result<Platform::LayoutFilePtr> layout = TableContent::Layout(path);
  if (!layout) return layout.status();

  // Set before the table exists, so that tweens started while it wakes finish at once too.
  _engine->tweens().SetCompleteInstantly(_options.instant);
  Platform::SceneObject& canvas = Platform::SceneObject::Create("Canvas");
  _canvas = canvas;
  canvas.AddComponent<Platform::CanvasScaler>();
  PortraitScreenFit::Attach(canvas);
  if (_options.presentation != nullptr) _presentation.emplace(canvas, *_options.presentation);
  Platform::Result<Platform::SceneObject*> built = (*layout)->Instantiate(&canvas);
  if (!built) return built.status();
  _table.root = *built;
  _table.logic = _table.root->GetComponentInChildren<Controller::CardLogic>(true);
  _table.manager = _table.root->GetComponentInChildren<Controller::GameManager>(true);
  _table.hints = _table.root->GetComponentInChildren<Controller::HintManager>(true);
  _table.autoComplete = _table.root->GetComponentInChildren<Controller::AutoCompleteManager>(true);
  _table.undo = _table.root->GetComponentInChildren<Controller::UndoPerformer>(true);
  if (_table.logic == nullptr || _table.manager == nullptr)
    return Platform::Status::Fail(path + ": the layout has no rules object or no table controller");
  // Without its panel the table still plays: End then ends at once.
  if (Platform::Status panel = OpenEndNowPanel(canvas); !panel)
    Platform::Log::Warning(kTag, "no end-now panel: ", panel.message());
  _table.root->AddComponent<Controller::TableKeys>().Attach(*_table.manager, *_table.logic, _table.hints,
                                                            _hall.EndNowPanel());
  if (_presentation) _presentation->ShowTable(_table);
  // The table asked for its own frame rate as it woke; an instant run makes
  // each frame one second of match time.
  if (_options.instant) Platform::Time::SetTargetFrameRate(1);
  // The layout has to be chosen before the step below, which takes the deal from it.
  if (Platform::Status prepared = _variant->PrepareDeal(_table, _options.layoutId); !prepared) return prepared;
  _variant->ApplySettings(_table, _options.settings);

  _engine->Step();
  // A count still at zero after the first frame means that the cards were turned down.
  if (_table.logic->DealCount() == 0) return Platform::Status::Fail("the table refused the deal", kRefusedDeal);
  if (_presentation) _presentation->DrawIcons(_table, _variant->Name());
  Settle();
  // The deal has settled by now, so its glides do not run on into the piles that a saved game
  // restores.
  return _options.resume ? Resume() : Platform::Status::Ok();
}

Platform::Status TableSession::OpenEndNowPanel(Platform::SceneObject& canvas) {
  const std::string path = (Platform::Paths::ContentPath() / kEndNowPanelLayout).string();
  Platform::Result<Platform::LayoutFilePtr> layout = TableContent::Layout(path);
  if (!layout) return layout.status();
  // In front of the table, hidden until the player asks to end.
  Platform::Result<Platform::SceneObject*> built = (*layout)->Instantiate(&canvas);
  if (!built) return built.status();
  // A layout without the component gives the hall a null panel, and ShowUI then ends the match at
  // once.
  _hall.SetEndNowPanel((*built)->GetComponent<Controller::UIGameEndNowPanel>());
  return Platform::Status::Ok();
}

// Puts the saved game in place of the fresh deal: the undo performer loads it first, then the
// manager and, where there is one, the statistics carry on from it.
Platform::Status TableSession::Resume() {
  if (_table.undo == nullptr) return Platform::Status::Fail("this table keeps no saved game", kRefusedOptions);
  if (Platform::Status loaded = _table.undo->LoadGame(); !loaded)
    return Platform::Status::Fail("no saved game to resume: " + loaded.message(), kRefusedOptions);
  _table.manager->ResumeSavedGame();
  if (auto* statistics = _table.root->GetComponentInChildren<Controller::StatisticsController>(true))
    statistics->ContinueSavedGame();
  Settle();
  // The rule is read from the loaded table, since the save decides it; an empty rule option
  // accepts any. On this failure the saved game is already on the table.
  if (const std::string rule = Report(false).rule; !_options.rule.empty() && rule != _options.rule)
    return Platform::Status::Fail("the saved game is played by the \"" + rule + "\" rule", kRefusedOptions);
  return Platform::Status::Ok();
}

// Looks for the key alone, without reading what is stored, so a save that LoadGame would refuse
// still counts. It needs no open table.
bool TableSession::HasSavedGame(std::string_view variant) {
  const TableVariant* found = TableVariants::Find(variant);
  return found != nullptr && Platform::PlayerPrefs::HasKey(found->SavedGameKey());
}

// There is no direct call to save: the engine is told that the application pauses. A match that
// has ended is left out.
void TableSession::SaveGame() {
  if (_table.manager == nullptr || MatchEnded()) return;
  _engine->SetApplicationPause(true);
}

// Deals again on the table already built. A refusal shows in the deal counter standing still, say
// at 3 before and after; by then the hall's match has been replaced and the old errors are
// cleared.
Platform::Status TableSession::NewMatch(std::vector<int> deal, int gameId) {
  if (_table.manager == nullptr) return Platform::Status::Fail("the table is not open");
  _hall.Match.balls = std::move(deal);
  _hall.Match.gameId = gameId;
  _errors.clear();
  const int deals = _table.logic->DealCount();
  _table.manager->StartNewGame();
  if (_table.logic->DealCount() == deals) return Platform::Status::Fail("the table refused the deal", kRefusedDeal);
  Settle();
  return Platform::Status::Ok();
}

// Before Open has found a manager this is false, so it can be asked at any time.
bool TableSession::MatchEnded() const { return _table.manager != nullptr && _table.manager->HasMatchEnded(); }

// The tween count alone is not enough: between two tweens of a hint, an auto-complete or a
// variant's own sequence it can be zero while more is to come.
bool TableSession::Idle() const {
  const Controller::CardLogic& logic = *_table.logic;
  return _engine->tweens().ActiveCount() == 0 && !logic.HintManagerComponent->IsHintProcess() &&
         !logic.AutoCompleteComponent->IsAutoCompleteActive() && !_variant->IsSettling(_table);
}

// An idle table takes no step. The limit is measured on the engine's clock, so at one second a
// frame it is about 60 steps; a table still busy then is left as it is, without an error.
void TableSession::Settle() {
  const Platform::Micros until = Platform::Time::NowMicros() + Platform::SecondsToMicros(kSettleSeconds);
  while (!Idle() && Platform::Time::NowMicros() < until) _engine->Step();
}

// With settling off, a command returns while cards may still be gliding, and the next one finds
// them in motion.
void TableSession::SettleIfAsked() {
  if (_options.settle) Settle();
}

// A frame is 1/60 s here even in an instant run, so 30 frames are half a second and not 30. The
// former rate is put back for the settling that follows.
void TableSession::RunFrames(int count) {
  const int rate = Platform::Time::targetFrameRate();
  Platform::Time::SetTargetFrameRate(60);
  for (int i = 0; i < count; ++i) _engine->Step();
  Platform::Time::SetTargetFrameRate(rate);
}

// Judges an action by its effect: a changed step counter or a running glide gives an empty answer,
// otherwise the refusal is returned. The glide counts because without settling the step may not
// have been counted yet.
std::string TableSession::Stepped(int steps, std::string refusal) const {
  const bool gliding = _table.logic->HintManagerComponent->IsHintProcess();
  return _table.manager->StepCount() != steps || gliding ? std::string() : std::move(refusal);
}

// Takes at least one step, so even zero seconds moves the table on. Time passes in whole frames:
// at one second a frame, 1.5 seconds take two steps.
void TableSession::RunFor(double seconds) {
  const Platform::Micros until = Platform::Time::NowMicros() + Platform::SecondsToMicros(seconds);
  do {
    _engine->Step();
  } while (Platform::Time::NowMicros() < until);
}

// Press and release go into separate frames, so the table sees the key held for one frame. A name
// not listed here presses nothing but still takes the two frames.
void TableSession::PressKey(const std::string& name) {
  using Platform::InputEvent;
  using Platform::KeyCode;
  std::vector<KeyCode> held;
  if (name == "ctrl+z") held = {KeyCode::LeftControl, Platform::KeyFromChar('z')};
  else if (name == "h") held = {Platform::KeyFromChar('h')};
  else if (name == "space") held = {KeyCode::Space};
  else if (name == "enter") held = {KeyCode::Return};
  else if (name == "escape") held = {KeyCode::Escape};
  Platform::Input& input = _engine->input();
  for (KeyCode key : held) input.Push(InputEvent::KeyDown(key));
  _engine->Step();
  for (KeyCode key : held) input.Push(InputEvent::KeyUp(key));
  _engine->Step();
}

// Raises the event directly, past the end-now panel and its question.
void TableSession::EndMatch() { ClientFramework::UniEvent::Run<>(ClientFramework::GameEventType::EndGameNow); }

// The number is an index into AllDeckArray; one out of range gives null, which the callers turn
// into a message.
Deck* TableSession::Pile(int deckNum) const {
  const auto& piles = _table.logic->AllDeckArray;
  if (deckNum < 0 || deckNum >= static_cast<int>(piles.size())) return nullptr;
  return piles[static_cast<std::size_t>(deckNum)].Get();
}

Platform::Vector3 TableSession::DropPoint(const Deck& destination) const {
  // As the hint search aims: on a column one open gap below the top card.
  if (_table.hints != nullptr) return _table.hints->DropPointOn(destination);
  // Without a hint manager the aim is the top card, or the pile itself when it is empty.
  const Card* top = destination.GetTopCard();
  return top != nullptr ? top->transform().position() : destination.transform().position();
}

bool TableSession::DragTo(Card& card, Platform::Vector3 point) { return DropCardAt(card, point); }

// Settles after a refusal too, since a card that was not taken may still be on its way back.
std::string TableSession::Run(const TableCommand& command) {
  std::string refused = RunCommand(command);
  SettleIfAsked();
  return refused;
}

// A refused command is noted and the rest still run, so one refusal can bring on others further
// down.
void TableSession::RunMoves(const std::vector<TableCommand>& commands) {
  for (const TableCommand& command : commands)
    if (std::string refused = Run(command); !refused.empty())
      _errors.push_back({command.line, command.text, std::move(refused)});
}

// Success is told in different ways: Move looks at where the card landed, while tap, slot, stock,
// undo and complete compare the step counter. A key press, a wait or a resize is not judged at
// all.
std::string TableSession::RunCommand(const TableCommand& command) {
  const bool passive = command.kind == TableCommand::Kind::Wait || command.kind == TableCommand::Kind::Frames ||
                       command.kind == TableCommand::Kind::Resize;
  if (MatchEnded() && !passive) return "the match has ended";
  Controller::CardLogic& logic = *_table.logic;
  // A command that changes the table acts, as a person's input does, on the
  // table a running glide leaves behind, so the piles and cards it names
  // are read after the glide has landed. A hint asks during a glide (and
  // is refused), and waiting lets glides run on.
  const bool changesTable = command.kind != TableCommand::Kind::Hint && !passive;
  if (changesTable) logic.CompleteGlides();
  // Read after the glides have landed, so that a step from an earlier command's glide is not
  // credited to this one.
  const int steps = _table.manager->StepCount();
  auto stepped = [&](std::string refusal) { return Stepped(steps, std::move(refusal)); };
  switch (command.kind) {
    case TableCommand::Kind::Move: return Move(command);
    case TableCommand::Kind::Tap: {
      Deck* pile = Pile(command.pile);
      if (pile == nullptr) return "there is no pile " + std::to_string(command.pile);
      return Tap(*pile, command.index);
    }
    case TableCommand::Kind::Slot: {
      Platform::Status tapped = _variant->TapSlot(_table, command.slot);
      if (!tapped) return tapped.message();
      // Settling comes before the comparison, so an effect that arrives late still counts.
      SettleIfAsked();
      return stepped("the tap moved nothing");
    }
    case TableCommand::Kind::Stock: {
      Deck* stock = logic.PackDeck.Get();
      if (stock == nullptr) return "this table has no stock";
      // Tap's own answer is dropped for one that speaks of the stock. An empty stock is tapped as
      // well, which is how a recycle is asked for.
      Tap(*stock, std::nullopt);
      SettleIfAsked();
      return stepped("there is nothing to draw");
    }
    case TableCommand::Kind::Undo:
      logic.UndoPerformerComponent->Undo(false);
      return stepped("there is no undo left");
    case TableCommand::Kind::Hint:
      if (_table.hints == nullptr) return "this table has no hints";
      if (!_table.hints->IsHasHint()) {
        // The button is pressed even without a move to show, so the table reacts as it would to a
        // person.
        _table.hints->HintButtonAction();
        return "there is no move to hint";
      }
      _table.hints->HintButtonAction();
      return {};
    case TableCommand::Kind::Complete:
      if (_table.autoComplete == nullptr) return "this table has no auto-complete";
      _table.autoComplete->CompleteGame();
      SettleIfAsked();
      return stepped("auto-complete is not possible now");
    case TableCommand::Kind::Wait: RunFor(command.seconds); return {};
    case TableCommand::Kind::EndNow: EndMatch(); return {};
    case TableCommand::Kind::Frames: RunFrames(command.frames); return {};
    case TableCommand::Kind::Key:
      PressKey(command.key);
      SettleIfAsked();
      return {};
    case TableCommand::Kind::Resize:
      _engine->scene().SetScreenSize({static_cast<float>(command.width), static_cast<float>(command.height)});
      // PortraitScreenFit polls the size in Update, so this step brings the new scale in before
      // the next command aims.
      _engine->Step();
      return {};
  }
  return {};
}

std::string TableSession::Move(const TableCommand& command) {
  Deck* from = Pile(command.from);
  Deck* to = Pile(command.to);
  if (from == nullptr) return "there is no pile " + std::to_string(command.from);
  if (to == nullptr) return "there is no pile " + std::to_string(command.to);
  if (command.count < 1 || command.count > from->CardsCount())
    return "pile " + std::to_string(command.from) + " holds " + std::to_string(from->CardsCount()) + " cards";
  // Cards lie bottom first: of 7 cards with a count of 3, index 7 - 3 = 4 is the lowest of the top
  // three.
  Card& lowest = *from->CardsArray[static_cast<std::size_t>(from->CardsCount() - command.count)];
  if (!lowest.IsDraggable) return "that card cannot be picked up";
  if (!DragTo(lowest, DropPoint(*to))) return "pile " + std::to_string(command.to) + " does not take that card";
  // A pile other than the one aimed at may have taken the card. The move then stands, and is
  // reported as refused.
  if (lowest.GetDeck() != to) return "the card landed on pile " + std::to_string(lowest.GetDeck()->DeckNum);
  return {};
}

// A card takes the tap if there is one, otherwise the pile itself does, and naming an index on an
// empty pile is refused.
std::string TableSession::Tap(Deck& pile, std::optional<int> index) {
  const int steps = _table.manager->StepCount();
  Platform::PointerEventData event;
  if (!pile.HasCards()) {
    if (index) return "pile " + std::to_string(pile.DeckNum) + " is empty";
    pile.OnPointerClick(event);
  } else {
    // With 5 cards and no index this is 4, the top card.
    const int at = index.value_or(pile.CardsCount() - 1);
    if (at < 0 || at >= pile.CardsCount())
      return "pile " + std::to_string(pile.DeckNum) + " holds " + std::to_string(pile.CardsCount()) + " cards";
    pile.CardsArray[static_cast<std::size_t>(at)]->OnPointerClick(event);
  }
  SettleIfAsked();
  return Stepped(steps, "the tap moved nothing");
}

}  // namespace Tessary::Runner
