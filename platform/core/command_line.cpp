/*
 * Handles the flags shared by all programs and prints command line errors. HandleCommonFlags walks
 * argv once, acting on its own flags and packing the rest together for the program's parser.
 */
#include "platform/core/command_line.h"

#include <cstdio>
#include <string_view>

#include "platform/core/app_version.h"
#include "platform/core/resources.h"

namespace Platform {

namespace {

constexpr const char* kCommonHelp =
    "  --resource-dir DIR   a folder laid out as the install's share/fennic (content/,\n"
    "                       generated-content/, shipped/, content-server/), looked in\n"
    "                       before $FENNIC_CONTENT_DIR, the install and the build tree\n"
    "  --help               this text\n"
    "  --version            the program's version\n";

}  // namespace

std::optional<int> HandleCommonFlags(int& argc, char** argv, const ProgramInfo& program) {
  // Starts at 1 to keep the program name. kept never passes i, so no unread argument is
  // overwritten: "p --resource-dir d -x" becomes "p -x" with argc 2.
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::printf("%s\n%s%s", program.usage, program.help, kCommonHelp);
      return 0;
    }
    if (arg == "--version") {
      std::printf("%s %s\n", program.name, std::string(AppVersion()).c_str());
      return 0;
    }
    if (arg == "--resource-dir") {
      if (i + 1 >= argc) return UsageError(program, "--resource-dir needs a folder");
      // Stepping i here consumes the folder, so it is not itself read as a flag.
      Resources::SetResourceDir(argv[++i]);
      continue;
    }
    argv[kept++] = argv[i];
  }
  argc = kept;
  // Keeps argv null-terminated at its new, possibly shorter length.
  argv[argc] = nullptr;
  return std::nullopt;
}

int UsageError(const ProgramInfo& program, const std::string& why) {
  std::fprintf(stderr, "%s: %s\n%s", program.name, why.c_str(), program.usage);
  return 2;
}

int MissingResource(const ProgramInfo& program, const std::string& why) {
  std::fprintf(stderr, "%s: %s\n", program.name, why.c_str());
  return 2;
}

}  // namespace Platform
