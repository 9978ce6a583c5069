#include "platform/core/crypto/base64.h"

#include <openssl/evp.h>

#include <cstdint>

namespace Platform::Base64 {
namespace {

bool IsAlphabet(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

bool IsWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::string Encode(std::string_view bytes) {
  std::string out(4 * ((bytes.size() + 2) / 3), '\0');
  if (bytes.empty()) return out;
  const int written =
      EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                      reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
  out.resize(static_cast<std::size_t>(written));
  return out;
}

Result<std::string> Decode(std::string_view text) {
  // EVP_DecodeBlock is lenient about white space and padding in ways that
  // differ between OpenSSL versions, so the text is checked strictly first.
  std::string compact;
  compact.reserve(text.size());
  std::size_t padding = 0;
  for (char c : text) {
    if (IsWhiteSpace(c)) continue;
    if (c == '=') {
      ++padding;
    } else if (!IsAlphabet(c) || padding > 0) {
      return Result<std::string>::Fail("not Base64 text");
    }
    compact += c;
  }
  if (compact.size() % 4 != 0 || padding > 2) return Result<std::string>::Fail("not Base64 text");
  std::string out(3 * (compact.size() / 4), '\0');
  if (compact.empty()) return out;
  const int written =
      EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                      reinterpret_cast<const unsigned char*>(compact.data()), static_cast<int>(compact.size()));
  if (written < 0 || static_cast<std::size_t>(written) != out.size())
    return Result<std::string>::Fail("not Base64 text");
  // EVP_DecodeBlock counts the bytes that "=" stands for; they are not data.
  out.resize(out.size() - padding);
  return out;
}

}  // namespace Platform::Base64
