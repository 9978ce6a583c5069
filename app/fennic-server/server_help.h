/*
 * Holds the fixed command-line texts of the server and bundles them with the program name into one
 * constant. The server's main passes that constant to the shared helpers that handle common flags,
 * usage errors and missing resources, so those messages speak for the same program.
 */
#pragma once
// What `fennic-server --help` says about each flag.

#include "platform/core/command_line.h"

namespace FennicServer {

inline constexpr const char* kUsage =
    "usage: fennic-server [--host H] [--port P] [--data-dir DIR] [--content-dir DIR] [--settings FILE]\n"
    "                     [--database URL]\n";

inline constexpr const char* kHelp =
    "The reference game server and content server, on one port (content under /content/).\n"
    "  --host H            address to listen on (default 127.0.0.1)\n"
    "  --port P            port to listen on (default 8081); 0 picks a free one and prints\n"
    "                      \"listening on HOST:PORT\"\n"
    "  --data-dir DIR      accounts, matches and uploads (default: server-data in the build\n"
    "                      tree, else $XDG_DATA_HOME/fennic-server)\n"
    "  --content-dir DIR   the packed packages to serve (default: the content-server folder\n"
    "                      the resource lookup finds)\n"
    "  --settings FILE     server settings (default content/server/settings.json)\n"
    "  --database URL      a PostgreSQL address (postgresql://USER@HOST:PORT/NAME) that several\n"
    "                      servers share; default: the settings' \"database\" \"url\", else SQLite\n"
    "                      files in the data folder (one server)\n"
    "Log lines go to standard output. SIGTERM stops accepting, finishes the requests in hand\n"
    "and closes the database.\n";

// The order is name, short usage, long help. Both texts are const char*, so swapping them would
// still compile.
inline constexpr Platform::ProgramInfo kProgram{"fennic-server", kUsage, kHelp};

}  // namespace FennicServer
