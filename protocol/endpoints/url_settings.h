#pragma once
// Which game server the client talks to. Every address is a setting; the
// defaults point at the local reference server.

#include <cstdint>
#include <string>

namespace Protocol {

// The server set, chosen on the launcher.
enum class EUrlMode : std::int32_t { Local = 0, Test = 1, Product = 2 };

inline constexpr const char* kDefaultGameServer = "http://127.0.0.1:8081/";

struct UrlSettings {
  EUrlMode UrlMode = EUrlMode::Local;
  // The production server's base address, ending in "/".
  std::string Domain = kDefaultGameServer;
  // The per-app path segment before the game-specific endpoint paths.
  std::string UrlPrefix;
  // The base of the `Local` mode: a development server (plain HTTP).
  std::string LOCAL = kDefaultGameServer;
  // The base of the `Test` mode: the test server.
  std::string TEST = kDefaultGameServer;
};

}  // namespace Protocol
