/*
 * Chooses a sprite by flag or by text and sets it as the override of the Image on the same object;
 * without an Image nothing happens.
 */
#include "engine/controller/cards/image_switches.h"

#include <algorithm>

#include "platform/core/scene_object.h"
#include "platform/ui/image.h"

namespace Tessary::Controller {

void SwitchSpriteComponent::UpdateSwitchImg(bool isTrue) {
  if (Platform::Image* image = GetComponent<Platform::Image>()) image->SetOverrideSprite(isTrue ? TrueSprite : FalseSprite);
}

void TextSwitchSpriteComponent::UpdateSwitchImg(std::string_view value) {
  Platform::Image* image = GetComponent<Platform::Image>();
  if (image == nullptr) return;
  const auto found =
      std::find_if(Sprites.begin(), Sprites.end(), [&](const TextSpriteData& entry) { return entry.Value == value; });
  // An unknown value sets null instead of returning early, so the previous value's sprite does not
  // linger.
  image->SetOverrideSprite(found != Sprites.end() ? found->Sprite : nullptr);
}

}  // namespace Tessary::Controller
