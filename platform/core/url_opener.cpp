/*
 * Lets an address through to the installed backend only after its form is checked. Open runs
 * IsOpenable first, calls OpenChecked on a pass, and logs a failure of either before returning it
 * as a Status. Current falls back to a built-in opener that fails every request, so callers need
 * no null check.
 */
#include "platform/core/url_opener.h"

#include <cctype>
#include <string>

#include "platform/core/log.h"

namespace Platform {

namespace {

constexpr const char* kTag = "[UrlOpener]";

class NoUrlOpener final : public UrlOpener {
 protected:
  Status OpenChecked(std::string_view) override { return Status::Fail("no address opener on this system"); }
};

std::shared_ptr<UrlOpener>& Installed() {
  static std::shared_ptr<UrlOpener> installed;
  return installed;
}

// `prefix` must be given in lower case, since only `text` is folded.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

}  // namespace

bool UrlOpener::IsOpenable(std::string_view url) {
  for (const char c : url) {
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
  }
  for (std::string_view scheme : {std::string_view("http://"), std::string_view("https://")}) {
    if (StartsWithNoCase(url, scheme)) return url.size() > scheme.size();
  }
  return StartsWithNoCase(url, "mailto:") && url.size() > 7;
}

Status UrlOpener::Open(std::string_view url) {
  if (!IsOpenable(url)) {
    Log::Warning(kTag, "not opened: only http, https and mailto addresses are");
    return Status::Fail("not an http, https or mailto address");
  }
  Status opened = OpenChecked(url);
  if (!opened) Log::Warning(kTag, "not opened: ", opened.message());
  return opened;
}

UrlOpener& UrlOpener::Current() {
  static NoUrlOpener none;
  return Installed() ? *Installed() : none;
}

void UrlOpener::Install(std::shared_ptr<UrlOpener> opener) { Installed() = std::move(opener); }

}  // namespace Platform
