#pragma once
// Links between starts of the client on one data folder: the running client
// takes the links later `fennic --open URL` starts hand it, once per frame,
// and passes each through the same link check as its own --open.

#include <filesystem>
#include <memory>

#include "platform/core/engine.h"
#include "platform/core/link_inbox.h"

namespace FennicApp {

// Listens on the data folder (whose lock this client holds) and polls the
// inbox before each frame's update. Without an inbox (the socket cannot be
// made) the client runs on with one warning; only hand-offs are lost. The
// inbox must outlive the engine's frames.
std::unique_ptr<Platform::LinkInbox> ListenForHandedLinks(Platform::Engine& engine,
                                                          const std::filesystem::path& dataFolder);

}  // namespace FennicApp
