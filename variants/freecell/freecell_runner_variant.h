#pragma once
// FreeCell for the table runner:
// "--variant freecell [--cells 1|2|4] [--difficulty normal|easy]".

namespace Tessary::Runner {

void RegisterFreecellRunnerVariant();

}  // namespace Tessary::Runner
