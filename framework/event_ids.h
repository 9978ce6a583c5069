#pragma once
// Event ids: one bus, one block per module. An EventId is made from a plain
// integer or from a row of any of the tables, so callers write
// UniEvent::Run(GameEventType::LoginIn) without casts.

#include <string>
#include <string_view>
#include <type_traits>

#include "framework/event_ids_aot.h"
#include "framework/event_ids_ballgame.h"
#include "framework/event_ids_game.h"
#include "framework/event_ids_patch.h"

namespace ClientFramework {

struct EventId {
  constexpr EventId(int id) : value(id) {}  // NOLINT: implicit by design
  template <typename E>
    requires std::is_enum_v<E>
  constexpr EventId(E id) : value(static_cast<int>(id)) {}  // NOLINT: implicit by design

  int value;
};

// The row name of a listed id ("LoginIn"); empty for an id no table lists.
std::string_view EventIdName(int id);
// For log lines: "3002 (LoginIn)", or just "3031" for an unlisted id.
std::string DescribeEventId(int id);

}  // namespace ClientFramework
