#include "hall/screen/e_hall_views.h"

namespace Hall {

const char* SwitchedTabEvent(EHallViews view) {
  switch (view) {
    case EHallViews::Results: return "SwitchedTabResult";
    case EHallViews::Lobby: return "SwitchedTabHome";
    case EHallViews::Gifts: return "SwitchedTabEvent";
    case EHallViews::Clubs: return "SwitchedTabClub";
    default: return "";
  }
}

const char* ViewName(EHallViews view) {
  switch (view) {
    case EHallViews::Catalog: return "Catalog";
    case EHallViews::Results: return "Results";
    case EHallViews::Lobby: return "Lobby";
    case EHallViews::SmallGames: return "SmallGames";
    case EHallViews::Clubs: return "Clubs";
    case EHallViews::Gifts: return "Gifts";
    case EHallViews::Cards: return "Cards";
  }
  return "";
}

}  // namespace Hall
