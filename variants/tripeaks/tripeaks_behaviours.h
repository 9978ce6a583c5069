#pragma once
// Registers the TriPeaks table's behaviours by the type names its layout
// file uses (and the engine's table behaviours).

namespace Tessary::Controller {

void RegisterTripeaksBehaviours();

}  // namespace Tessary::Controller
