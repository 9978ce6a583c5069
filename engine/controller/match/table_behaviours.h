#pragma once
// Registers the engine's table behaviours (orientation and sizing, pile
// areas, orientation-driven objects, buttons bound to table actions) by type name for the tables' layout
// files. Each variant's registration calls it.

namespace Tessary::Controller {

void RegisterTableBehaviours();

}  // namespace Tessary::Controller
