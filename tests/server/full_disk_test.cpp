// A full disk: requests that need room get a coded refusal and the log
// says "disk full", reads go on, and a start on a full disk says why it
// cannot open the database. The disk is a small tmpfs the test mounts, so
// it runs as root only (mounting needs CAP_SYS_ADMIN) and is skipped
// otherwise, saying so.

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <mutex>

#include "platform/core/log.h"
#include "tests/server/game_server_harness.h"

namespace Server::Testing {
namespace {

class SmallDisk {
 public:
  SmallDisk() {
    if (::geteuid() != 0) {
      _why = "mounting a tmpfs needs root";
      return;
    }
    if (::mount("tmpfs", folder.path().c_str(), "tmpfs", 0, "size=1m,mode=0700") != 0) {
      _why = std::string("cannot mount a tmpfs here: ") + std::strerror(errno);
      return;
    }
    _mounted = true;
  }
  ~SmallDisk() {
    if (_mounted) ::umount2(folder.path().c_str(), MNT_DETACH);
  }
  bool mounted() const { return _mounted; }
  const std::string& why() const { return _why; }

  // Writes a file until the disk has no room left.
  void Fill() const {
    std::ofstream filler(folder.path() / "filler", std::ios::binary);
    const std::string block(4096, 'f');
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
    }
  }

  TestSupport::TempFolder folder;

 private:
  bool _mounted = false;
  std::string _why;
};

// Log lines, kept while the test runs.
class LogLines {
 public:
  LogLines() {
    _previous = Platform::Log::SetSink([this](const Platform::LogRecord& record) {
      std::lock_guard lock(_mutex);
      _text += record.text + "\n";
    });
  }
  ~LogLines() { Platform::Log::SetSink(_previous); }
  std::string text() {
    std::lock_guard lock(_mutex);
    return _text;
  }

 private:
  std::mutex _mutex;
  std::string _text;
  Platform::Log::Sink _previous;
};

TEST(FullDiskTest, WritesAreRefusedWithACodeWhileReadsGoOnAndAStartSaysDiskFull) {
  SmallDisk disk;
  if (!disk.mounted()) GTEST_SKIP() << disk.why();
  LogLines log;
  const std::filesystem::path data = disk.folder.path() / "data";
  const std::filesystem::path later = disk.folder.path() / "later";
  std::filesystem::create_directories(data);
  std::filesystem::create_directories(later);
  RunningGameServer server(TestSettings(), data);
  GameClient client(server.road());
  ASSERT_EQ(client.LoginDevice().code(), 0);
  GameMessage::MSGCmnGameDataBody record;
  record.data = R"({"saved":1})";
  ASSERT_EQ(client.Send("/game/setudata", record).code(), 0);

  disk.Fill();
  GameMessage::MSGCmnGameDataBody big;
  big.data = "{\"pad\":\"" + std::string(60 * 1024, 'p') + "\"}";
  const Answer refused = client.Send("/game/setudata", big);
  EXPECT_EQ(refused.state.state, static_cast<std::int32_t>(Protocol::EMessageState::Success_CodeError));
  EXPECT_EQ(refused.code(), 4003);
  EXPECT_NE(refused.message().find("storage"), std::string::npos) << refused.message();
  EXPECT_NE(log.text().find("disk full"), std::string::npos) << log.text();
  // What is stored is still served.
  EXPECT_EQ(client.Send("/game/getudata").Read<GameMessage::Text>(), record.data);
  EXPECT_EQ(client.Send("/account/balance").code(), 0);

  GameServer::Options options;
  options.dataDir = later;
  options.settings = TestSettings();
  auto fresh = GameServer::Open(std::move(options));
  ASSERT_FALSE(fresh);
  EXPECT_NE(fresh.error().find("disk full"), std::string::npos) << fresh.error();
}

}  // namespace
}  // namespace Server::Testing
