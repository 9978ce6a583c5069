#pragma once
// TriPeaks for the table runner: "--variant tripeaks [--layout ID]".

namespace Tessary::Runner {

void RegisterTripeaksRunnerVariant();

}  // namespace Tessary::Runner
