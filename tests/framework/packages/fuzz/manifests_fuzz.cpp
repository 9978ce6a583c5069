// libFuzzer target for what a content server sends before any package file:
// the version file, a package manifest, the backup address file, and the
// shipped copy's built-in list. Any text is read or refused with a message;
// whatever is accepted names only safe package names, versions and file
// names. Built and run by scripts/fuzz.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "framework/packages/backup_address_file.h"
#include "framework/packages/buildin_file_manifest.h"
#include "framework/packages/package_manifest.h"
#include "framework/packages/package_names.h"
#include "framework/packages/version_bundle.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ClientFramework;
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  if (auto versions = ParseVersionBundle(text)) {
    for (const auto& info : *versions) Check(IsSafePackageName(info.packageName));
  }
  if (auto manifest = ParsePackageManifest(text, "fuzz", "Fuzz_Package")) {
    Check(manifest->PackageName == "Fuzz_Package");
    Check(IsSafePackageVersion(manifest->PackageVersion));
    for (const PackageFile& file : manifest->Files) Check(IsSafePackageFileName(file.FileName));
  } else {
    Check(!manifest.error().empty());
  }
  const std::vector<std::string> allowed = {"127.0.0.1", "localhost"};
  if (auto backup = ParseBanksupUrlInfo(text, allowed)) {
    Check(IsAllowedAddress(backup->bundle, allowed));
  }
  (void)ParseBuildinFileManifest(text);
  return 0;
}
