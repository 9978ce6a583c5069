#pragma once
// The client's command line:
//   fennic [--server URL] [--content URL] [--data-dir DIR] [--headless]
//          [--size WxH] [--frames N] [--screenshot FILE] [--script FILE]
//          [--log-level debug|info|warning|error|off] [--open fennic://...]
//          [--autoplay PKID]

#include <cstdint>
#include <string>

#include "platform/core/log.h"
#include "platform/core/result.h"

namespace FennicApp {

struct Options {
  std::string server;   // game-server base; empty: from the settings
  std::string content;  // content-server base (HostServer); empty: from the settings
  std::string dataDir;  // persistent data folder; empty: the default one
  bool headless = false;
  int width = 621;  // the window or the headless surface
  int height = 1104;
  // --size was given: the window does not open where the last one was left.
  bool sized = false;
  std::int64_t frames = 0;  // stop after this many frames; 0: no limit
  std::string screenshot;   // PNG of the last frame, written at exit
  std::string script;
  Platform::LogLevel logLevel = Platform::LogLevel::Info;
  std::string open;  // a link to open once the hall takes links
  std::int32_t autoplay = 0;  // a lobby entry the table's bot plays one match of; 0: none
};

Platform::Result<Options> ParseOptions(int argc, const char* const* argv);

inline constexpr const char* kUsage =
    "usage: fennic [--server URL] [--content URL] [--data-dir DIR] [--headless] [--size WxH]\n"
    "              [--frames N] [--screenshot FILE] [--script FILE] [--log-level LEVEL]\n"
    "              [--open fennic://game/ID | fennic://club/ID] [--autoplay PKID]\n";

}  // namespace FennicApp
