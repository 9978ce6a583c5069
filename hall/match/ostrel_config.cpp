/*
 * Tells which mode is being played by comparing the play kind of the current lobby entry, and
 * restores the table flags to their defaults. The mode tests share one helper that needs both an
 * entry and an Ostrel game, so without an entry only the classic test can be true.
 */
#include "hall/match/ostrel_config.h"

#include "hall/userdata/game_data.h"
#include "hall/zone/game_zone.h"

namespace Hall {

using GameMessage::ESolitaireGameItemType;

namespace {

// The entry is checked first because the test reads playKind from it.
bool EntryIs(bool (*test)(ESolitaireGameItemType)) {
  return GameData::GamingData.has_value() && GameZone::IsOstrelGame() && test(GameData::GamingData->playKind);
}

}  // namespace

// With an entry, only ThreeCardDraw counts: a three-card race is not classic, though it passes the
// 100-player test.
bool OstrelConfig::IsOstrelClassic() {
  if (!GameData::GamingData) return GameZone::IsOstrelGame();
  return EntryIs([](ESolitaireGameItemType kind) { return kind == ESolitaireGameItemType::ThreeCardDraw; });
}

bool OstrelConfig::IsOstrel1CardDraw() {
  return EntryIs([](ESolitaireGameItemType kind) {
    return kind == ESolitaireGameItemType::OneCardDraw || kind == ESolitaireGameItemType::OneCardDraw100Player;
  });
}

bool OstrelConfig::IsOstrel100Player() { return EntryIs(&OstrelConfig::IsHundredPlayer); }

bool OstrelConfig::IsOstrelTripeaks() {
  return EntryIs([](ESolitaireGameItemType kind) { return kind == ESolitaireGameItemType::Tripeaks; });
}

bool OstrelConfig::IsHundredPlayer(ESolitaireGameItemType playKind) {
  return playKind == ESolitaireGameItemType::ThreeCardDraw100Player ||
         playKind == ESolitaireGameItemType::OneCardDraw100Player;
}

const char* OstrelConfig::KindName(ESolitaireGameItemType playKind) {
  switch (playKind) {
    case ESolitaireGameItemType::ThreeCardDraw: return "ThreeCardDraw";
    case ESolitaireGameItemType::OneCardDraw: return "OneCardDraw";
    case ESolitaireGameItemType::ThreeCardDraw100Player: return "ThreeCardDraw100Player";
    case ESolitaireGameItemType::OneCardDraw100Player: return "OneCardDraw100Player";
    case ESolitaireGameItemType::Tripeaks: return "Tripeaks";
  }
  // Reached by a value that has no case above.
  return "Unknown";
}

// These values repeat the initialisers in the header, so the two have to change together.
void OstrelConfig::Reset() {
  NoviceGuide = false;
  ScoreAmountPerSecondsLeft = 2;
  AutoCompleteGame = true;
  CardsPositionOnTop = false;
}

}  // namespace Hall
