#pragma once
// The flags the card table reads for the running match, and the mode tests
// on the lobby entry being played (GameData::GamingData). A table without
// an entry (the tutorial) counts as classic.
//
// The one-card race (playKind 4) is a one-card table and a race: the
// one-card and 100-player tests, and every choice between the race panels
// and the regular ones, hold for it too, so it is never played by the
// wrong rules or shown in the wrong panel.

#include "protocol/messages/game_list_records.h"

namespace Hall {

struct OstrelConfig {
  static inline bool NoviceGuide = false;
  static inline int ScoreAmountPerSecondsLeft = 2;
  static inline bool AutoCompleteGame = true;
  static inline bool CardsPositionOnTop = false;

  static bool IsOstrelClassic();
  static bool IsOstrel1CardDraw();
  static bool IsOstrel100Player();
  static bool IsOstrelTripeaks();

  // A race of 100 players (three-card or one-card draw).
  static bool IsHundredPlayer(GameMessage::ESolitaireGameItemType playKind);

  // The kind's name ("ThreeCardDraw", ..., "Tripeaks").
  static const char* KindName(GameMessage::ESolitaireGameItemType playKind);

  // The defaults (tests, a new sign-in run).
  static void Reset();
};

}  // namespace Hall
