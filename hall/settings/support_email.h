#pragma once
// The support e-mail address the help dialog's contact action opens: the
// configured address with a fixed subject and a body naming the game, the
// player, the version and the system, both URI-escaped.

#include <string>
#include <string_view>

namespace Hall {

struct SupportEmailFacts {
  std::string serviceEmails;  // AppSettings' ServiceEmails
  std::string appName;
  std::string userId;
  std::string appVersion;
  std::string system;  // the operating system's description
};

// "mailto:<address>?subject=Contact%20us&body=<escaped body>".
std::string SupportEmailAddress(const SupportEmailFacts& facts);
// The body before escaping.
std::string SupportEmailBody(const SupportEmailFacts& facts);
// Percent-escapes everything but the unreserved characters A-Z a-z 0-9
// "-", ".", "_" and "~", byte by byte, in upper-case hex.
std::string UriEscape(std::string_view text);

}  // namespace Hall
