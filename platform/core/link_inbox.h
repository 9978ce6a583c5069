#pragma once
// Links from later starts of the client on the same data folder. The client
// holding the folder's lock listens on the local datagram socket
// "fennic.links" beside the lock file; a later `fennic --open URL` on that
// folder sends the link there and ends instead of starting a second client.
// The socket file is owner-only and removed when the inbox ends; only the
// lock holder makes one, so a file already there is a crashed client's
// leftover and is replaced. One datagram is one message, at most
// kMaxMessageBytes; a longer one is dropped whole.
//
// Receive never waits: the owner calls it once per frame on the main thread.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/result.h"

namespace Platform {

class LinkInbox {
 public:
  static constexpr const char* kFileName = "fennic.links";
  static constexpr std::size_t kMaxMessageBytes = 2048;
  // Messages taken per Receive, so a flood cannot hold up a frame.
  static constexpr int kMaxMessagesPerReceive = 8;

  // Listens in `folder`; call only while holding the folder's lock.
  static Result<LinkInbox> Open(const std::filesystem::path& folder);

  LinkInbox(LinkInbox&& other) noexcept;
  LinkInbox& operator=(LinkInbox&& other) noexcept;
  LinkInbox(const LinkInbox&) = delete;
  LinkInbox& operator=(const LinkInbox&) = delete;
  ~LinkInbox();

  // Hands each waiting message to `onMessage`, or its trouble (too long, a
  // read failure) to `onDropped`; returns at once when nothing waits.
  void Receive(const std::function<void(std::string_view message)>& onMessage,
               const std::function<void(const std::string& why)>& onDropped);

 private:
  LinkInbox(int descriptor, std::filesystem::path file) : _descriptor(descriptor), _file(std::move(file)) {}
  void Close();

  int _descriptor = -1;
  std::filesystem::path _file;
};

// Sends `message` to the inbox of the client running on `folder`; fails when
// none listens there (no socket file, or a leftover one nobody reads).
Status SendToLinkInbox(const std::filesystem::path& folder, std::string_view message);

}  // namespace Platform
