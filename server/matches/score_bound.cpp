/*
 * Works out the score limits for the two table families once, in the constructor, from the
 * variants' own scoring functions. Of then only picks the stored number for a kind of game.
 */
#include "server/matches/score_bound.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

#include "engine/controller/match/game_manager.h"
#include "platform/core/log.h"
#include "variants/klondike/klondike_game_manager.h"
#include "variants/tripeaks/tripeaks_card_logic.h"

namespace Server {

namespace {

// Match tables count undos and allow this many.
constexpr int kMatchUndoCounts = 3;
// No layout holds more cards than the deck.
constexpr int kMostSlots = 52;

// Layouts of 28 and 30 slots give 30. Parsing is told not to throw, so a missing or malformed file
// yields a value that is no object, leaves `largest` at 0 and ends in the fallback.
int LargestLayout(const std::filesystem::path& file) {
  std::ifstream in(file);
  const nlohmann::json layouts = nlohmann::json::parse(in, nullptr, false);
  int largest = 0;
  if (layouts.is_object() && layouts.contains("layouts") && layouts["layouts"].is_array()) {
    for (const auto& layout : layouts["layouts"]) {
      if (layout.is_object() && layout.contains("slots") && layout["slots"].is_array())
        largest = std::max(largest, static_cast<int>(layout["slots"].size()));
    }
  }
  // One layout above 52 slots also triggers the fallback, even when the others fit.
  if (largest < 1 || largest > kMostSlots) {
    Platform::Log::Warning("[Matches]", "no TriPeaks layouts read from ", file.string(),
                           "; scores are bounded as if every card were in the layout");
    return kMostSlots;
  }
  return largest;
}

}  // namespace

ScoreBound::ScoreBound(const std::filesystem::path& tripeaksLayouts, std::int32_t scorePerSecond) {
  using Tessary::Controller::GameManager;
  _klondike = Tessary::Controller::KlondikeGameManager::ScoreBound(GameManager::DefaultTimeCount, scorePerSecond,
                                                                   kMatchUndoCounts);
  _tripeaks = Tessary::Controller::TripeaksCardLogic::MaxScore(LargestLayout(tripeaksLayouts), kMatchUndoCounts,
                                                               GameManager::DefaultTimeCount, scorePerSecond);
}

std::int32_t ScoreBound::Of(GameMessage::ESolitaireGameItemType kind) const {
  // Kinds other than Tripeaks, the hundred-player races included, take the Klondike limit.
  return kind == GameMessage::ESolitaireGameItemType::Tripeaks ? _tripeaks : _klondike;
}

}  // namespace Server
