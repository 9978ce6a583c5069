#pragma once
// The demo's behaviours, attached by the layout by name:
//   FannedHand  { "set": "front0", "cards": 7 }  a hand held fanned, from one face set
//   TurningCard { "back": "backs/back0", "degreesPerSecond": 90 }  turns about its
//               vertical axis, showing the back while that faces the player
//   DealButton  { "hands": "/Hands" }  deals every hand below that object anew

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/ui/layout_fields.h"
#include "platform/ui/ui_assets.h"

namespace Platform {
class Image;
}

namespace Demo {

// Registers the three types; `assets` must outlive every layout that uses them.
void RegisterDemoBehaviours(const Platform::UiAssets& assets);

class FannedHand final : public Platform::Behaviour {
 public:
  void ReadLayoutFields(const Platform::LayoutFields& fields);
  void Awake() override;
  // Deals `next` onwards: card numbers (suit = n / 13, rank = n % 13 + 1).
  void Deal(std::uint64_t& seed);

 private:
  std::string _set = "front0";
  // What the hand's caption says (the set's style); the set's name by default.
  std::string _label;
  // Design units between neighbouring cards; the fan's angle follows it.
  float _spacing = 52.0f;
  int _count = 7;
  std::vector<Platform::Image*> _cards;
};

class TurningCard final : public Platform::Behaviour {
 public:
  void ReadLayoutFields(const Platform::LayoutFields& fields);
  void Update() override;

 private:
  Platform::SpritePtr _back;
  float _degreesPerSecond = 90.0f;
};

class DealButton final : public Platform::Behaviour {
 public:
  void ReadLayoutFields(const Platform::LayoutFields& fields);
  void Start() override;

 private:
  Platform::SceneObject* _hands = nullptr;
  std::uint64_t _seed = 20240305u;
};

}  // namespace Demo
