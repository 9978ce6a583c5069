#pragma once
// The hall's views, left to right in the row the player swipes along.

#include <array>

namespace Hall {

enum class EHallViews : int {
  Catalog = 0,
  Results = 1,
  Lobby = 2,
  SmallGames = 3,
  Clubs = 4,
  Gifts = 5,
  Cards = 6,
};

// The set this hall uses, in row order; the lobby shows first.
inline constexpr std::array<EHallViews, 4> NoCatalogsViewTypes{EHallViews::Results, EHallViews::Lobby,
                                                               EHallViews::Gifts, EHallViews::Clubs};
// The order the views start in.
inline constexpr std::array<EHallViews, 4> NoCatalogsViewGameStartSort{EHallViews::Lobby, EHallViews::Results,
                                                                       EHallViews::Gifts, EHallViews::Clubs};
inline constexpr EHallViews LobbyViewType = EHallViews::Lobby;
inline constexpr EHallViews DefaultView = LobbyViewType;

// The analytics event a switch to the view logs; empty for the reserved views.
const char* SwitchedTabEvent(EHallViews view);
const char* ViewName(EHallViews view);

}  // namespace Hall
