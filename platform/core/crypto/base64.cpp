#include "platform/core/crypto/base64.h"

#include <openssl/evp.h>

#include <cstdint>

namespace Platform::Base64 {
namespace {

constexpr std::size_t kChunkBytes = 3 << 20;

// What each byte stands for: its six bits, or one of the marks above them.
constexpr std::uint8_t kPadding = 0x40;
constexpr std::uint8_t kWhiteSpace = 0x80;
constexpr std::uint8_t kInvalid = 0xC0;
constexpr std::uint8_t kNotDigit = 0xC0;  // any mark

struct DigitValues {
  std::uint8_t of[256] = {};
  constexpr DigitValues() {
    for (auto& value : of) value = kInvalid;
    constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (std::uint8_t digit = 0; digit < 64; ++digit) of[static_cast<unsigned char>(kAlphabet[digit])] = digit;
    of[static_cast<unsigned char>('=')] = kPadding;
    for (char c : {' ', '\t', '\r', '\n'}) of[static_cast<unsigned char>(c)] = kWhiteSpace;
  }
};
constexpr DigitValues kValues;

// Decodes text without white space in one pass: whole groups of four digits,
// the last of which may end in "=" or "==". False for anything else.
bool DecodeStrict(std::string_view text, std::string& out) {
  if (text.size() % 4 != 0) return false;
  out.resize(text.size() / 4 * 3);
  if (text.empty()) return true;
  const auto* in = reinterpret_cast<const unsigned char*>(text.data());
  auto* bytes = reinterpret_cast<unsigned char*>(out.data());
  const std::size_t groups = text.size() / 4;
  for (std::size_t group = 0; group + 1 < groups; ++group, in += 4, bytes += 3) {
    const std::uint32_t a = kValues.of[in[0]], b = kValues.of[in[1]], c = kValues.of[in[2]], d = kValues.of[in[3]];
    if ((a | b | c | d) & kNotDigit) return false;
    const std::uint32_t bits = a << 18 | b << 12 | c << 6 | d;
    bytes[0] = static_cast<unsigned char>(bits >> 16);
    bytes[1] = static_cast<unsigned char>(bits >> 8);
    bytes[2] = static_cast<unsigned char>(bits);
  }
  const std::uint32_t a = kValues.of[in[0]], b = kValues.of[in[1]], c = kValues.of[in[2]], d = kValues.of[in[3]];
  const std::size_t padding = d != kPadding ? 0 : c != kPadding ? 1 : 2;
  if ((a | b) & kNotDigit || (padding < 2 && c & kNotDigit) || (padding < 1 && d & kNotDigit)) return false;
  // Bits that padding leaves over are dropped, as every common decoder does.
  const std::uint32_t bits = a << 18 | b << 12 | (c & 0x3F) << 6 | (d & 0x3F);
  bytes[0] = static_cast<unsigned char>(bits >> 16);
  bytes[1] = static_cast<unsigned char>(bits >> 8);
  bytes[2] = static_cast<unsigned char>(bits);
  out.resize(out.size() - padding);
  return true;
}

}  // namespace

std::string Encode(std::string_view bytes) {
  std::string out;
  EncodeInto(bytes, out);
  return out;
}

void EncodeInto(std::string_view bytes, std::string& out) {
  out.resize(4 * ((bytes.size() + 2) / 3));
  // EVP counts in int; whole groups of three bytes per call keep any size
  // exact.
  for (std::size_t done = 0; done < bytes.size(); done += kChunkBytes) {
    const std::string_view chunk = bytes.substr(done, kChunkBytes);
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()) + done / 3 * 4,
                    reinterpret_cast<const unsigned char*>(chunk.data()), static_cast<int>(chunk.size()));
  }
}

Result<std::string> Decode(std::string_view text) {
  std::string out;
  if (DecodeStrict(text, out)) return out;
  // Rare: a peer that wraps its lines. Without the white space, the same
  // strict rules apply.
  std::string compact;
  for (char c : text) {
    if (kValues.of[static_cast<unsigned char>(c)] != kWhiteSpace) compact += c;
  }
  if (compact.size() != text.size() && DecodeStrict(compact, out)) return out;
  return Result<std::string>::Fail("not Base64 text");
}

}  // namespace Platform::Base64
