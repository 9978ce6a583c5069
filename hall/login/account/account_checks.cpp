/*
 * Checks what the account dialogs read from their fields. The e-mail and password checks return a
 * banner text on failure and nothing on success; the deletion code must pass its own format check
 * before either field is compared with it.
 */
#include "hall/login/account/account_checks.h"

#include "hall/text/string_utils.h"
#include "platform/core/utf8.h"

namespace Hall {

namespace {

// Equal texts of the code's length; every byte is looked at whatever the
// first difference.
bool SameAsCode(std::string_view text, std::string_view code) {
  // A different length already decides the result, yet the loop still covers the whole code, with
  // missing bytes read as 0: `ab` against `abc` starts at 1 and can only stay non-zero.
  unsigned difference = text.size() == code.size() ? 0u : 1u;
  for (std::size_t at = 0; at < code.size(); ++at) {
    const unsigned char entered = at < text.size() ? static_cast<unsigned char>(text[at]) : 0u;
    difference |= entered ^ static_cast<unsigned char>(code[at]);
  }
  return difference == 0;
}

}  // namespace

std::string AccountChecks::TrimmedEmail(std::string_view email) {
  const auto first = email.find_first_not_of(" \t\r\n\f\v");
  // Empty or all-blank text ends here, before npos could enter the length sum below.
  if (first == std::string_view::npos) return {};
  const auto last = email.find_last_not_of(" \t\r\n\f\v");
  return std::string(email.substr(first, last - first + 1));
}

std::optional<std::string> AccountChecks::EmailError(std::string_view email) {
  if (StringUtils::IsEmail(email)) return std::nullopt;
  return std::string(kBadEmail);
}

std::optional<std::string> AccountChecks::PasswordError(std::string_view password) {
  const std::size_t characters = Platform::Utf8::CountCodepoints(password);
  if (characters >= kPasswordMin && characters <= kPasswordMax) return std::nullopt;
  return std::string(kBadPassword);
}

bool AccountChecks::IsValidDeleteCode(std::string_view code) {
  if (code.size() != 8) return false;
  for (const char c : code) {
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

bool AccountChecks::IsDeleteCode(std::string_view email, std::string_view password, std::string_view code) {
  if (!IsValidDeleteCode(code)) return false;
  // Both comparisons run before they are combined; && on the calls themselves would skip the
  // password after an e-mail mismatch.
  const bool emailMatches = SameAsCode(email, code);
  const bool passwordMatches = SameAsCode(password, code);
  return emailMatches && passwordMatches;
}

}  // namespace Hall
