#pragma once
// The application version: the build's project version, three integers.

#include <string_view>

namespace Platform {

std::string_view AppVersion();  // "1.0.0"

}  // namespace Platform
