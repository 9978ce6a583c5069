// fennic-pack: builds the content-server folder (and the shipped copy) from
// the authored content folder.
//   fennic-pack --content DIR --out DIR [--version V] [--shipped DIR]

#include <cstdio>
#include <cstring>
#include <string>

#include "framework/packages/package_builder.h"

namespace {

// Returns the exit status so that main can report a bad command line and leave in one statement.
// That status is 2, apart from the 1 given when packing itself fails.
int Usage(const char* why) {
  std::fprintf(stderr, "fennic-pack: %s\nusage: fennic-pack --content DIR --out DIR [--version V] [--shipped DIR]\n",
               why);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  ClientFramework::PackOptions options;
  options.Version = "1";
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    // Each flag takes a value, so this test runs before the flag's name is looked at. The next
    // word is taken as the value even if it starts with dashes: "--content --out x" sets the
    // content folder to "--out", then stops at "x" with a missing value.
    if (i + 1 >= argc) return Usage(("missing value after " + flag).c_str());
    const char* value = argv[++i];
    if (flag == "--content") {
      options.ContentDir = value;
    } else if (flag == "--out") {
      options.OutDir = value;
    } else if (flag == "--version") {
      options.Version = value;
    } else if (flag == "--shipped") {
      options.ShippedDir = value;
    } else {
      return Usage(("unknown flag " + flag).c_str());
    }
  }
  // An empty value counts as not given. ShippedDir may stay empty, and Version keeps "1" unless
  // the flag replaces it.
  if (options.ContentDir.empty() || options.OutDir.empty()) return Usage("--content and --out are required");

  auto report = ClientFramework::PackContent(options);
  if (!report) {
    std::fprintf(stderr, "fennic-pack: %s\n", report.error().c_str());
    return 1;
  }
  for (const auto& manifest : report->Packages) {
    std::printf("packed %s %s: %zu files, %llu bytes\n", manifest.PackageName.c_str(),
                manifest.PackageVersion.c_str(), manifest.Files.size(),
                static_cast<unsigned long long>(manifest.TotalSize()));
  }
  std::printf("version file: %s/%s/version_bundle.txt\n", options.OutDir.string().c_str(), report->HostPath.c_str());
  return 0;
}
