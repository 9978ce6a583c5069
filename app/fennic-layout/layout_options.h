#pragma once
// fennic-layout's command line:
//   fennic-layout [--variant tripeaks|pyramid] [--data-dir DIR] [--headless]
//                 [--preview ID] [--frames N] [--screenshot FILE]
//                 [--script FILE] [--log-level LEVEL] FILE
// (--help, --version and --resource-dir are every program's.)

#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/log.h"
#include "platform/core/result.h"

namespace FennicLayout {

struct Options {
  std::string file;     // the layouts file to edit
  std::string variant;  // empty: from the file's name
  std::string dataDir;  // where previews go; empty: the default data folder
  bool headless = false;
  std::optional<int> preview;  // headless: write this layout's preview and exit
  std::int64_t frames = 0;  // 0: no limit
  std::string screenshot;
  std::string script;
  Platform::LogLevel logLevel = Platform::LogLevel::Info;
};

Platform::Result<Options> ParseOptions(int argc, const char* const* argv);

inline constexpr const char* kUsage =
    "usage: fennic-layout [--variant tripeaks|pyramid] [--data-dir DIR] [--headless] [--preview ID]\n"
    "                     [--frames N] [--screenshot FILE] [--script FILE]\n"
    "                     [--log-level LEVEL] FILE\n";

inline constexpr const char* kHelp =
    "Edits the card layouts of a layouts file (content/layouts/TripeaksLayouts.json or\n"
    "PyramidLayouts.json): create, load, move, layer and remove slots, undo, and save the\n"
    "file back after the checks a table makes before it deals a layout.\n"
    "  --variant NAME         tripeaks or pyramid; default from the file's name\n"
    "  --data-dir DIR         the data folder; previews go to DIR/LayoutPreviews/\n"
    "  --headless             no window; draws in memory\n"
    "  --preview ID           headless: write layout ID's preview picture and exit\n"
    "  --frames N             stop after N frames\n"
    "  --screenshot FILE      PNG of the last frame\n"
    "  --script FILE          drive the editor as a person: frames, wait, tap, drag, key,\n"
    "                         type, screenshot, dump, quit (one command a line)\n"
    "  --log-level LEVEL      debug, info, warning, error or off\n"
    "In the window: click selects a slot, a drag of the selected slot moves it, arrows nudge\n"
    "it by the step, Delete removes it, Ctrl+Z undoes, Ctrl+S saves, P takes the preview.\n";

}  // namespace FennicLayout
