#pragma once
// The hall's picture services, started by the login once the hall package is
// in: the picture cache, the avatar set and the frame set.

namespace Hall {

void StartHallPictures();

}  // namespace Hall
