#pragma once
// Raw HTTP on a fresh loopback connection, for requests the client never
// sends (a body that is announced and never follows, a broken request line).

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <string>

namespace Server::Testing {

// An answer read off a raw connection.
struct RawAnswer {
  std::string statusLine;
  std::string body;
};

// Sends bytes on a fresh connection and reads one answer: its status line,
// and its body by its Content-Length. The sending side stays open (httplib
// writes nothing to a peer that has closed its side), and a body the request
// announces need not follow: the answers here come on the headers alone.
inline RawAnswer Exchange(int port, const std::string& request) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  std::string bytes;
  RawAnswer answer;
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
      ::send(fd, request.data(), request.size(), 0) == static_cast<ssize_t>(request.size())) {
    char buffer[4096];
    std::size_t wanted = std::string::npos;
    for (;;) {
      const auto headersEnd = bytes.find("\r\n\r\n");
      if (headersEnd != std::string::npos && wanted == std::string::npos) {
        const auto length = bytes.find("Content-Length: ");
        wanted = headersEnd + 4 + (length < headersEnd ? std::stoul(bytes.substr(length + 16)) : 0);
      }
      if (bytes.size() >= wanted) break;
      const ssize_t got = ::recv(fd, buffer, sizeof(buffer), 0);
      if (got <= 0) break;
      bytes.append(buffer, static_cast<std::size_t>(got));
    }
    const auto headersEnd = bytes.find("\r\n\r\n");
    answer.statusLine = bytes.substr(0, bytes.find("\r\n"));
    if (headersEnd != std::string::npos) answer.body = bytes.substr(headersEnd + 4);
  }
  ::close(fd);
  return answer;
}

}  // namespace Server::Testing
