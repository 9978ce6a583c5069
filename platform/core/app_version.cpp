/*
 * Returns the version text that the build supplies as a macro.
 */
#include "platform/core/app_version.h"

#include "fennic_version.h"

namespace Platform {

std::string_view AppVersion() { return FENNIC_APP_VERSION; }

}  // namespace Platform
