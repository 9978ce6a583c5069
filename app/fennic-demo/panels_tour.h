#pragma once
// The headless tour of the panels scene: taps, on fixed frames, through
// opening, stacking, closing and reopening panels on the four layers and
// answering the patching panel's message box, logging each step.

namespace Demo {

void StartPanelsTour();

}  // namespace Demo
