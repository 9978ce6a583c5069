#pragma once
// How long the listener waits on a client, and how much header it reads.

#include <chrono>
#include <cstddef>

namespace Server {

struct HttpLimits {
  std::chrono::milliseconds idle{60'000};    // between requests of a keep-alive connection
  std::chrono::milliseconds header{10'000};  // from a request's first byte to its last header
  std::chrono::milliseconds body{30'000};    // for the body once the header is in, and each piece of an answer
  std::size_t headerBytes = 16 * 1024;
};

}  // namespace Server
