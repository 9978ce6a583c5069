#pragma once
// Registers the Spider table's behaviours by the names its layout file
// uses, with the engine's table behaviours they build on. Call once at
// start-up, before the layout is read.

namespace Tessary::Controller {

void RegisterSpiderBehaviours();

}  // namespace Tessary::Controller
