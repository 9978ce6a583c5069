#pragma once
// What the presentation tests share: the content folder, every runner
// variant registered, and stored preferences in a scratch folder.

#include <string>

#include "platform/core/paths.h"
#include "tests/engine/scratch_prefs.h"
#include "variants/freecell/freecell_runner_variant.h"
#include "variants/klondike/klondike_runner_variant.h"
#include "variants/pyramid/pyramid_runner_variant.h"
#include "variants/spider/spider_runner_variant.h"
#include "variants/tripeaks/tripeaks_runner_variant.h"

namespace Tessary::Presentation::Testing {

inline void UseSourceContent() {
  Runner::RegisterKlondikeRunnerVariant();
  Runner::RegisterTripeaksRunnerVariant();
  Runner::RegisterPyramidRunnerVariant();
  Runner::RegisterSpiderRunnerVariant();
  Runner::RegisterFreecellRunnerVariant();
  Platform::Paths::SetContentPath(std::string(FENNIC_TEST_SOURCE_DIR) + "/content");
}

inline constexpr const char* kVariants[] = {"klondike", "tripeaks", "pyramid", "spider", "freecell"};

}  // namespace Tessary::Presentation::Testing
