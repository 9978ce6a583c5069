#pragma once
// The demo's scene: a table with its top bar, a fanned hand from each of the
// four card-face sets, a card turning over, a panel of wrapped text and a
// button that deals new hands.

#include "platform/core/result.h"
#include "platform/ui/ui_assets.h"

namespace Demo {

// Needs the sprite sets front0 ... front3, backs, table0 and ui.
Platform::Status BuildDemoScene(const Platform::UiAssets& assets);

}  // namespace Demo
