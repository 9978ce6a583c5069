#pragma once
// The one way out of the client. Every "quit the app" of the system calls
// Quit(): the frame loop ends after the current frame, and the app's main
// then calls Shutdown(), which takes the services down in order and flushes
// the stored preferences, and exits with the status it returns (0).
// QuitWithError() is the same way out for a client that cannot start at all
// (its settings are missing); it logs why and exits with status 1.

#include <string>

#include "platform/core/engine.h"

namespace ClientFramework {

class AppQuit {
 public:
  static constexpr int kExitOk = 0;
  static constexpr int kExitCannotStart = 1;

  static void Quit();
  static void QuitWithError(const std::string& why);
  static bool Requested();
  static int ExitStatus();

  // After the frame loop: the scene's behaviours go (OnDisable, OnDestroy),
  // then the managed singletons newest first (each stores what must
  // survive), the event bus and the package manager; last the stored
  // preferences are flushed and closed. Returns the exit status.
  static int Shutdown(Platform::Engine& engine);

  // Forgets a quit request; for a new run in the same process (tests).
  static void Reset();
};

}  // namespace ClientFramework
