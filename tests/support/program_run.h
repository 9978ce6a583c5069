#pragma once
// Runs a program to its end as a child process and hands back its exit
// status, standard output and standard error; the child is killed when it
// runs past the deadline (status -1).

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/exec_program.h"
#include "tests/support/temp_folder.h"

namespace TestSupport {

struct ProgramRun {
  int status = -1;
  std::string out;
  std::string err;
};

struct RunOptions {
  std::filesystem::path folder;          // working folder; empty: the test's own
  std::vector<std::string> environment;  // "NAME=value" added; "NAME" alone removes NAME
  double seconds = 60;
};

inline ProgramRun RunProgram(const std::string& binary, const std::vector<std::string>& arguments,
                             const RunOptions& options = {}) {
  TempFolder streams;
  const std::string out = (streams / "stdout.txt").string();
  const std::string err = (streams / "stderr.txt").string();
  const pid_t pid = ::fork();
  if (pid == 0) {
    for (const std::string& entry : options.environment) {
      if (entry.find('=') == std::string::npos)
        ::unsetenv(entry.c_str());
      else
        ::putenv(const_cast<char*>(entry.c_str()));
    }
    if (!options.folder.empty() && ::chdir(options.folder.c_str()) != 0) ::_exit(126);
    if (std::freopen(out.c_str(), "w", stdout) == nullptr) ::_exit(126);
    if (std::freopen(err.c_str(), "w", stderr) == nullptr) ::_exit(126);
    ExecProgram(binary, arguments);
  }
  ProgramRun run;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(options.seconds);
  int status = 0;
  while (::waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      status = -1;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  run.status = status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = ReadFile(out);
  run.err = ReadFile(err);
  return run;
}

}  // namespace TestSupport
