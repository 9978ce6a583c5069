/*
 * Runs a program with its standard output on a pipe and returns that output with the exit status.
 * RunChild first reads until the pipe closes, then polls for the exit; one deadline covers both
 * stages. From the moment the child exists a guard object owns it, so a return on a timeout or on
 * too much output also kills and reaps it.
 */
#include "server/matches/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace Server {

namespace {

// Kills and reaps the child whatever way the run ends.
class Child {
 public:
  explicit Child(pid_t pid) : _pid(pid) {}
  ~Child() {
    // Zero means already reaped. Signalling pid 0 would hit the server's own process group.
    if (_pid <= 0) return;
    ::kill(_pid, SIGKILL);
    int status = 0;
    // Without this wait the killed child would stay behind as a zombie; a signal can interrupt the
    // wait, hence the loop.
    while (::waitpid(_pid, &status, 0) < 0 && errno == EINTR) {
    }
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  // The child was reaped.
  void Forget() { _pid = 0; }

 private:
  pid_t _pid;
};

}  // namespace

Platform::Result<ChildOutput> RunChild(const std::vector<std::string>& argv, std::chrono::milliseconds timeout,
                                       std::size_t maxOutputBytes) {
  if (argv.empty()) return Platform::Status::Fail("no program to run");
  int pipeEnds[2];
  if (::pipe2(pipeEnds, O_CLOEXEC) != 0) return Platform::Status::Fail(std::string("pipe: ") + std::strerror(errno));
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The actions run in the order they are added: the pipe must be on standard output before the
  // last one closes the descriptors above standard error, the pipe's original among them.
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  // The server's own descriptors (its listening socket, its database) stay
  // with the server: a bot that hangs until its timeout must not hold them.
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  // posix_spawn finds the end of the arguments by this null.
  args.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = ::posix_spawn(&pid, argv.front().c_str(), &actions, nullptr, args.data(), environ);
  // The parent's write end is closed next, on success too: while it stayed open, the read below
  // would never see the end of the output.
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeEnds[1]);
  if (spawned != 0) {
    ::close(pipeEnds[0]);
    // posix_spawn returns the error number itself, so errno is not consulted.
    return Platform::Status::Fail("cannot start " + argv.front() + ": " + std::strerror(spawned));
  }
  Child child(pid);
  ChildOutput result;
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  char buffer[4096];
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      ::close(pipeEnds[0]);
      return Platform::Status::Fail(argv.front() + " ran past its time");
    }
    pollfd ready{pipeEnds[0], POLLIN, 0};
    const int polled = ::poll(&ready, 1, static_cast<int>(left.count()));
    if (polled < 0 && errno == EINTR) continue;
    // When the wait ran out, the check at the top of the loop reports it.
    if (polled <= 0) continue;
    const ssize_t got = ::read(pipeEnds[0], buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    // End of output or a read error; either way the exit status is still to be collected.
    if (got <= 0) break;
    result.output.append(buffer, static_cast<std::size_t>(got));
    // Checked after each read, so the buffer passes the limit by at most 4096 bytes.
    if (result.output.size() > maxOutputBytes) {
      ::close(pipeEnds[0]);
      return Platform::Status::Fail(argv.front() + " wrote more than " + std::to_string(maxOutputBytes) + " bytes");
    }
  }
  ::close(pipeEnds[0]);
  // The output is closed; a child that keeps running past the time is killed.
  for (;;) {
    int status = 0;
    const pid_t done = ::waitpid(pid, &status, WNOHANG);
    if (done == pid) {
      // A child ended by a signal has no exit code and is reported as -1.
      result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      // Once reaped, the pid may be given to another process, which the guard must not kill.
      child.Forget();
      break;
    }
    if (std::chrono::steady_clock::now() >= deadline) return Platform::Status::Fail(argv.front() + " ran past its time");
    // A poll on no descriptors is just a sleep, here 10 ms between two looks at the child.
    pollfd none{-1, 0, 0};
    ::poll(&none, 0, 10);
  }
  return result;
}

}  // namespace Server
