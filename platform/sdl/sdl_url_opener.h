#pragma once
// The desktop's address opener: SDL hands the address to the system's
// browser or mail program.

#include "platform/core/url_opener.h"

namespace Platform {

class SdlUrlOpener final : public UrlOpener {
 protected:
  Status OpenChecked(std::string_view url) override;
};

}  // namespace Platform
