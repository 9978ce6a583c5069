#pragma once
// fennic-table's command line (CONTRACTS' fennic-table):
//   fennic-table --menu [--headless] [--screenshot FILE] [--size WxH] [--data-dir DIR]
//   fennic-table --variant klondike|tripeaks|... [--rule three|one]
//     (--deal FILE | --seed N) [--layout ID] [--cells 1|2|4] [--difficulty normal|easy]
//     [--suits 1|2|4] [--moves FILE] [--bot]
//     [--think SECONDS] [--headless] [--instant] [--screenshot FILE] [--json]
//     [--score-per-second N] [--max-score] [--no-settle] [--resume] [--data-dir DIR]

#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/result.h"

namespace FennicTable {

struct Options {
  // The practice menu of every table instead of one table.
  bool menu = false;
  // Frames a headless menu runs before its screenshot (--frames).
  int frames = 2;
  std::string variant;
  std::string rule;
  std::string dealFile;
  std::optional<std::uint64_t> seed;
  std::string layoutId;
  // FreeCell's free cells and difficulty ("normal" or "easy").
  std::optional<int> cells;
  std::string difficulty;
  // Spider's suits.
  std::optional<int> suits;
  std::string movesFile;
  bool bot = false;
  double think = 3.0;
  bool headless = false;
  bool instant = false;
  std::string screenshot;
  bool json = false;
  int scorePerSecond = 2;
  bool maxScore = false;
  // Commands act at once, without waiting for the glides of the last one.
  bool noSettle = false;
  // The variant's saved game instead of a deal.
  bool resume = false;
  // Where stored preferences (saved games and statistics) live; a headless
  // run saves its game and records statistics only when given one.
  std::string dataDir;
  // The window or headless surface in pixels; none: a window fitted to the
  // display, a headless surface of 621 x 1104.
  std::optional<int> width;
  std::optional<int> height;
};

// The options, or what is wrong with the command line.
Platform::Result<Options> ParseOptions(int argc, char** argv);

inline constexpr const char* kUsage =
    "usage: fennic-table --menu [--headless] [--frames N] [--screenshot FILE] [--size WxH] [--data-dir DIR]\n"
    "       fennic-table --variant NAME [--rule three|one] [--deal FILE | --seed N] [--layout ID]\n"
    "                    [--cells 1|2|4] [--difficulty normal|easy] [--suits 1|2|4]\n"
    "                    [--moves FILE] [--bot] [--think SECONDS] [--headless] [--instant]\n"
    "                    [--screenshot FILE] [--json] [--score-per-second N] [--max-score]\n"
    "                    [--no-settle] [--resume] [--data-dir DIR] [--size WxH]\n";

}  // namespace FennicTable
