#pragma once
// Shows a new player the first-time page and runs `completed` once the
// player has gone on from it: by default the hall package's page (panel
// 63); tests put a stand-in in its place.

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
