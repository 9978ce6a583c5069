#pragma once
// The checks the account dialogs make before they send anything, and the
// banner each failure shows. The e-mail is sent trimmed; a password's
// length counts characters, not bytes.

#include <optional>
#include <string>
#include <string_view>

namespace Hall {

class AccountChecks {
 public:
  static constexpr const char* kBadEmail = "Email format is not correct!";
  static constexpr const char* kBadPassword = "Set 6-12 digit password!";
  static constexpr std::size_t kPasswordMin = 6;
  static constexpr std::size_t kPasswordMax = 12;

  // The e-mail as it is sent: without the white space around it.
  static std::string TrimmedEmail(std::string_view email);
  // The banner for an e-mail that fails the check, or none.
  static std::optional<std::string> EmailError(std::string_view email);
  // The banner for a password that is not 6 to 12 characters, or none.
  static std::optional<std::string> PasswordError(std::string_view password);

  // True when both fields hold the configured account-deletion code: eight
  // lower-case letters and digits. An empty or malformed code never
  // matches. The comparison takes the same time wherever the texts differ.
  static bool IsDeleteCode(std::string_view email, std::string_view password, std::string_view code);
  static bool IsValidDeleteCode(std::string_view code);
};

}  // namespace Hall
