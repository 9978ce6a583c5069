#pragma once
// Registers the Pyramid table's behaviours by the type names its layout
// file uses (and the engine's table behaviours).

namespace Tessary::Controller {

void RegisterPyramidBehaviours();

}  // namespace Tessary::Controller
