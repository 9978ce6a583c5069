#pragma once
// The table a match's kind is played on, as the table runner names it
// (--variant, --rule), the seeds new matches are dealt from, and the check
// that the bot wins one.

#include <cstdint>
#include <random>
#include <string_view>

#include "protocol/messages/game_list_records.h"

namespace Server {

struct DealTable {
  std::string_view variant;
  std::string_view rule;  // empty: the variant's only rule
  bool operator==(const DealTable&) const = default;
};

inline constexpr DealTable kThreeCardKlondike{"klondike", "three"};
inline constexpr DealTable kOneCardKlondike{"klondike", "one"};
inline constexpr DealTable kTripeaks{"tripeaks", ""};

inline DealTable TableOf(GameMessage::ESolitaireGameItemType kind) {
  using Kind = GameMessage::ESolitaireGameItemType;
  if (kind == Kind::Tripeaks) return kTripeaks;
  return kind == Kind::OneCardDraw || kind == Kind::OneCardDraw100Player ? kOneCardKlondike : kThreeCardKlondike;
}

// Whether the table's bot wins a seed's deal (TableBotCheck plays it).
class SeedCheck {
 public:
  virtual ~SeedCheck() = default;
  virtual bool BotWins(DealTable table, std::int32_t seed) = 0;
  // Gives up what the checks hold open while none are asked for.
  virtual void Close() {}
};

// A match's `gameId`: a seed of the pinned deal generator, from 1 up.
inline std::int32_t DrawSeed(std::mt19937_64& random) {
  return std::uniform_int_distribution<std::int32_t>(1, 2147483647)(random);
}

}  // namespace Server
