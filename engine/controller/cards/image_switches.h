#pragma once
// Two widgets that show one of several authored sprites as the override
// sprite of the image on their object (a switch's on and off look, a
// state's icon). The image's own sprite stays and shows again when the
// override is cleared.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/ui/sprite_set.h"

namespace Tessary::Controller {

class SwitchSpriteComponent final : public Platform::Behaviour {
 public:
  Platform::SpritePtr TrueSprite;
  Platform::SpritePtr FalseSprite;

  void UpdateSwitchImg(bool isTrue);
};

// One text value and the sprite it shows.
struct TextSpriteData {
  std::string Value;
  Platform::SpritePtr Sprite;
};

class TextSwitchSpriteComponent final : public Platform::Behaviour {
 public:
  std::vector<TextSpriteData> Sprites;

  // The sprite of the first entry whose Value is `value`; none clears the override.
  void UpdateSwitchImg(std::string_view value);
};

}  // namespace Tessary::Controller
