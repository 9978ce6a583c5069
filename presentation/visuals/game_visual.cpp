/*
 * Finds the default name of a visual kind; list order decides between several marked choices.
 */
#include "presentation/visuals/game_visual.h"

#include <algorithm>

namespace Tessary::Presentation {

std::string GameVisual::GetDefault() const {
  // Content.front() below needs at least one choice.
  if (Content.empty()) return {};
  const auto marked = std::find_if(Content.begin(), Content.end(), [](const VisualContentData& c) { return c.IsDefault; });
  return marked != Content.end() ? marked->Name : Content.front().Name;
}

}  // namespace Tessary::Presentation
