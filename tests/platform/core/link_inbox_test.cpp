/*
 * Sends links through a socket file in a scratch folder and checks what the inbox on the other end
 * receives. Opening the inbox creates the socket, SendToLinkInbox finds it by the folder alone,
 * and Receive hands out whatever waits, without blocking. The tests also cover the file's life:
 * who may use it, when it goes away, and what Open does when something already has its name.
 */
#include "platform/core/link_inbox.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/platform/core/scratch_folder.h"
#include "tests/support/stale_socket_file.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

// Keeps accepted messages apart from the reasons given for dropped ones.
struct Received {
  std::vector<std::string> messages;
  std::vector<std::string> dropped;
};

// Makes a single Receive call, so with more messages waiting than kMaxMessagesPerReceive it
// returns just the first part.
Received ReceiveAll(LinkInbox& inbox) {
  Received received;
  // Each message arrives as a view and is copied into a string, so the record does not depend on
  // how long the view lasts.
  inbox.Receive([&](std::string_view message) { received.messages.emplace_back(message); },
                [&](const std::string& why) { received.dropped.push_back(why); });
  return received;
}

TEST(LinkInbox, MessagesArriveInOrderAndTheOwnerOnlySocketGoesWithTheInbox) {
  ScratchFolder folder;
  const fs::path file = folder.path() / LinkInbox::kFileName;
  {
    auto inbox = LinkInbox::Open(folder.path());
    ASSERT_TRUE(inbox.ok()) << inbox.error();
    struct stat status {};
    // lstat looks at the entry itself, so a link pointing to a socket would not pass.
    ASSERT_EQ(::lstat(file.c_str(), &status), 0);
    EXPECT_TRUE(S_ISSOCK(status.st_mode));
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    EXPECT_TRUE(ReceiveAll(*inbox).messages.empty());  // nothing waits: back at once
    ASSERT_TRUE(SendToLinkInbox(folder.path(), "fennic://game/1").ok());
    ASSERT_TRUE(SendToLinkInbox(folder.path(), "fennic://club/7").ok());
    const Received received = ReceiveAll(*inbox);
    EXPECT_EQ(received.messages, (std::vector<std::string>{"fennic://game/1", "fennic://club/7"}));
    EXPECT_TRUE(received.dropped.empty());

    // A moved inbox keeps listening; only its end removes the file.
    LinkInbox moved = std::move(*inbox);
    ASSERT_TRUE(SendToLinkInbox(folder.path(), "fennic://game/2").ok());
    EXPECT_EQ(ReceiveAll(moved).messages, std::vector<std::string>{"fennic://game/2"});
  }
  // symlink_status does not follow links, so even a dangling link under this name would count as
  // left behind.
  EXPECT_FALSE(fs::exists(fs::symlink_status(file)));
  EXPECT_FALSE(SendToLinkInbox(folder.path(), "fennic://game/1").ok());
}

TEST(LinkInbox, AMessageOverTheLimitIsDroppedWholeAndTheNextStillArrives) {
  ScratchFolder folder;
  auto inbox = LinkInbox::Open(folder.path());
  ASSERT_TRUE(inbox.ok()) << inbox.error();
  // Exactly at the limit must pass; the next message is one byte longer and must not.
  const std::string atLimit(LinkInbox::kMaxMessageBytes, 'a');
  ASSERT_TRUE(SendToLinkInbox(folder.path(), atLimit).ok());
  ASSERT_TRUE(SendToLinkInbox(folder.path(), std::string(LinkInbox::kMaxMessageBytes + 1, 'b')).ok());
  // An empty message is a message too, and must not be taken for the end of the queue.
  ASSERT_TRUE(SendToLinkInbox(folder.path(), "").ok());
  ASSERT_TRUE(SendToLinkInbox(folder.path(), "fennic://game/3").ok());
  const Received received = ReceiveAll(*inbox);
  EXPECT_EQ(received.messages, (std::vector<std::string>{atLimit, "", "fennic://game/3"}));
  ASSERT_EQ(received.dropped.size(), 1u);
  EXPECT_NE(received.dropped[0].find("2049 bytes is over the 2048-byte limit"), std::string::npos)
      << received.dropped[0];
}

// A sender never waits on a client that does not read: once the socket's
// queue is full it fails. The inbox takes a bounded number per call.
TEST(LinkInbox, AFullQueueFailsTheSenderAndAFloodIsTakenABoundedNumberAtATime) {
  ScratchFolder folder;
  auto inbox = LinkInbox::Open(folder.path());
  ASSERT_TRUE(inbox.ok()) << inbox.error();
  std::size_t sent = 0;
  Status last = Status::Ok();
  // Nobody reads meanwhile, so the queue fills up; the count of 10000 ends the loop if it never
  // does. The failed send is not counted, so the messages queued are numbered 1 to sent.
  while (sent < 10000 && (last = SendToLinkInbox(folder.path(), "fennic://game/" + std::to_string(sent + 1))).ok())
    ++sent;
  ASSERT_FALSE(last.ok());
  EXPECT_NE(last.message().find("cannot hand the link to the running fennic"), std::string::npos) << last.message();

  const std::size_t cap = LinkInbox::kMaxMessagesPerReceive;
  std::vector<std::string> all;
  // Each call should bring at least one message, so sent calls are enough; the second bound ends
  // the loop if calls come back empty.
  for (std::size_t calls = 0; all.size() < sent && calls < sent; ++calls) {
    const Received received = ReceiveAll(*inbox);
    EXPECT_LE(received.messages.size(), cap);
    EXPECT_FALSE(received.messages.empty());
    all.insert(all.end(), received.messages.begin(), received.messages.end());
  }
  ASSERT_EQ(all.size(), sent);
  EXPECT_EQ(all.back(), "fennic://game/" + std::to_string(sent));
}

TEST(LinkInbox, AStaleSocketIsReplacedButAnyOtherFileIsLeftAlone) {
  ScratchFolder folder;
  const fs::path file = folder.path() / LinkInbox::kFileName;
  ASSERT_TRUE(TestSupport::LeaveStaleSocketFile(file));
  EXPECT_FALSE(SendToLinkInbox(folder.path(), "fennic://game/1").ok());  // nobody reads it
  {
    auto inbox = LinkInbox::Open(folder.path());
    ASSERT_TRUE(inbox.ok()) << inbox.error();
    ASSERT_TRUE(SendToLinkInbox(folder.path(), "fennic://game/1").ok());
    EXPECT_EQ(ReceiveAll(*inbox).messages, std::vector<std::string>{"fennic://game/1"});
  }

  // The inbox above has ended and removed its socket, so the name is free. The temporary stream
  // closes at the end of this statement, so the file is complete before Open sees it.
  std::ofstream(file) << "not ours";
  auto refused = LinkInbox::Open(folder.path());
  ASSERT_FALSE(refused.ok());
  EXPECT_NE(refused.error().find("is not a socket"), std::string::npos) << refused.error();
  EXPECT_TRUE(fs::is_regular_file(file));
}

TEST(LinkInbox, AFolderPathTooLongForALocalSocketIsAClearError) {
  // "/tmp/" and 120 characters make 125, already more than the 108 bytes Linux has for a local
  // socket's path, before the file name is added.
  const fs::path deep = fs::path("/tmp") / std::string(120, 'x');
  auto inbox = LinkInbox::Open(deep);
  ASSERT_FALSE(inbox.ok());
  EXPECT_NE(inbox.error().find("longer than a local socket allows"), std::string::npos) << inbox.error();
  EXPECT_FALSE(SendToLinkInbox(deep, "fennic://game/1").ok());
}

}  // namespace
}  // namespace Platform
