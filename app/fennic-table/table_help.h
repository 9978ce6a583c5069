/*
 * Supplies the long help text of the table program and joins it with the program name and the
 * short usage text. The usage text comes from the options header, next to the struct that the
 * parser fills, while the long text stands here. The program's main passes the joined constant to
 * the common flag handling first, and again to the usage error when parsing the command line
 * fails.
 */
#pragma once
// What `fennic-table --help` says about each flag.

#include "platform/core/command_line.h"
#include "table_options.h"

namespace FennicTable {

// Adjacent literals join into one string, so each printed line needs its own \n; leaving one out
// would run two lines together. The text is not tied to the parser: a new flag needs a branch in
// ParseOptions and an entry both here and in kUsage. The defaults are copies too: 2 for --frames,
// 3 for --think and 2 for --score-per-second repeat the initial values in Options and must change
// with them. The indented block under --moves lists commands for the moves file, which go through
// ParseMoves and are not flags.
inline constexpr const char* kHelp =
    "Plays one solitaire table without the hall: in a window with the mouse, or headless\n"
    "with a moves file or the bot, reporting the result on standard output.\n"
    "  --menu                 the practice menu: a tile for every table; Escape (or four\n"
    "                         fingers) on a table keeps its game and goes back to the menu\n"
    "  --frames N             frames a headless menu runs before its screenshot (default 2)\n"
    "  --variant NAME         klondike, tripeaks, pyramid, freecell or spider\n"
    "  --rule three|one       Klondike's draw: three cards (default) or one\n"
    "  --deal FILE            the card numbers in card-object order, white-space separated\n"
    "  --seed N               a deal from the pinned generator (the server's gameId); a window\n"
    "                         given neither continues the saved game, or deals at random\n"
    "  --layout ID            TriPeaks or Pyramid layout, numbered as in content/layouts/\n"
    "                         (default: the table's own)\n"
    "  --cells 1|2|4          FreeCell's free cells (default 4)\n"
    "  --difficulty normal|easy  FreeCell's deal: as shuffled, or low cards brought up\n"
    "  --suits 1|2|4          Spider's suits (default 1)\n"
    "  --moves FILE           commands, one a line, # starts a comment:\n"
    "                           move FROM COUNT TO   top COUNT cards of pile FROM onto TO\n"
    "                           tap PILE [INDEX]     the card at INDEX from the bottom (top by default)\n"
    "                           slot ID              the layout card in slot ID\n"
    "                           stock | undo | hint | complete | endnow\n"
    "                           wait SECONDS         advance the match clock\n"
    "                           frames N             advance N frames of 1/60 s\n"
    "                           resize W H           the window becomes W x H pixels\n"
    "                           key K                ctrl+z, h, space, enter or escape\n"
    "  --bot                  play by itself: the first hint, else the stock, until won or stuck\n"
    "  --think SECONDS        match time each bot step takes, in seconds (default 3)\n"
    "  --headless             no window and no sound\n"
    "  --size WxH             the window or headless surface in pixels (default: a window\n"
    "                         as large as fits the screen, at most 621x1104)\n"
    "  --instant              animations finish at once; a frame is one second of match time\n"
    "  --screenshot FILE      PNG of the last frame\n"
    "  --json                 print the report as one JSON object\n"
    "  --score-per-second N   points for each second left on the clock at the end (default 2)\n"
    "  --max-score            add max_score, the most any play of the deal can reach\n"
    "  --no-settle            each command acts at once, without waiting for the glides\n"
    "  --resume               continue the variant's saved game instead of dealing\n"
    "  --data-dir DIR         keep statistics and saved games in DIR; without it a window\n"
    "                         keeps them in the player's data folder and a headless run\n"
    "                         writes nothing\n"
    "Playing in the window: click a card to send it where it goes, double-click to send it\n"
    "to a foundation, drag cards between piles; three undos; End asks, then ends the match.\n"
    "The first table of each kind opens its how-to-play pages; \"?\" opens them again.\n"
    "Keys: Ctrl+Z undo, H hint, Space or Enter the stock, Escape end now (again: play on;\n"
    "in the practice menu: back to the menu), F11 or Alt+Enter fullscreen.\n";

// kUsage is found through the include of table_options.h and kHelp is the text above. Both are
// constant expressions, which lets this object be built at compile time and be ready before main
// starts.
inline constexpr Platform::ProgramInfo kProgram{"fennic-table", kUsage, kHelp};

}  // namespace FennicTable
