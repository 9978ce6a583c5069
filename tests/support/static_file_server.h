/*
 * Starts a child web server over a given folder and holds it for the lifetime of one object. The
 * constructor picks a port, writes a config or a script into a private work folder, forks, and
 * then polls the port until something accepts a connection. Both kinds of server map /content/ to
 * the folder, so tests can use the same addresses with either. The destructor signals the child
 * and waits for it, so the process is gone before the work folder member is destroyed.
 */
#pragma once
// A plain static file server on loopback, serving a folder under /content/
// as a service's web server would in front of the packed content: nginx
// when it is installed (run as this user, one process, its files in a temp
// folder), else a small range-capable server on Python's http.server. It
// stops (by its own pid) when the test ends.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/free_port.h"
#include "tests/support/temp_folder.h"

namespace TestSupport {

class StaticFileServer {
 public:
  explicit StaticFileServer(const std::filesystem::path& folder) {
    _port = FreePort();
    std::vector<std::string> argv;
    if (std::filesystem::exists(kNginx)) {
      _kind = "nginx";
      const std::string root = _work.path().string();
      // With daemon and master process off, nginx keeps serving in the very process that was
      // forked, so `_pid` is the one to signal; a daemon would detach and leave `_pid` naming an
      // exited parent. The log, pid and temp paths all point into the work folder, because the
      // built-in locations may not be writable for an ordinary user. The alias drops the prefix:
      // /content/a/b.bin is read from a/b.bin below `folder`.
      _work.Write("nginx.conf", "daemon off;\nmaster_process off;\nerror_log " + root + "/error.log;\npid " + root +
                                    "/nginx.pid;\nevents { worker_connections 64; }\nhttp {\n  access_log off;\n"
                                    "  client_body_temp_path " + root + "/body;\n  proxy_temp_path " + root +
                                    "/proxy;\n  fastcgi_temp_path " + root + "/fastcgi;\n  uwsgi_temp_path " + root +
                                    "/uwsgi;\n  scgi_temp_path " + root + "/scgi;\n  server {\n    listen 127.0.0.1:" +
                                    std::to_string(_port) + ";\n    location /content/ { alias " + folder.string() +
                                    "/; }\n  }\n}\n");
      argv = {kNginx, "-p", root, "-c", root + "/nginx.conf"};
    } else {
      _kind = "python";
      // The script answers a range itself: for a 10-byte file, "bytes=-4" sends bytes 6 to 9 with
      // status 206, while "bytes=10-" starts past the end and gets 416.
      _work.Write("serve.py", kPythonServer);
      // The order matters: the script reads the port as its first argument and the folder as its
      // second.
      argv = {"/usr/bin/python3", (_work / "serve.py").string(), std::to_string(_port), folder.string()};
    }
    _pid = ::fork();
    if (_pid == 0) {
      std::vector<char*> args;
      for (auto& arg : argv) args.push_back(arg.data());
      args.push_back(nullptr);
      ::execv(args[0], args.data());
      ::_exit(127);
    }
    // Ready once it accepts a connection.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // When the deadline passes, the constructor still returns normally, so a test learns of a
    // failed start through Running().
    while (!Accepts() && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // The guard also covers a failed fork: kill with pid -1 would signal every process this user may
  // signal.
  ~StaticFileServer() {
    if (_pid <= 0) return;
    ::kill(_pid, SIGTERM);
    ::waitpid(_pid, nullptr, 0);
  }
  // A copy would hold the same pid, and both destructors would signal it.
  StaticFileServer(const StaticFileServer&) = delete;
  StaticFileServer& operator=(const StaticFileServer&) = delete;

  // Connects anew on each call, so the answer describes this moment, not the outcome of the
  // constructor's wait.
  bool Running() const { return Accepts(); }
  // "nginx" or "python".
  const std::string& kind() const { return _kind; }
  int port() const { return _port; }
  std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(_port); }

 private:
  static constexpr const char* kNginx = "/usr/sbin/nginx";
  // Files below the folder, GET and HEAD, one byte range, 404 otherwise.
  static constexpr const char* kPythonServer = R"py(
import http.server, os, re, sys
root = os.path.realpath(sys.argv[2])
class Files(http.server.BaseHTTPRequestHandler):
    def log_message(self, *args): pass
    def send_file(self, body):
        if not self.path.startswith('/content/'):
            return self.send_error(404)
        path = os.path.realpath(os.path.join(root, self.path[len('/content/'):].split('?')[0]))
        if not path.startswith(root + os.sep) or not os.path.isfile(path):
            return self.send_error(404)
        data = open(path, 'rb').read()
        first, last, status = 0, len(data) - 1, 200
        match = re.fullmatch(r'bytes=(\d*)-(\d*)', self.headers.get('Range', ''))
        if match and (match.group(1) or match.group(2)):
            if match.group(1):
                first = int(match.group(1))
                last = min(int(match.group(2)), len(data) - 1) if match.group(2) else len(data) - 1
            else:
                first = max(0, len(data) - int(match.group(2)))
            if first >= len(data) or last < first:
                self.send_response(416)
                self.send_header('Content-Range', 'bytes */%d' % len(data))
                self.send_header('Content-Length', '0')
                return self.end_headers()
            status = 206
        self.send_response(status)
        self.send_header('Accept-Ranges', 'bytes')
        self.send_header('Content-Length', str(last - first + 1))
        if status == 206:
            self.send_header('Content-Range', 'bytes %d-%d/%d' % (first, last, len(data)))
        self.end_headers()
        if body:
            self.wfile.write(data[first:last + 1])
    def do_GET(self): self.send_file(True)
    def do_HEAD(self): self.send_file(False)
http.server.ThreadingHTTPServer.daemon_threads = True
http.server.ThreadingHTTPServer(('127.0.0.1', int(sys.argv[1])), Files).serve_forever()
)py";

  // Probes with a real TCP connection that is closed at once without sending a request; the server
  // sees a client that connects and leaves.
  bool Accepts() const {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(_port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool connected = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd);
    return connected;
  }

  TempFolder _work;
  std::string _kind;
  int _port = 0;
  pid_t _pid = -1;
};

}  // namespace TestSupport
