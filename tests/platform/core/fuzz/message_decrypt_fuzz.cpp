// libFuzzer target for the message cipher's decrypt path: any input gives an
// error or valid UTF-8, never a crash, and what encrypts decrypts back to
// itself. Built and run by scripts/fuzz (a clang build with FENNIC_BUILD_FUZZERS).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/core/crypto/aes_cbc.h"
#include "platform/core/crypto/base64.h"
#include "platform/core/utf8.h"

namespace {

const std::string kKey = "0123456789abcdef";
const std::string kIv = "fedcba9876543210";

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace Platform;
  const std::string_view input(reinterpret_cast<const char*>(data), size);

  // The input as an answer from the server.
  Result<std::string> plain = AesCbc::DecryptFromBase64(input, kKey, kIv);
  Check(!plain || Utf8::IsValid(*plain));

  // The input as raw ciphertext: reaches the padding check for any length
  // that is a multiple of the block.
  Result<std::string> raw = AesCbc::Decrypt(input, kKey, kIv);
  Check(raw || !raw.error().empty());

  // Unused low bits of the last character may be set ("cc3=" reads as
  // "cc0="), so the check is on the bytes, not on the text.
  Result<std::string> decoded = Base64::Decode(input);
  if (decoded) {
    Result<std::string> again = Base64::Decode(Base64::Encode(*decoded));
    Check(again.ok() && *again == *decoded);
  }

  // The input as a message of ours.
  if (Utf8::IsValid(input)) {
    Result<std::string> sealed = AesCbc::EncryptToBase64(input, kKey, kIv);
    Check(sealed.ok());
    Result<std::string> back = AesCbc::DecryptFromBase64(*sealed, kKey, kIv);
    Check(back.ok() && *back == input);
  }
  return 0;
}
