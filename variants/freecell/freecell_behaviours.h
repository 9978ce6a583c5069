#pragma once
// Registers the FreeCell table's behaviours by the names its layout file
// uses, with the engine's table behaviours they build on. Call once at
// start-up, before the layout is read.

namespace Tessary::Controller {

void RegisterFreecellBehaviours();

}  // namespace Tessary::Controller
