#pragma once
// What the client benches start from: fennic-server on a loopback port with
// its own data folder and the build's content, and the arguments of a
// headless client against it with its own data folder.

#include <string>
#include <vector>

#include "tests/support/server_process.h"
#include "tests/support/temp_folder.h"

namespace BenchSupport {

struct LocalFennic {
  LocalFennic()
      : server({"--content-dir", TestSupport::BinaryDir() + "/content-server", "--data-dir",
                (folder / "server").string()}) {}

  bool Started() const { return server.port() > 0; }
  std::vector<std::string> ClientArguments() const {
    return {"--headless", "--data-dir", (folder / "client").string(), "--content", server.BaseUrl() + "/content",
            "--server", server.BaseUrl() + "/"};
  }

  TestSupport::TempFolder folder;
  TestSupport::ServerProcess server;
};

}  // namespace BenchSupport
