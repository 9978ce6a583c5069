#pragma once
// The hall's cards tab: the card collection is never unlocked in this game
// (GameZone::CardsUnlock() is false), so the tab shows its locked content,
// whose title names the level it would open at.

#include <memory>

#include "platform/core/component.h"

namespace Hall {

class HallCardsPanel final : public Platform::Behaviour {
 public:
  static constexpr int UnlockLevel = 15;

  void Start() override { Refresh(); }
  // Shows "Locked" (title "level 15") or "Unlocked" under this object.
  void Refresh();

  std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<HallCardsPanel>(*this); }
};

}  // namespace Hall
