#pragma once
// Runs a program as a child process with an argument vector (no shell),
// reads what it writes to standard output up to a cap, and stops it when it
// runs past its time.

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/core/result.h"

namespace Server {

struct ChildOutput {
  int exitStatus = -1;  // -1 when it did not exit on its own
  std::string output;
};

// Fails when the program cannot be started, runs past `timeout` (it is
// killed) or writes more than `maxOutputBytes`.
Platform::Result<ChildOutput> RunChild(const std::vector<std::string>& argv, std::chrono::milliseconds timeout,
                                       std::size_t maxOutputBytes);

}  // namespace Server
