#include "platform/core/crypto/base64.h"

#include <openssl/evp.h>

#include <cstdint>

namespace Platform::Base64 {
namespace {

constexpr std::size_t kChunkBytes = 3 << 20;

enum class CharClass : std::uint8_t { Invalid, Alphabet, Padding, WhiteSpace };

struct CharClasses {
  CharClass of[256] = {};
  constexpr CharClasses() {
    for (char c = 'A'; c <= 'Z'; ++c) of[static_cast<unsigned char>(c)] = CharClass::Alphabet;
    for (char c = 'a'; c <= 'z'; ++c) of[static_cast<unsigned char>(c)] = CharClass::Alphabet;
    for (char c = '0'; c <= '9'; ++c) of[static_cast<unsigned char>(c)] = CharClass::Alphabet;
    of[static_cast<unsigned char>('+')] = CharClass::Alphabet;
    of[static_cast<unsigned char>('/')] = CharClass::Alphabet;
    of[static_cast<unsigned char>('=')] = CharClass::Padding;
    for (char c : {' ', '\t', '\r', '\n'}) of[static_cast<unsigned char>(c)] = CharClass::WhiteSpace;
  }
};
constexpr CharClasses kClasses;

CharClass ClassOf(char c) { return kClasses.of[static_cast<unsigned char>(c)]; }

// Counts the "=" at the end, or returns -1 when the text is not strict
// Base64 (-2 when white space is what stands in the way).
int StrictPadding(std::string_view text) {
  std::size_t padding = 0;
  while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
  for (std::size_t i = 0; i < text.size() - padding; ++i) {
    const CharClass kind = ClassOf(text[i]);
    if (kind != CharClass::Alphabet) return kind == CharClass::WhiteSpace ? -2 : -1;
  }
  return text.size() % 4 == 0 ? static_cast<int>(padding) : -1;
}

}  // namespace

std::string Encode(std::string_view bytes) {
  std::string out(4 * ((bytes.size() + 2) / 3), '\0');
  // EVP counts in int; whole groups of three bytes per call keep any size
  // exact.
  for (std::size_t done = 0; done < bytes.size(); done += kChunkBytes) {
    const std::string_view chunk = bytes.substr(done, kChunkBytes);
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()) + done / 3 * 4,
                    reinterpret_cast<const unsigned char*>(chunk.data()), static_cast<int>(chunk.size()));
  }
  return out;
}

Result<std::string> Decode(std::string_view text) {
  // EVP_DecodeBlock is lenient about white space and padding in ways that
  // differ between OpenSSL versions, so the text is checked strictly first.
  std::string_view strict = text;
  int padding = StrictPadding(strict);
  std::string compact;
  if (padding == -2) {
    compact.reserve(text.size());
    for (char c : text) {
      if (ClassOf(c) != CharClass::WhiteSpace) compact += c;
    }
    strict = compact;
    padding = StrictPadding(strict);
  }
  if (padding < 0) return Result<std::string>::Fail("not Base64 text");
  std::string out(3 * (strict.size() / 4), '\0');
  for (std::size_t done = 0; done < strict.size(); done += kChunkBytes / 3 * 4) {
    const std::string_view chunk = strict.substr(done, kChunkBytes / 3 * 4);
    const int written =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()) + done / 4 * 3,
                        reinterpret_cast<const unsigned char*>(chunk.data()), static_cast<int>(chunk.size()));
    if (written < 0 || static_cast<std::size_t>(written) != chunk.size() / 4 * 3) {
      return Result<std::string>::Fail("not Base64 text");
    }
  }
  // EVP_DecodeBlock counts the bytes that "=" stands for; they are not data.
  out.resize(out.size() - static_cast<std::size_t>(padding));
  return out;
}

}  // namespace Platform::Base64
