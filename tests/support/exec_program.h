#pragma once
// In a forked child: replaces it with `binary` run with `arguments` (argv[0]
// is the binary); exits 127 when that fails.

#include <unistd.h>

#include <string>
#include <vector>

namespace TestSupport {

[[noreturn]] inline void ExecProgram(const std::string& binary, const std::vector<std::string>& arguments) {
  std::vector<std::string> all = {binary};
  all.insert(all.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (auto& argument : all) argv.push_back(argument.data());
  argv.push_back(nullptr);
  ::execv(binary.c_str(), argv.data());
  ::_exit(127);
}

}  // namespace TestSupport
