#pragma once
// The way into a match, from a lobby tile's play tap to the match scene:
// the fee is checked (an advert entry plays its advert first), split and
// written into the note; the entry becomes the running one; the matching
// screen opens; the match request goes out. A failure, or a record that
// fails its checks, closes the matching screens and leaves the player in
// the hall with nothing booked. A record that passes runs the entry
// routine, a step a frame: the games counted, GoGame, the fee booked, the
// games-count event, and a refresh of the start-up data.
//
// GoGame itself (the hall manager's, before the state switch): outside the
// tutorial the matching screen gets the record; the score backup starts
// for the match. The tutorial goes straight to the match scene with no
// record and no matching screen.

#include <cstdint>
#include <string>

#include "hall/lobby/match_entry.h"
#include "hall/match/game_request_note_system.h"
#include "hall/zone/tutorial_game.h"
#include "protocol/messages/game_list_records.h"

namespace Hall {

class MatchFlow final : public IMatchEntry, public ITutorialGame {
 public:
  static constexpr const char* kInsufficientBalance =
      "Insufficient balance!\nPlay an ad session to earn more and continue playing.";
  static constexpr const char* kAdPlacement = "GoGame";

  static MatchFlow& Instance();
  // Puts this flow into the lobby's and the hall's slots.
  void Install();

  void RequestGame(const GameMessage::MSGGameData& entry) override;
  // The tutorial table.
  void GoGame() override;
  // The hall's half of GoGame, before it switches state.
  static void OnGoGame();

  // A request is on its way (further play taps are refused meanwhile).
  bool Requesting() const { return _requesting; }
  const FeeSplit& LastSplit() const { return _split; }
  const std::string& LastNote() const { return _note; }

 private:
  void Send(const GameMessage::MSGGameData& entry, const EntryFee& fee);
  void Failed(const std::string& why);
  void EntryRoutine(const GameMessage::MSGGameData& entry, const EntryFee& fee, FeeSplit split);

  bool _requesting = false;
  FeeSplit _split;
  std::string _note;
};

}  // namespace Hall
