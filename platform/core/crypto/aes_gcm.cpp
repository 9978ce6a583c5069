/*
 * Seals a value with AES-256-GCM into one string laid out as nonce, ciphertext, tag, and opens it
 * again. Seal draws the nonce itself and stores it in front, so Open needs only the sealed string,
 * the key and the same associated data. The associated data is covered by the tag but not stored,
 * so the caller must supply it again unchanged.
 */
#include "platform/core/crypto/aes_gcm.h"

#include <openssl/evp.h>

#include <memory>

#include "platform/core/crypto/random.h"

namespace Platform::AesGcm {
namespace {

// Frees the context on each way out, failures included.
struct ContextFree {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using ContextPtr = std::unique_ptr<EVP_CIPHER_CTX, ContextFree>;

// OpenSSL counts in int.
constexpr std::size_t kMaxBytes = 1u << 30;

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

}  // namespace

Result<std::string> Seal(std::string_view plain, std::string_view key, std::string_view associated) {
  if (key.size() != kKeyBytes) return Result<std::string>::Fail("the sealing key must be 32 bytes");
  if (plain.size() > kMaxBytes || associated.size() > kMaxBytes) return Result<std::string>::Fail("too large to seal");
  // GCM must not use a nonce twice under one key, so each call draws a new one; sealing the same
  // text again therefore gives a different result.
  Result<std::string> nonce = Crypto::RandomBytes(kNonceBytes);
  if (!nonce) return nonce;
  ContextPtr context(EVP_CIPHER_CTX_new());
  std::string out = *nonce;
  // GCM adds no padding: a 5-byte text takes kNonceBytes + 5 + kTagBytes.
  out.resize(kNonceBytes + plain.size() + kTagBytes);
  int written = 0;
  int tail = 0;
  // The order matters. A null output buffer marks the associated data, which has to go in before
  // the text. The second update overwrites `written`, so the final step's offset counts text bytes
  // only. The tag can be read only after the final step.
  const bool ok =
      context && EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, Bytes(key), Bytes(*nonce)) == 1 &&
      EVP_EncryptUpdate(context.get(), nullptr, &written, Bytes(associated), static_cast<int>(associated.size())) ==
          1 &&
      EVP_EncryptUpdate(context.get(), Bytes(out) + kNonceBytes, &written, Bytes(plain),
                        static_cast<int>(plain.size())) == 1 &&
      EVP_EncryptFinal_ex(context.get(), Bytes(out) + kNonceBytes + written, &tail) == 1 &&
      EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagBytes),
                          Bytes(out) + kNonceBytes + plain.size()) == 1;
  if (!ok) return Result<std::string>::Fail("cannot seal");
  return out;
}

Result<std::string> Open(std::string_view sealed, std::string_view key, std::string_view associated) {
  if (key.size() != kKeyBytes) return Result<std::string>::Fail("the sealing key must be 32 bytes");
  // The lower bound keeps the subtraction below from wrapping. A sealed empty text has exactly
  // this minimum length and gets through.
  if (sealed.size() < kNonceBytes + kTagBytes || sealed.size() > kMaxBytes || associated.size() > kMaxBytes)
    return Result<std::string>::Fail("the sealed value does not open");
  const std::string_view nonce = sealed.substr(0, kNonceBytes);
  const std::string_view cipher = sealed.substr(kNonceBytes, sealed.size() - kNonceBytes - kTagBytes);
  // Copied because the control call takes a pointer to non-const.
  std::string tag(sealed.substr(sealed.size() - kTagBytes));
  ContextPtr context(EVP_CIPHER_CTX_new());
  std::string plain(cipher.size(), '\0');
  int written = 0;
  int tail = 0;
  // The final step compares the tag, so the tag must be set before it. Until it returns 1 the
  // bytes in `plain` are unverified, which is why they are returned only when the whole chain
  // succeeds.
  const bool ok =
      context && EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, Bytes(key), Bytes(nonce)) == 1 &&
      EVP_DecryptUpdate(context.get(), nullptr, &written, Bytes(associated), static_cast<int>(associated.size())) ==
          1 &&
      EVP_DecryptUpdate(context.get(), Bytes(plain), &written, Bytes(cipher), static_cast<int>(cipher.size())) == 1 &&
      EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagBytes), tag.data()) == 1 &&
      EVP_DecryptFinal_ex(context.get(), Bytes(plain) + written, &tail) == 1;
  // A wrong key, changed associated data and an altered value all end here, with the text used for
  // a wrong size.
  if (!ok) return Result<std::string>::Fail("the sealed value does not open");
  return plain;
}

}  // namespace Platform::AesGcm
