#pragma once
// What the table runner needs to know about a variant: its layout file, its
// behaviours, how the hall's settings choose its rules, the upper bound of
// its score, and how its bot picks a move. Each variant registers one
// (RegisterKlondikeRunnerVariant, ...); the runner itself knows no variant.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/controller/hints/auto_complete_manager.h"
#include "engine/controller/cards/card_logic.h"
#include "engine/controller/match/game_manager.h"
#include "engine/controller/hints/hint_manager.h"
#include "engine/controller/undo/undo_performer.h"
#include "platform/core/result.h"
#include "platform/core/scene_object.h"

namespace Tessary::Runner {

class RunnerHall;

// The table as the runner sees it, found on the instantiated layout.
struct TableParts {
  Platform::SceneObject* root = nullptr;
  Controller::CardLogic* logic = nullptr;
  Controller::GameManager* manager = nullptr;
  // Any of these may be absent.
  Controller::HintManager* hints = nullptr;
  Controller::AutoCompleteManager* autoComplete = nullptr;
  Controller::UndoPerformer* undo = nullptr;
};

// The settings some variants take beyond the rule and the layout.
struct TableSettings {
  // Free cells in play (FreeCell).
  std::optional<int> cells;
  // "normal" or "easy" (FreeCell); empty for the variant's default.
  std::string difficulty;
  // Suits the cards are played in (Spider).
  std::optional<int> suits;

  bool Empty() const { return !cells && difficulty.empty() && !suits; }
};

// A move the bot wants to make: a card of a pile dropped on another pile.
struct BotMove {
  Controller::Card* card = nullptr;
  Controller::Deck* destination = nullptr;
  // Where to let go of the card so the destination takes it (world).
  Platform::Vector3 dropPoint;
};

class TableVariant {
 public:
  virtual ~TableVariant() = default;

  virtual std::string_view Name() const = 0;
  // The stored-preference key of the variant's saved game.
  virtual std::string_view SavedGameKey() const = 0;
  // Cards in a deal (the length of a deal file, the size of a seeded deal).
  virtual int CardNums() const = 0;
  // Below the shipped content folder ("tables/klondike.layout.json").
  virtual std::string LayoutPath() const = 0;
  virtual void RegisterBehaviours() const = 0;
  // Sets the hall up for `rule` (empty: the variant's default) and `layoutId`;
  // refuses what the variant does not have.
  virtual Platform::Status Configure(RunnerHall& hall, std::string_view rule, std::string_view layoutId) const = 0;
  // Refuses settings the variant does not have; the default takes none.
  virtual Platform::Status CheckSettings(const TableSettings& settings) const;
  // Puts checked settings in force on the built table, before it deals.
  virtual void ApplySettings(const TableParts&, const TableSettings&) const {}
  // Runs once the table is built and awake, before the frame that deals:
  // the variant applies what Configure could not set on the hall (the
  // layout to deal). A failure stops the session.
  virtual Platform::Status PrepareDeal(const TableParts& table, std::string_view layoutId) const;
  // The rule in force as the report writes it ("three", "one"); empty for none.
  virtual std::string RuleName(const TableParts& table) const = 0;
  // Every foundation is complete (or whatever the variant counts as a win).
  virtual bool IsWon(const TableParts& table) const = 0;
  // The highest total any play of this deal can report; none when unbounded.
  virtual std::optional<int> MaxScore(const TableParts& table) const = 0;
  // The move the bot plays next, or none (it taps the stock then).
  virtual std::optional<BotMove> NextBotMove(const TableParts& table) const = 0;
  // Taps the layout card in slot `id`; the failure says why not.
  virtual Platform::Status TapSlot(const TableParts& table, int id) const;
  // Something the variant animates outside the tweens (a removal's flight)
  // is still under way; the session waits for it as for a tween.
  virtual bool IsSettling(const TableParts&) const { return false; }
};

// A --layout id: a whole number of 1 or more.
std::optional<int> ParseLayoutId(std::string_view text);

// The variants the runner can play, by name.
class TableVariants {
 public:
  static void Register(std::unique_ptr<TableVariant> variant);
  static const TableVariant* Find(std::string_view name);
  // "klondike, tripeaks", for messages.
  static std::string Names();
};

}  // namespace Tessary::Runner
