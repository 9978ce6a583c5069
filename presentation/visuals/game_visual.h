#pragma once
// The visual choices a table offers (backgrounds, card backs, card fronts):
// each kind is a GameVisual with its choices and the stored-preference key
// of the player's pick; CurrentVisualInfo is the pick of each kind. The
// tiles a picker shows are VisualiseElements (variants/layouts).

#include <string>
#include <vector>

#include "platform/ui/sprite_set.h"

namespace Tessary::Controller {
class VisualiseElement;
}

namespace Tessary::Presentation {

struct VisualContentData {
  std::string Name;
  Platform::SpritePtr Preview;
  bool IsDefault = false;
};

struct GameVisual {
  // The tile each choice is shown with (a template); may be null.
  const Controller::VisualiseElement* Template = nullptr;
  std::vector<VisualContentData> Content;
  std::string SaveName;

  // The first choice marked default, else the first choice; empty without choices.
  std::string GetDefault() const;
};

struct VisualContainerData {
  bool IsAutoNameValidationEnabled = false;
  GameVisual BackgroundVisual;
  GameVisual CardBackVisual;
  GameVisual CardFrontVisual;
};

struct CurrentVisualInfo {
  std::string Background;
  std::string CardBack;
  std::string CardFront;
};

}  // namespace Tessary::Presentation
