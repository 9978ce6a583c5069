#pragma once
// Runs build/<preset>/bin/fennic-server as a child process on a free
// loopback port, reads its "listening on HOST:PORT" line, and stops it (by
// its own pid) when the test ends.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace TestSupport {

// The build folder: FENNIC_BINARY_DIR from the environment, else the one the
// test was compiled for (FENNIC_TEST_BINARY_DIR), since CTest passes only the
// first variable of a test's ENVIRONMENT list through gtest_discover_tests.
inline std::string BinaryDir() {
  if (const char* dir = std::getenv("FENNIC_BINARY_DIR")) return dir;
#ifdef FENNIC_TEST_BINARY_DIR
  return FENNIC_TEST_BINARY_DIR;
#else
  return ".";
#endif
}

class ServerProcess {
 public:
  // Extra arguments follow "--host 127.0.0.1 --port 0". With `errorFile`
  // the server's standard error goes to that file; `binary` is the build's
  // fennic-server unless another (an installed one) is named.
  explicit ServerProcess(const std::vector<std::string>& arguments, const std::string& errorFile = {},
                         std::string binary = {}) {
    if (binary.empty()) binary = BinaryDir() + "/bin/fennic-server";
    int out[2];
    if (::pipe(out) != 0) return;
    _pid = ::fork();
    if (_pid == 0) {
      ::dup2(out[1], STDOUT_FILENO);
      if (!errorFile.empty()) {
        if (FILE* errors = std::fopen(errorFile.c_str(), "w")) ::dup2(::fileno(errors), STDERR_FILENO);
      }
      ::close(out[0]);
      ::close(out[1]);
      std::vector<std::string> all = {binary, "--host", "127.0.0.1", "--port", "0"};
      all.insert(all.end(), arguments.begin(), arguments.end());
      std::vector<char*> argv;
      for (auto& argument : all) argv.push_back(argument.data());
      argv.push_back(nullptr);
      ::execv(binary.c_str(), argv.data());
      ::_exit(127);
    }
    ::close(out[1]);
    // Blocks until the server has printed its line (or exited without one);
    // the log lines before it are passed over.
    FILE* stream = ::fdopen(out[0], "r");
    char line[1024] = {};
    while (stream != nullptr && std::fgets(line, sizeof(line), stream) != nullptr) {
      _line = line;
      const auto colon = _line.rfind(':');
      if (_line.rfind("listening on ", 0) != 0 || colon == std::string::npos) continue;
      _port = std::atoi(_line.c_str() + colon + 1);
      break;
    }
    if (stream != nullptr) std::fclose(stream);
  }
  ~ServerProcess() { Stop(); }
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  int port() const { return _port; }
  const std::string& line() const { return _line; }
  std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(_port); }

  // SIGKILL: the process ends at once, nothing flushed or closed.
  void Kill() {
    if (_pid <= 0) return;
    ::kill(_pid, SIGKILL);
    ::waitpid(_pid, nullptr, 0);
    _pid = -1;
    _status = -1;
  }

  // SIGTERM, then the exit status (-1 if it did not exit normally).
  int Stop() {
    if (_pid <= 0) return _status;
    ::kill(_pid, SIGTERM);
    int status = 0;
    ::waitpid(_pid, &status, 0);
    _pid = -1;
    _status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return _status;
  }

 private:
  pid_t _pid = -1;
  int _port = 0;
  int _status = -1;
  std::string _line;
};

}  // namespace TestSupport
