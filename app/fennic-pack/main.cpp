// fennic-pack: builds the content-server folder (and the shipped copy) from
// the authored content folder.
//   fennic-pack --content DIR --out DIR [--package-version V] [--shipped DIR] [--generated DIR]

#include <cstdio>
#include <cstring>
#include <string>

#include "framework/packages/package_builder.h"
#include "platform/core/command_line.h"

namespace {

constexpr const char* kUsage =
    "usage: fennic-pack --content DIR --out DIR [--package-version V] [--shipped DIR] [--generated DIR]\n";
constexpr const char* kHelp =
    "Packs the authored content's packages (DIR/packages/<Folder>) into versioned packages.\n"
    "  --content DIR           the authored content folder (the repository's content/)\n"
    "  --out DIR               the content-server folder to write (served under /content/)\n"
    "  --package-version V     the version given to every package (default 1); a version\n"
    "                          ending in 0000 marks one the client ships and never downloads\n"
    "  --shipped DIR           also write the built-in copy the client carries (yoo/ and its\n"
    "                          BuildinFileManifest)\n"
    "  --generated DIR         files the build generated, added to the packages of the same\n"
    "                          folder (DIR/<Folder>/...)\n";
constexpr Platform::ProgramInfo kProgram{"fennic-pack", kUsage, kHelp};

// Returns the exit status, so main can report a bad command line and leave in one statement.
int Usage(const std::string& why) { return Platform::UsageError(kProgram, why); }

}  // namespace

int main(int argc, char** argv) {
  // Comes before the loop, which would refuse a common flag such as --help as unknown.
  if (auto done = Platform::HandleCommonFlags(argc, argv, kProgram)) return *done;
  ClientFramework::PackOptions options;
  // Set before the flags are read, so --package-version replaces it.
  options.Version = "1";
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    // Names are checked before values, which lets the last branch below take whatever remains as
    // --shipped. A new flag has to be added here and given its own branch, or its value would land
    // in ShippedDir.
    if (flag != "--content" && flag != "--out" && flag != "--package-version" && flag != "--shipped" &&
        flag != "--generated")
      return Usage("unknown flag " + flag);
    if (i + 1 >= argc) return Usage(flag + " needs a value");
    // Steps past the value so the loop does not read it as a flag. It is taken as it stands, even
    // if it begins with dashes, and a repeated flag keeps its last value.
    const char* value = argv[++i];
    if (flag == "--content") {
      options.ContentDir = value;
    } else if (flag == "--out") {
      options.OutDir = value;
    } else if (flag == "--package-version") {
      options.Version = value;
    } else if (flag == "--generated") {
      options.GeneratedDir = value;
    } else {
      options.ShippedDir = value;
    }
  }
  // Tested after the loop, so the two may come in any order; an empty value counts as not given.
  if (options.ContentDir.empty() || options.OutDir.empty()) return Usage("--content and --out are required");

  // A failed pack ends with status 1 and its reason on stderr, so stdout carries only the report
  // of a finished one.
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
  // HostPath is the part below the output folder: with out and a HostPath of a/b this prints
  // out/a/b/version_bundle.txt.
  std::printf("version file: %s/%s/version_bundle.txt\n", options.OutDir.string().c_str(), report->HostPath.c_str());
  return 0;
}
