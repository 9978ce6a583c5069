/*
 * Builds the support mailto link: SupportEmailBody sets the facts out as plain lines, and
 * SupportEmailAddress escapes that text and joins it to the address and subject.
 */
#include "hall/settings/support_email.h"

namespace Hall {

namespace {
constexpr std::string_view kSubject = "Contact us";
constexpr std::string_view kRule = "----------------------------------\n";

bool Unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}
}  // namespace

std::string UriEscape(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string escaped;
  // Worst case: each byte becomes three characters.
  escaped.reserve(text.size() * 3);
  for (const char ch : text) {
    // Plain char may be signed; a byte such as 0xC3 would turn negative and index outside kHex.
    const auto c = static_cast<unsigned char>(ch);
    if (Unreserved(c)) {
      escaped += ch;
    } else {
      escaped += '%';
      // High half first: a space, 0x20, gives "%20" and a line break, 0x0A, gives "%0A".
      escaped += kHex[c >> 4];
      escaped += kHex[c & 0x0f];
    }
  }
  return escaped;
}

std::string SupportEmailBody(const SupportEmailFacts& facts) {
  std::string body = "Contact us\n\n";
  body += kRule;
  body += "Game: " + facts.appName + "\n";
  body += "ID: " + facts.userId + "\n";
  body += "Version: " + facts.appVersion + "\n";
  body += "System: " + facts.system + "\n";
  body += kRule;
  body += "Please tell us how can we help you:\n";
  return body;
}

std::string SupportEmailAddress(const SupportEmailFacts& facts) {
  // The address goes in unescaped, since escaping would turn its "@" into "%40".
  return "mailto:" + facts.serviceEmails + "?subject=" + UriEscape(kSubject) +
         "&body=" + UriEscape(SupportEmailBody(facts));
}

}  // namespace Hall
