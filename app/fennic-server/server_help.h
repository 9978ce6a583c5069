#pragma once
// What `fennic-server --help` says about each flag.

#include "platform/core/command_line.h"

namespace FennicServer {

inline constexpr const char* kUsage =
    "usage: fennic-server [--host H] [--port P] [--data-dir DIR] [--content-dir DIR] [--settings FILE]\n";

inline constexpr const char* kHelp =
    "The reference game server and content server, on one port (content under /content/).\n"
    "  --host H            address to listen on (default 127.0.0.1)\n"
    "  --port P            port to listen on (default 8081); 0 picks a free one and prints\n"
    "                      \"listening on HOST:PORT\"\n"
    "  --data-dir DIR      accounts, matches and uploads (default: server-data in the build\n"
    "                      tree, else $XDG_DATA_HOME/fennic-server)\n"
    "  --content-dir DIR   the packed packages to serve (default: the content-server folder\n"
    "                      the resource lookup finds)\n"
    "  --settings FILE     server settings (default content/server/settings.json)\n";

inline constexpr Platform::ProgramInfo kProgram{"fennic-server", kUsage, kHelp};

}  // namespace FennicServer
