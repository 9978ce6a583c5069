#pragma once
// Links between starts of the client on one data folder: the running client
// takes the links later `fennic --open URL` starts hand it, once per frame,
// and passes each through the same link check as its own --open.

#include <filesystem>
#include <memory>

#include "platform/core/engine.h"
#include "platform/core/link_inbox.h"

namespace FennicApp {

// Listens on the data folder, whose lock this client holds. Opened before
// the display and its threads start, since making the owner-only socket
// narrows the process's umask for a moment. Without an inbox (the socket
// cannot be made) the client runs on with one warning; only hand-offs are
// lost.
std::unique_ptr<Platform::LinkInbox> OpenHandedLinks(const std::filesystem::path& dataFolder);

// Polls `inbox` (when there is one) before each frame's update; it must
// outlive the engine's frames.
void PollHandedLinks(Platform::Engine& engine, Platform::LinkInbox* inbox);

}  // namespace FennicApp
