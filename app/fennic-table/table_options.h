#pragma once
// fennic-table's command line (CONTRACTS' fennic-table):
//   fennic-table --variant klondike|tripeaks|... [--rule three|one]
//     (--deal FILE | --seed N) [--layout ID] [--moves FILE] [--bot]
//     [--think SECONDS] [--headless] [--instant] [--screenshot FILE] [--json]
//     [--score-per-second N] [--max-score] [--data-dir DIR]

#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/result.h"

namespace FennicTable {

struct Options {
  std::string variant;
  std::string rule;
  std::string dealFile;
  std::optional<std::uint64_t> seed;
  std::string layoutId;
  std::string movesFile;
  bool bot = false;
  double think = 3.0;
  bool headless = false;
  bool instant = false;
  std::string screenshot;
  bool json = false;
  int scorePerSecond = 2;
  bool maxScore = false;
  std::string dataDir;  // empty: nothing is written
};

// The options, or what is wrong with the command line.
Platform::Result<Options> ParseOptions(int argc, char** argv);

inline constexpr const char* kUsage =
    "usage: fennic-table --variant NAME [--rule three|one] (--deal FILE | --seed N) [--layout ID]\n"
    "                    [--moves FILE] [--bot] [--think SECONDS] [--headless] [--instant]\n"
    "                    [--screenshot FILE] [--json] [--score-per-second N] [--max-score]\n"
    "                    [--data-dir DIR]\n";

}  // namespace FennicTable
