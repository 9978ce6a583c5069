#pragma once
// Spider for the table runner: "--variant spider [--suits 1|2|4]".

namespace Tessary::Runner {

void RegisterSpiderRunnerVariant();

}  // namespace Tessary::Runner
