// fennic-table: plays one solitaire table without the hall. A deal comes
// from a file or from the pinned generator's seed; the table then plays a
// moves file, or the bot plays it, and the report goes to standard output.
// Without --headless the table opens in a window where a person plays on
// with the mouse until the window closes or they leave the end window;
// --screenshot saves the last frame (headless runs draw it in memory).
// A window started without --deal or --seed continues the variant's saved
// game of that rule, or deals a random seed when there is none. --menu opens
// the practice menu of every table instead (see presentation/previews).
// --resume continues the variant's saved game instead of dealing; leaving
// the table saves a game in play, from a window or from a headless run
// given --data-dir (bots run headless, many at once, and keep nothing).
// See CONTRACTS' fennic-table for the flags, the moves file and the report.
// Exit status 0; 2 for a bad command line (an unknown variant, rule or
// layout included), a refused deal, a malformed moves file or content that
// is nowhere to be found; 1 when the table cannot be built.

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/command_line.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/core/resources.h"
#include "platform/core/time.h"
#include "platform/sdl/display.h"
#include "platform/sdl/mixer_audio.h"
#include "platform/sdl/window_placement_prefs.h"
#include "platform/ui/ui_assets.h"
#include "platform/core/pinned_deal.h"
#include "platform/core/player_prefs.h"
#include "presentation/how_to_play/how_to_play_panel.h"
#include "presentation/previews/practice_menu.h"
#include "table_help.h"
#include "table_options.h"
#include "variants/freecell/freecell_runner_variant.h"
#include "variants/klondike/klondike_runner_variant.h"
#include "variants/pyramid/pyramid_runner_variant.h"
#include "variants/runner/table_commands.h"
#include "variants/runner/table_session.h"
#include "variants/spider/spider_runner_variant.h"
#include "variants/tripeaks/tripeaks_runner_variant.h"

namespace {

constexpr int kExitRefused = 2;
// The stored-preference keys of the window's place and size.
constexpr std::string_view kWindowPrefs = "TableWindow";

int Refuse(const std::string& message) {
  std::fprintf(stderr, "fennic-table: %s\n", message.c_str());
  return kExitRefused;
}

bool ReadFile(const std::string& path, std::string& text) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  std::ostringstream content;
  content << file.rdbuf();
  text = content.str();
  return true;
}

// White-space separated card numbers; the table checks that they make a deal.
Platform::Result<std::vector<int>> ReadDeal(const std::string& path) {
  std::string text;
  if (!ReadFile(path, text)) return Platform::Result<std::vector<int>>::Fail("cannot read the deal file " + path);
  std::istringstream words(text);
  std::vector<int> deal;
  std::string word;
  while (words >> word) {
    int number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    if (error != std::errc() || end != word.data() + word.size())
      return Platform::Result<std::vector<int>>::Fail("deal file " + path + ": \"" + word + "\" is not a card number");
    deal.push_back(number);
  }
  return deal;
}

// The art and sounds the build drew and synthesised.
Platform::Status LoadGeneratedContent(Platform::UiAssets& assets) {
  auto content = Platform::Resources::Find(Platform::Resource::GeneratedContent);
  if (!content) return content.status();
  for (const char* kind : {"sprites", "sounds"})
    if (Platform::Status loaded = assets.LoadFolder((*content / kind).string()); !loaded) return loaded;
  return Tessary::Presentation::HowToPlayDataContainer::LoadPictures(assets);
}

void PrintSummary(const Tessary::Runner::TableSession& session) {
  const Tessary::Controller::GameManager& manager = *session.table().manager;
  std::printf("%s: %s, score %d, %d steps, %d s left", std::string(session.variant().Name()).c_str(),
              session.variant().IsWon(session.table()) ? "won" : (session.MatchEnded() ? "ended" : "in play"),
              manager.ScoreCount(), manager.StepCount(), manager.TimeCount());
  if (session.MatchEnded()) std::printf(", total %d", manager.LastTotal());
  std::printf("\n");
  for (const Tessary::Runner::CommandError& error : session.errors())
    std::printf("line %d: %s: %s\n", error.line, error.command.c_str(), error.error.c_str());
}

// The display a run draws on: a window, a headless surface for a
// screenshot, or none.
Platform::Result<std::unique_ptr<Platform::Display>> MakeDisplay(const FennicTable::Options& options) {
  Platform::DisplayOptions displayOptions;
  displayOptions.kind = options.headless ? Platform::DisplayKind::Headless : Platform::DisplayKind::Window;
  displayOptions.title = options.menu ? "Fennic practice tables" : "Fennic table";
  if (options.width && options.height) {
    displayOptions.width = *options.width;
    displayOptions.height = *options.height;
  } else {
    displayOptions.fitDisplay = !options.headless;
    // A person's window opens where they left the last one.
    if (!options.headless) displayOptions.placement = Platform::LoadWindowPlacement(kWindowPrefs);
  }
  return Platform::Display::Create(displayOptions);
}

// Remembers where the window was, for the next run.
void KeepWindowPlacement(const Platform::Display& display) {
  if (std::optional<Platform::WindowPlacement> placement = display.Placement())
    Platform::SaveWindowPlacement(kWindowPrefs, *placement);
}

// The practice menu in the window until it closes, or headless for
// --frames frames and a screenshot.
int RunMenu(const FennicTable::Options& options, Platform::Display* display, const Platform::UiAssets* assets) {
  const bool window = !options.headless;
  std::unique_ptr<Platform::FrameClock> clock;
  if (window) clock = std::make_unique<Platform::RealClock>();
  int status = 0;
  {
    Platform::Engine engine(std::move(clock));
    if (display) display->Attach(engine);
    Tessary::Presentation::PracticeOptions practice;
    practice.assets = assets;
    practice.statistics = window || !options.dataDir.empty();
    practice.howToPlay = window;
    Tessary::Presentation::PracticeMenu menu(engine, practice);
    if (Platform::Status opened = menu.Open(); !opened) {
      std::fprintf(stderr, "fennic-table: %s\n", opened.message().c_str());
      status = 1;
    } else if (window) {
      while (!engine.quitRequested()) {
        engine.Step();
        menu.Poll();
      }
    } else {
      for (int frame = 0; frame < options.frames; ++frame) {
        engine.Step();
        menu.Poll();
      }
    }
    if (display && status == 0 && !options.screenshot.empty()) {
      if (Platform::Status saved = display->SaveScreenshot(options.screenshot); !saved)
        std::fprintf(stderr, "fennic-table: %s\n", saved.message().c_str());
    }
    if (display) {
      KeepWindowPlacement(*display);
      display->Detach();
    }
  }
  Platform::Time::Reset();
  Platform::PlayerPrefs::Close();
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  if (auto done = Platform::HandleCommonFlags(argc, argv, FennicTable::kProgram)) return *done;
  Platform::Result<FennicTable::Options> parsed = FennicTable::ParseOptions(argc, argv);
  if (!parsed) return Platform::UsageError(FennicTable::kProgram, parsed.error());
  const FennicTable::Options& options = *parsed;
  // The server runs several bots at once: without a folder of its own a
  // headless table shares nothing and writes nothing. A person's window
  // keeps its games and statistics in the player's data folder.
  if (!options.dataDir.empty())
    Platform::Paths::SetPersistentDataPath(options.dataDir);
  else if (options.headless)
    Platform::PlayerPrefs::UseMemoryOnly();
  if (Platform::Status found = Platform::Resources::Require({Platform::Resource::Content}); !found)
    return Refuse(found.message());
  Tessary::Runner::RegisterKlondikeRunnerVariant();
  Tessary::Runner::RegisterTripeaksRunnerVariant();
  Tessary::Runner::RegisterPyramidRunnerVariant();
  Tessary::Runner::RegisterFreecellRunnerVariant();
  Tessary::Runner::RegisterSpiderRunnerVariant();
  if (options.menu) {
    Platform::UiAssets assets;
    const bool draws = !options.headless || !options.screenshot.empty();
    std::unique_ptr<Platform::Display> display;
    if (draws) {
      if (Platform::Status loaded = LoadGeneratedContent(assets); !loaded) return Refuse(loaded.message());
      Platform::Result<std::unique_ptr<Platform::Display>> made = MakeDisplay(options);
      if (!made) {
        std::fprintf(stderr, "fennic-table: %s\n", made.error().c_str());
        return 1;
      }
      display = std::move(*made);
    }
    std::optional<Platform::AudioOutput> audio;
    if (!options.headless) audio.emplace();
    return RunMenu(options, display.get(), draws ? &assets : nullptr);
  }
  const Tessary::Runner::TableVariant* variant = Tessary::Runner::TableVariants::Find(options.variant);
  if (variant == nullptr)
    return Refuse("unknown variant \"" + options.variant + "\" (known: " + Tessary::Runner::TableVariants::Names() +
                  ")");

  Tessary::Runner::SessionOptions session;
  session.variant = options.variant;
  session.rule = options.rule;
  session.layoutId = options.layoutId;
  session.settings = {options.cells, options.difficulty, options.suits};
  session.instant = options.instant;
  session.settle = !options.noSettle;
  session.resume = options.resume;
  // A window with no deal given continues the saved game, or deals at random.
  const bool continues = !options.resume && !options.seed && options.dealFile.empty();
  if (continues) session.resume = Tessary::Runner::TableSession::HasSavedGame(options.variant);
  session.scorePerSecond = options.scorePerSecond;
  // A person's games count in the statistics; the server's headless bots' do not.
  session.statistics = !options.headless || !options.dataDir.empty();
  if (!options.dataDir.empty()) Platform::Paths::SetPersistentDataPath(options.dataDir);
  auto randomDeal = [&] {
    const std::uint64_t seed = (std::uint64_t{std::random_device{}()} << 32) | std::random_device{}();
    session.deal = Platform::PinnedDeal(seed, variant->CardNums());
    session.gameId = static_cast<int>(seed & 0x7fffffff);
  };
  if (session.resume) {
    // The saved game brings its own deal.
  } else if (continues) {
    randomDeal();
  } else if (options.seed) {
    session.deal = Platform::PinnedDeal(*options.seed, variant->CardNums());
    session.gameId = static_cast<int>(*options.seed);
  } else {
    Platform::Result<std::vector<int>> deal = ReadDeal(options.dealFile);
    if (!deal) return Refuse(deal.error());
    session.deal = std::move(*deal);
  }

  std::vector<Tessary::Runner::TableCommand> moves;
  if (!options.movesFile.empty()) {
    std::string text;
    if (!ReadFile(options.movesFile, text)) return Refuse("cannot read the moves file " + options.movesFile);
    Platform::Result<std::vector<Tessary::Runner::TableCommand>> commands = Tessary::Runner::ParseMoves(text);
    if (!commands) return Refuse("moves file " + options.movesFile + ": " + commands.error());
    moves = std::move(*commands);
  }

  // A person sees the table in a window; a screenshot of a headless run is
  // drawn in memory; a plain headless run draws nothing at all.
  const bool window = !options.headless;
  const bool draws = window || !options.screenshot.empty();
  Platform::UiAssets assets;
  std::unique_ptr<Platform::Display> display;
  std::optional<Platform::AudioOutput> audio;
  if (draws) {
    if (Platform::Status loaded = LoadGeneratedContent(assets); !loaded) return Refuse(loaded.message());
    session.presentation = &assets;
    Platform::Result<std::unique_ptr<Platform::Display>> made = MakeDisplay(options);
    if (!made) {
      std::fprintf(stderr, "fennic-table: %s\n", made.error().c_str());
      return 1;
    }
    display = std::move(*made);
    if (window) audio.emplace();
  }

  auto makeTable = [&] {
    std::unique_ptr<Platform::FrameClock> clock;
    if (window) clock = std::make_unique<Platform::RealClock>();
    auto made = std::make_unique<Tessary::Runner::TableSession>(session, std::move(clock));
    if (display) {
      display->Attach(made->engine());
      // A headless run draws only the frame its screenshot saves.
      if (!window) made->engine().SetRenderer(nullptr);
    }
    return made;
  };
  std::unique_ptr<Tessary::Runner::TableSession> made = makeTable();
  Platform::Status opened = made->Open();
  if (!opened && continues && session.resume) {
    // The saved game does not fit (a game of the other rule): a random deal.
    if (display) display->Detach();
    made.reset();
    session.resume = false;
    randomDeal();
    made = makeTable();
    opened = made->Open();
  }
  Tessary::Runner::TableSession& table = *made;
  if (!opened) {
    std::fprintf(stderr, "fennic-table: %s\n", opened.message().c_str());
    const bool refused =
        opened.code() == Tessary::Runner::kRefusedDeal || opened.code() == Tessary::Runner::kRefusedOptions;
    return refused ? kExitRefused : 1;
  }
  if (window && !options.bot && moves.empty() && table.canvas() != nullptr) {
    auto* keys = table.table().root->GetComponent<Tessary::Controller::TableKeys>();
    if (auto pages = Tessary::Presentation::HowToPlayPanel::Open(*table.canvas(), options.variant, &assets, keys);
        !pages)
      Platform::Log::Warning("fennic-table", "no how-to-play pages: ", pages.error());
  }
  table.RunMoves(moves);
  if (options.bot) table.RunBot(options.think);
  if (window) {
    // The person plays on until the window closes or they leave the table.
    while (!table.engine().quitRequested() && !table.hall().LeftTable()) table.engine().Step();
  } else if (display) {
    table.engine().SetRenderer(display.get());
    table.engine().Step();  // draws the table as the commands left it
  }
  if (display && !options.screenshot.empty()) {
    if (Platform::Status saved = display->SaveScreenshot(options.screenshot); !saved)
      std::fprintf(stderr, "fennic-table: %s\n", saved.message().c_str());
  }
  if (display) {
    KeepWindowPlacement(*display);
    display->Detach();
  }
  // Leaving the table is going to the background: a game in play is saved,
  // by a person's table, or by a headless one told where (bots run many at
  // once and keep nothing).
  if (window || !options.dataDir.empty()) table.SaveGame();

  if (options.json)
    std::cout << table.ReportJson(options.maxScore) << "\n";
  else
    PrintSummary(table);
  Platform::PlayerPrefs::Close();
  return 0;
}
