#pragma once
// Shows a new player the first-time page and runs `completed` once the
// player has gone on from it. The hall's page installs itself here; until
// it does, the default only logs that the page is due, and the login waits
// there.

#include <functional>

namespace Hall {

class IFirstPageOpener {
 public:
  virtual ~IFirstPageOpener() = default;
  virtual void Open(std::function<void()> completed) = 0;
};

class FirstPageOpener {
 public:
  static IFirstPageOpener& Current();
  // Not owned; null puts the default back.
  static void Install(IFirstPageOpener* opener);
};

}  // namespace Hall
