/*
 * Supplies the fallback behind SettingsLinks, whose calls write a warning to the log and open
 * nothing.
 */
#include "hall/settings/settings_links.h"

#include "platform/core/log.h"

namespace Hall {

namespace {

class LoggingSettingsLinks final : public ISettingsLinks {
 public:
  void ShowHowPlay(bool isFromHall) override {
    Platform::Log::Warning("[Settings]", "no how-to-play dialogs yet (from hall: ", isFromHall ? "yes" : "no", ")");
  }
  void ShowEndNow() override { Platform::Log::Warning("[Settings]", "no end-now dialog: no table is running"); }
};

}  // namespace

ISettingsLinks& ISettingsLinks::Fallback() {
  // Built on the first call and kept until the program exits, so the returned reference stays
  // valid.
  static LoggingSettingsLinks links;
  return links;
}

}  // namespace Hall
