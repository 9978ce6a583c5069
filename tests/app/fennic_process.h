#pragma once
// Runs build/<preset>/bin/fennic as a child process, its standard error and
// standard output in files the test can read while it runs, and stops it (by its own pid) when
// the test ends.

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "tests/support/exec_program.h"
#include "tests/support/server_process.h"
#include "tests/support/temp_folder.h"

namespace TestSupport {

class FennicProcess {
 public:
  // `environment` entries are "NAME=value", added to the test's own.
  explicit FennicProcess(const std::vector<std::string>& arguments, const std::vector<std::string>& environment = {}) {
    const std::string binary = BinaryDir() + "/bin/fennic";
    const std::string errors = (_folder / "stderr.txt").string();
    const std::string output = (_folder / "stdout.txt").string();
    _pid = ::fork();
    if (_pid == 0) {
      for (const std::string& entry : environment) ::putenv(const_cast<char*>(entry.c_str()));
      if (std::freopen(errors.c_str(), "w", stderr) == nullptr) ::_exit(126);
      if (std::freopen(output.c_str(), "w", stdout) == nullptr) ::_exit(126);
      ExecProgram(binary, arguments);
    }
  }
  ~FennicProcess() {
    if (_pid > 0) {
      ::kill(_pid, SIGKILL);
      ::waitpid(_pid, nullptr, 0);
    }
  }
  FennicProcess(const FennicProcess&) = delete;
  FennicProcess& operator=(const FennicProcess&) = delete;

  std::string Log() const { return ReadFile(_folder / "stderr.txt"); }
  std::string Output() const { return ReadFile(_folder / "stdout.txt"); }

  // Polls the log until it holds `fragment`; false after `seconds`.
  bool WaitForLog(std::string_view fragment, double seconds = 30) const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (Log().find(fragment) == std::string::npos) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
  }

  void Terminate() const {
    if (_pid > 0) ::kill(_pid, SIGTERM);
  }

  // The exit status; -1 when it did not exit normally within `seconds`
  // (it is then killed). `usage`, when given, receives the child's resource
  // use (peak memory in ru_maxrss, KiB).
  int Wait(double seconds = 60, struct rusage* usage = nullptr) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int status = 0;
    struct rusage ignored {};
    while (::wait4(_pid, &status, WNOHANG, usage != nullptr ? usage : &ignored) == 0) {
      if (std::chrono::steady_clock::now() > deadline) return -1;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    _pid = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  TempFolder _folder;
  pid_t _pid = -1;
};

}  // namespace TestSupport
