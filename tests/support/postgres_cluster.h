#pragma once
// A throw-away PostgreSQL cluster for one test suite: initdb into a temp
// folder, a server on 127.0.0.1 and a free port with its socket in that
// folder, stopped (fast) and removed when the suite ends. PostgreSQL will
// not run as root, so under root the cluster belongs to the "postgres"
// user (or "nobody") and its programs run as that user through runuser.
// Tests ask Available() and skip with its reason when the programs are not
// installed.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/free_port.h"
#include "tests/support/temp_folder.h"

namespace TestSupport {

class PostgresCluster {
 public:
  PostgresCluster() {
    const char* configured = std::getenv("FENNIC_POSTGRES_BIN");
    _bin = configured != nullptr ? configured : "/usr/lib/postgresql/15/bin";
    if (!std::filesystem::exists(_bin / "initdb") || !std::filesystem::exists(_bin / "pg_ctl")) {
      _why = "PostgreSQL's initdb and pg_ctl are not in " + _bin.string() + " (set FENNIC_POSTGRES_BIN)";
      return;
    }
    _data = _folder / "data";
    std::filesystem::create_directories(_data);
    if (::geteuid() == 0) {
      const passwd* user = ::getpwnam("postgres");
      if (user == nullptr) user = ::getpwnam("nobody");
      if (user == nullptr || ::chown(_folder.path().c_str(), user->pw_uid, user->pw_gid) != 0 ||
          ::chown(_data.c_str(), user->pw_uid, user->pw_gid) != 0) {
        _why = "no unprivileged user to run PostgreSQL as";
        return;
      }
      std::filesystem::permissions(_folder.path(), std::filesystem::perms::owner_all);
      _runAs = std::string("runuser -u ") + user->pw_name + " -- ";
    }
    _port = FreePort();
    const std::string log = (_folder / "server.log").string();
    if (Run(Program("initdb") + " -D " + _data.string() + " -A trust -U fennic -E UTF8 >/dev/null") != 0) {
      _why = "initdb failed";
      return;
    }
    // No durability is needed for a test's data: fsync off makes it fast.
    const std::string options = "-p " + std::to_string(_port) + " -k " + _folder.path().string() +
                                " -h 127.0.0.1 -c fsync=off -c synchronous_commit=off -c max_connections=200";
    if (Run(Program("pg_ctl") + " -D " + _data.string() + " -l " + log + " -w -t 60 -o '" + options +
            "' start >/dev/null") != 0) {
      _why = "the PostgreSQL server did not start; see " + log;
      return;
    }
    _running = true;
  }
  ~PostgresCluster() {
    if (_running) (void)Run(Program("pg_ctl") + " -D " + _data.string() + " -m fast -w stop >/dev/null");
  }
  PostgresCluster(const PostgresCluster&) = delete;
  PostgresCluster& operator=(const PostgresCluster&) = delete;

  bool Available() const { return _running; }
  const std::string& WhyNot() const { return _why; }
  int port() const { return _port; }

  // The address of database `name` ("postgres" is always there).
  std::string Url(const std::string& name = "postgres") const {
    return "postgresql://fennic@127.0.0.1:" + std::to_string(_port) + "/" + name;
  }
  // Makes an empty database; false when that fails.
  bool CreateDatabase(const std::string& name) const {
    return Run(_runAs + (_bin / "createdb").string() + " -h 127.0.0.1 -p " + std::to_string(_port) +
               " -U fennic " + name) == 0;
  }

 private:
  std::string Program(const char* name) const { return _runAs + (_bin / name).string(); }
  static int Run(const std::string& command) { return std::system(command.c_str()); }

  std::filesystem::path _bin;
  TempFolder _folder;
  std::filesystem::path _data;
  std::string _runAs;
  std::string _why;
  int _port = 0;
  bool _running = false;
};

}  // namespace TestSupport
