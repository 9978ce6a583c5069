#pragma once
// The game server's tables, as the steps that build them.

#include <span>

#include "server/storage/migrations.h"

namespace Server {

std::span<const Migration> GameSchema();

}  // namespace Server
