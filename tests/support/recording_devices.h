#pragma once
// Recording stand-ins for the device: haptics that count what they were
// asked for, and an address opener that keeps the addresses it was handed.
// Each installs itself while it lives.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/haptics.h"
#include "platform/core/url_opener.h"

namespace TestSupport {

class RecordingHaptics final : public Platform::Haptics {
 public:
  void LightImpact() override { calls.push_back("light"); }
  void Warning() override { calls.push_back("warning"); }
  std::vector<std::string> calls;
};

class RecordingUrlOpener final : public Platform::UrlOpener {
 public:
  std::vector<std::string> opened;

 protected:
  Platform::Status OpenChecked(std::string_view url) override {
    opened.emplace_back(url);
    return Platform::Status::Ok();
  }
};

// Installs a fresh recording haptics and opener for a test's length.
struct RecordingDevices {
  RecordingDevices() {
    Platform::Haptics::Install(haptics);
    Platform::UrlOpener::Install(opener);
  }
  ~RecordingDevices() {
    Platform::Haptics::Install(nullptr);
    Platform::UrlOpener::Install(nullptr);
  }
  RecordingDevices(const RecordingDevices&) = delete;
  RecordingDevices& operator=(const RecordingDevices&) = delete;

  std::shared_ptr<RecordingHaptics> haptics = std::make_shared<RecordingHaptics>();
  std::shared_ptr<RecordingUrlOpener> opener = std::make_shared<RecordingUrlOpener>();
};

}  // namespace TestSupport
