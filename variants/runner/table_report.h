#pragma once
// The runner's report as plain data, and its JSON form (CONTRACTS'
// fennic-table --json): the match's state, the piles bottom first and the
// commands the table refused.

#include <optional>
#include <string>
#include <vector>

namespace Tessary::Runner {

struct ReportCard {
  int n = 0;
  bool up = false;
};

struct ReportPile {
  int deck = 0;
  std::string type;
  std::vector<ReportCard> cards;
};

struct ReportError {
  int line = 0;
  std::string command;
  std::string error;
};

struct TableReport {
  std::string variant;
  std::string rule;
  bool won = false;
  bool ended = false;
  int score = 0;
  int steps = 0;
  int time_left = 0;
  // Set once the match has ended.
  std::optional<int> total;
  // Written only when asked for; null inside when the variant has no bound.
  bool withMaxScore = false;
  std::optional<int> max_score;
  std::vector<ReportPile> piles;
  std::vector<ReportError> errors;
};

std::string WriteReportJson(const TableReport& report);

}  // namespace Tessary::Runner
