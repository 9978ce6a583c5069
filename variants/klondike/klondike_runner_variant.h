#pragma once
// Klondike for the table runner: "--variant klondike [--rule three|one]".

namespace Tessary::Runner {

void RegisterKlondikeRunnerVariant();

}  // namespace Tessary::Runner
