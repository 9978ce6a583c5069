#pragma once
// The help screens' questions and answers by category, in their fixed
// order, each the language table's text of "<Category>_Q_<suffix>" and
// "<Category>_A_<suffix>". Filled once when first asked for, in the language
// current then.

#include <span>
#include <string>
#include <vector>

namespace Hall {

enum class HelpType { Account = 0, GamePlay = 1, Clubs = 2, Max = 3 };

struct HelpEntry {
  std::string question;
  std::string answer;
};

using HelpMap = std::vector<HelpEntry>;

class UIGameHelpConfig {
 public:
  static const HelpMap& Get(HelpType type);
  // Not shown by any screen.
  static const HelpMap& Cards();
  // The term suffixes of a category, in order.
  static std::span<const char* const> Suffixes(HelpType type);
  // "Account", "GamePlay", "Clubs": the term prefix and the title child's name.
  static const char* Name(HelpType type);
  // Forgets the texts (a new language table).
  static void Reset();
};

}  // namespace Hall
