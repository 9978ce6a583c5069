/*
 * Tests the upload limits in turn and fails on the first one out of range, so a single field is
 * named at a time.
 */
#include "server/uploads/upload_settings.h"

namespace Server {

Platform::Status CheckUploadSettings(const UploadSettings& settings, const std::string& name) {
  auto fail = [&](const std::string& field, const std::string& why) {
    return Platform::Status::Fail(name + ": field \"Uploads." + field + "\": " + why);
  };
  // The listener refuses bodies over 1 MiB before any handler sees them.
  if (settings.MaxBytes < 1 || settings.MaxBytes > 1000 * 1024) return fail("MaxBytes", "must be 1 to 1024000");
  // MinSide 64 with MaxSide 32 would refuse every picture. At 4096 a decoded picture takes 4096 *
  // 4096 * 4 bytes, 64 MiB.
  if (settings.MinSide < 1 || settings.MaxSide < settings.MinSide || settings.MaxSide > 4096)
    return fail("MaxSide", "sides must satisfy 1 <= MinSide <= MaxSide <= 4096");
  if (settings.PerAccountPerHour < 1) return fail("PerAccountPerHour", "must be at least 1");
  if (settings.UnboundLifetimeSeconds < 1) return fail("UnboundLifetimeSeconds", "must be at least 1");
  return Platform::Status::Ok();
}

}  // namespace Server
