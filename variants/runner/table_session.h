#pragma once
// One table played by the runner: an engine on the virtual clock (or the
// window's), the hall around the table, the variant's layout built under a
// canvas, and the commands, the bot and the report of CONTRACTS'
// fennic-table. The tests and the benchmarks drive tables through it too.
//
//   TableSession session(options);
//   if (Status opened = session.Open(); !opened) ...
//   session.RunMoves(commands);
//   std::cout << session.ReportJson(false);

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/result.h"
#include "platform/core/time.h"
#include "platform/ui/ui_assets.h"
#include "variants/runner/runner_hall.h"
#include "variants/runner/table_commands.h"
#include "variants/runner/table_presentation.h"
#include "variants/runner/table_report.h"
#include "variants/runner/table_variant.h"

namespace Tessary::Runner {

// The status codes of an Open that failed because the table refused the
// deal, or because the variant has no such rule or layout.
inline constexpr int kRefusedDeal = 2;
inline constexpr int kRefusedOptions = 3;

struct SessionOptions {
  std::string variant = "klondike";
  // Empty: the variant's default rule.
  std::string rule;
  std::string layoutId;
  TableSettings settings;
  // The match record's deal: element i is the card number of card object i.
  std::vector<int> deal;
  int gameId = 0;
  // Every tween and glide completes in the frame it starts and each frame is
  // one second of match time.
  bool instant = false;
  // Points per second left on the clock.
  int scorePerSecond = 2;
  // The first-game tutorial instead of a match.
  bool tutorial = false;
  // The table records its play statistics (StatisticsController).
  bool statistics = false;
  // Each command waits for the table to come to rest after it; false: the
  // next command acts at once, while glides still run.
  bool settle = true;
  // The variant's saved game instead of a deal: Open deals the cards in
  // order, then the saved game replaces that table.
  bool resume = false;
  // The art and sounds of a table a person sees; none for a headless run.
  const Platform::UiAssets* presentation = nullptr;
};

using CommandError = ReportError;

class TableSession {
 public:
  // The engine and the hall on `clock` (the virtual clock when null); the
  // table comes with Open, so a display can attach to the engine first.
  explicit TableSession(SessionOptions options, std::unique_ptr<Platform::FrameClock> clock = nullptr);
  // A table on top of what `engine` already shows (a menu of tables): the
  // session builds its canvas there and takes it away when it goes, and
  // the engine carries on.
  TableSession(SessionOptions options, Platform::Engine& engine);
  ~TableSession();
  TableSession(const TableSession&) = delete;
  TableSession& operator=(const TableSession&) = delete;

  // Builds the variant's table and runs it until the deal has settled.
  // Fails for an unknown variant or rule, a layout that does not load, or a
  // deal the table refuses.
  Platform::Status Open();

  // A new match with another deal on the same table, as the table starts
  // one when it opens (GameManager::StartNewGame); the refused commands of
  // the last match are forgotten. Fails when the table refuses the deal.
  Platform::Status NewMatch(std::vector<int> deal, int gameId);

  // Whether a saved game of `variant` is stored (a window resumes only
  // then, so no table is dealt for nothing and counted as played).
  static bool HasSavedGame(std::string_view variant);

  // What the app does going to the background: the table saves its game
  // (a match in play only).
  void SaveGame();

  Platform::Engine& engine() { return *_engine; }
  // The canvas the table and its panels are built under (null before Open).
  Platform::SceneObject* canvas() const { return _canvas.Get(); }
  RunnerHall& hall() { return _hall; }
  const TableParts& table() const { return _table; }
  const TableVariant& variant() const { return *_variant; }
  bool MatchEnded() const;

  // Frames until nothing moves any more (tweens, glides, auto-complete), at
  // most a minute of match time.
  void Settle();
  // Frames for `seconds` of match time (at least one).
  void RunFor(double seconds);
  // `count` frames of 1/60 s each, whatever the table's own frame rate.
  void RunFrames(int count);

  // One command, then (unless the session does not settle) frames until the
  // table settles; empty when it did what it says, else why not. A command
  // that only started a glide did what it says.
  std::string Run(const TableCommand& command);
  // Every command in turn; refusals go to errors().
  void RunMoves(const std::vector<TableCommand>& commands);
  // The bot: its move while it has one, else a stock tap, until won, stuck,
  // out of time or 1,000 steps; each step takes `thinkSeconds` of match
  // time. A match it does not win it ends as endnow does.
  void RunBot(double thinkSeconds);
  // A key pressed and let go, as the moves file's key command names it.
  void PressKey(const std::string& name);
  // What endnow does: the hall's end-now event.
  void EndMatch();
  const std::vector<CommandError>& errors() const { return _errors; }

  // What CONTRACTS' fennic-table --json reports, and its JSON text.
  TableReport Report(bool withMaxScore) const;
  std::string ReportJson(bool withMaxScore) const { return WriteReportJson(Report(withMaxScore)); }

  // Drops `card` (with the run above it) at `point` through the card's own
  // drag handling; true when it left its pile.
  bool DragTo(Controller::Card& card, Platform::Vector3 point);
  // Where a card must be let go over `destination` to land on it.
  Platform::Vector3 DropPoint(const Controller::Deck& destination) const;

 private:
  std::string RunCommand(const TableCommand& command);
  std::string Move(const TableCommand& command);
  std::string Tap(Controller::Deck& pile, std::optional<int> index);
  Controller::Deck* Pile(int deckNum) const;
  bool Idle() const;
  Platform::Status Resume();
  // The end-now confirmation under `canvas`, handed to the hall.
  Platform::Status OpenEndNowPanel(Platform::SceneObject& canvas);
  void SettleIfAsked();
  // Empty when the table took a step since `steps` or a glide now runs, else `refusal`.
  std::string Stepped(int steps, std::string refusal) const;

  SessionOptions _options;
  std::unique_ptr<Platform::Engine> _ownedEngine;
  Platform::Engine* _engine = nullptr;
  Platform::Ref<Platform::SceneObject> _canvas;
  RunnerHall _hall;
  const TableVariant* _variant = nullptr;
  TableParts _table;
  std::vector<CommandError> _errors;
  std::optional<TablePresentation> _presentation;
};

}  // namespace Tessary::Runner
