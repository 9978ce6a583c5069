// The account dialogs' checks: e-mail form, password length in characters
// and the hidden deletion code.

#include "hall/login/account/account_checks.h"

#include <gtest/gtest.h>

namespace Hall {
namespace {

// Checks the rules the account dialogs apply to typed text before anything is sent. The e-mail is
// trimmed first and the trimmed string is what gets checked; the e-mail and password checks return
// an optional message, where no value means accepted. The deletion code check returns a plain bool
// and compares both fields with the configured code.
TEST(AccountChecksTest, TheEmailIsTrimmedAndMustMatchTheAddressForm) {
  const struct {
    const char* entered;
    const char* sent;
    bool valid;
  } cases[] = {
      {"ada@example.org", "ada@example.org", true},
      {"  ada.b@mail.example.org \t", "ada.b@mail.example.org", true},
      {"a_b-c@ex.io", "a_b-c@ex.io", true},
      {"ada@example", "ada@example", false},
      {"ada.example.org", "ada.example.org", false},
      {"", "", false},
      {"   ", "", false},
      {"ada@example.toolongtld", "ada@example.toolongtld", false},
      {"ad a@example.org", "ad a@example.org", false},
  };
  for (const auto& c : cases) {
    const std::string sent = AccountChecks::TrimmedEmail(c.entered);
    // Only the outer blanks go: a space inside the address survives trimming and makes it invalid.
    EXPECT_EQ(sent, c.sent) << c.entered;
    EXPECT_EQ(!AccountChecks::EmailError(sent).has_value(), c.valid) << c.entered;
    if (!c.valid) {
      EXPECT_EQ(AccountChecks::EmailError(sent), "Email format is not correct!");
    }
  }
}

// Both limits are inclusive, so 6 and 12 pass while 5 and 13 fail. Despite the word "digit" in the
// message, other characters are accepted.
TEST(AccountChecksTest, APasswordHasSixToTwelveCharactersNotBytes) {
  const struct {
    const char* password;
    bool valid;
  } cases[] = {
      {"12345", false},        {"123456", true},          {"123456789012", true}, {"1234567890123", false},
      {"", false},             {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", true},  // six "é": 12 bytes
      {"\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC", false},  // five "€": 15 bytes
  };
  for (const auto& c : cases) {
    EXPECT_EQ(!AccountChecks::PasswordError(c.password).has_value(), c.valid) << c.password;
    if (!c.valid) {
      EXPECT_EQ(AccountChecks::PasswordError(c.password), "Set 6-12 digit password!");
    }
  }
}

// Equality is not enough: several refused rows have three identical strings. The code itself must
// be eight lower-case letters or digits, which rules out the seven-character, upper-case and
// hyphenated ones.
TEST(AccountChecksTest, TheDeletionCodeMatchesOnlyInBothFieldsAndOnlyWhenWellFormed) {
  const struct {
    const char* email;
    const char* password;
    const char* code;
    bool deletes;
  } cases[] = {
      {"devdel01", "devdel01", "devdel01", true},
      {"devdel01", "devdel02", "devdel01", false},
      {"devdel01", "", "devdel01", false},
      {"devdel01x", "devdel01", "devdel01", false},
      {"devdel0", "devdel01", "devdel01", false},
      {"", "", "", false},                    // an empty code turns the trigger off
      {"DEVDEL01", "DEVDEL01", "DEVDEL01", false},  // not lower case
      {"devdel1", "devdel1", "devdel1", false},     // seven characters
      {"dev-del1", "dev-del1", "dev-del1", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AccountChecks::IsDeleteCode(c.email, c.password, c.code), c.deletes) << c.email << " " << c.code;
  }
}

}  // namespace
}  // namespace Hall
