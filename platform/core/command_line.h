#pragma once
// What every program's command line shares: `--help` and `--version` print
// to standard output and end the program with status 0; `--resource-dir DIR`
// points the resource lookup (resources.h) at a folder and is taken out of
// argv, so the program's own parser never sees it; a wrong command line
// prints the error and the usage to standard error and ends with status 2.
// Programs handle these before they open any window or audio device.

#include <optional>
#include <string>

namespace Platform {

struct ProgramInfo {
  const char* name;   // "fennic-table"
  const char* usage;  // "usage: fennic-table ...\n"
  const char* help;   // what each flag means, after the usage line
};

// The exit status when the program should end at once (--help, --version,
// --resource-dir without a folder); nullopt to go on with argc/argv less
// the flags handled here.
std::optional<int> HandleCommonFlags(int& argc, char** argv, const ProgramInfo& program);

// Prints "NAME: WHY" and the usage to standard error; returns 2.
int UsageError(const ProgramInfo& program, const std::string& why);

// Prints "NAME: WHY" (what is missing and every place looked at) to
// standard error; returns 2.
int MissingResource(const ProgramInfo& program, const std::string& why);

}  // namespace Platform
