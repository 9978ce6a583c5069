/*
 * Holds the client's long help text and ties it to the program name and the short usage in one
 * object. main gives that object to HandleCommonFlags before the options are parsed, and to
 * UsageError when ParseOptions refuses the command line. Nothing here parses, so this text and the
 * parser in options.cpp have to be kept in step by hand.
 */
#pragma once
// What `fennic --help` says about each flag.

#include "options.h"
#include "platform/core/command_line.h"

namespace FennicApp {

// Adjacent literals join with nothing between them, so each line carries its own \n. The default
// size and log level repeat the initialisers in Options; a change there needs one here.
inline constexpr const char* kHelp =
    "The Fennic client: sign in, pick a table in the hall, play a match.\n"
    "  --server URL         game-server base, e.g. http://127.0.0.1:8081/; alone it also\n"
    "                       sets the content server (URL + \"content\") and the event-report\n"
    "                       domain (URL)\n"
    "  --content URL        content-server base (no trailing slash); also the only backup\n"
    "                       address, so no other server is asked\n"
    "  --data-dir DIR       the player's data folder (default $XDG_DATA_HOME/fennic, else\n"
    "                       ~/.local/share/fennic); one client per folder at a time\n"
    "  --headless           draw into memory instead of a window; no sound\n"
    "  --size WxH           window or headless surface in pixels (default 621x1104)\n"
    "  --frames N           stop after N frames (60 frames a second)\n"
    "  --screenshot FILE    write the last frame as PNG at exit\n"
    "  --script FILE        drive the client like a person, one command a line: frames N,\n"
    "                       wait S, tap X Y, drag X1 Y1 X2 Y2 S, key K, type TEXT,\n"
    "                       screenshot FILE, dump FILE, quit (design units, 1242x2208,\n"
    "                       from the top left; # starts a comment)\n"
    "  --log-level LEVEL    debug, info (default), warning, error or off\n"
    "  --open LINK          hand the hall fennic://game/ID or fennic://club/ID; with a\n"
    "                       client already on the data folder, hand it the link and end\n"
    "  --autoplay PKID      with --headless: play one match of lobby entry PKID with the\n"
    "                       table's bot (signing in as a guest on a fresh install), close\n"
    "                       the results, print {pkSeqId, score, rank, status, assets} and\n"
    "                       exit 0 (2 when the entry cannot be played)\n";

// Filled by position: name, usage, help. The last two are both plain strings, so swapping them
// would still compile.
inline constexpr Platform::ProgramInfo kProgram{"fennic", kUsage, kHelp};

}  // namespace FennicApp
