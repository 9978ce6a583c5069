#pragma once
// Pyramid for the table runner: "--variant pyramid [--layout ID]".

namespace Tessary::Runner {

void RegisterPyramidRunnerVariant();

}  // namespace Tessary::Runner
