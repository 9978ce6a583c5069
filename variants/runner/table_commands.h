#pragma once
// The table runner's moves file: one command a line, "#" starts a comment.
//   move FROM COUNT TO   the top COUNT cards of pile FROM onto pile TO (DeckNum)
//   tap PILE [INDEX]     tap the card at INDEX from the bottom (default the top card)
//   slot ID              tap the layout card in slot ID
//   stock                tap the stock
//   undo | hint | complete | endnow
//   wait SECONDS         advance the match clock
//   frames N             advance N frames of 1/60 s (quicker than a glide, as a person can be)
//   resize W H           the window becomes W x H pixels; the next frame sees it
//   key K                a key press: ctrl+z, h, space, enter or escape
// A file with anything else in it is malformed as a whole.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/result.h"

namespace Tessary::Runner {

struct TableCommand {
  enum class Kind { Move, Tap, Slot, Stock, Undo, Hint, Complete, Wait, EndNow, Frames, Resize, Key };

  Kind kind = Kind::Stock;
  // 1-based line in the file, for the report.
  int line = 0;
  // The command as written, without its comment.
  std::string text;
  int from = 0;   // move
  int count = 0;  // move
  int to = 0;     // move
  int pile = 0;   // tap
  std::optional<int> index;  // tap; none: the top card
  int slot = 0;   // slot
  double seconds = 0.0;  // wait
  int frames = 0;        // frames
  int width = 0;         // resize
  int height = 0;        // resize
  std::string key;       // key, as written (lower case)
};

// The commands of a moves file; a malformed line fails the whole file with
// "line N: what is wrong".
Platform::Result<std::vector<TableCommand>> ParseMoves(std::string_view text);

}  // namespace Tessary::Runner
