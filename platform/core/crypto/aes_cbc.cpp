/*
 * Encrypts and decrypts whole messages with OpenSSL's AES-CBC, as raw bytes or as Base64 text. The
 * public functions check the key and vector lengths, then Run passes the message through a cipher
 * chosen by key length. Ciphers are shared by all threads, while each thread has its own context,
 * so calls on different threads do not disturb each other.
 */
#include "platform/core/crypto/aes_cbc.h"

#include <openssl/evp.h>

#include <memory>

#include "platform/core/crypto/base64.h"
#include "platform/core/utf8.h"

namespace Platform::AesCbc {
namespace {

struct CipherFree {
  void operator()(EVP_CIPHER* cipher) const { EVP_CIPHER_free(cipher); }
};
struct ContextFree {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherPtr = std::unique_ptr<EVP_CIPHER, CipherFree>;

// Fetched once: an implicit fetch on every call costs more than encrypting a
// kilobyte.
const EVP_CIPHER* CipherFor(std::size_t keyBytes) {
  static const CipherPtr aes128(EVP_CIPHER_fetch(nullptr, "AES-128-CBC", nullptr));
  static const CipherPtr aes192(EVP_CIPHER_fetch(nullptr, "AES-192-CBC", nullptr));
  static const CipherPtr aes256(EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr));
  switch (keyBytes) {
    case 16:
      return aes128.get();
    case 24:
      return aes192.get();
    case 32:
      return aes256.get();
    default:
      return nullptr;
  }
}

// One context per thread, reset by every init (the server encrypts on several
// threads at once).
EVP_CIPHER_CTX* Context() {
  thread_local const std::unique_ptr<EVP_CIPHER_CTX, ContextFree> context(EVP_CIPHER_CTX_new());
  return context.get();
}

// 2^30 plus one block of padding still fits in a 32-bit int.
constexpr std::size_t kMaxMessageBytes = 1u << 30;

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

// Must pass before Run, which hands OpenSSL bare pointers without lengths; a short key or vector
// would be read past its end.
Status CheckKeyAndVector(std::string_view key, std::string_view iv) {
  if (CipherFor(key.size()) == nullptr) return Status::Fail("the cipher key must be 16, 24 or 32 bytes");
  if (iv.size() != kBlockBytes) return Status::Fail("the cipher vector must be 16 bytes");
  return Status::Ok();
}

// Runs one whole message through the cipher; false on any OpenSSL failure
// (for decryption: a wrong key, a damaged text or bad padding).
bool Run(bool encrypt, std::string_view in, std::string_view key, std::string_view iv, std::string& out) {
  // OpenSSL counts in int.
  if (in.size() > kMaxMessageBytes) return false;
  EVP_CIPHER_CTX* context = Context();
  if (context == nullptr ||
      EVP_CipherInit_ex2(context, CipherFor(key.size()), Bytes(key), Bytes(iv), encrypt ? 1 : 0, nullptr) != 1) {
    return false;
  }
  // Padding adds 1 to 16 bytes, so one spare block is enough: 5 bytes encrypt to 16, and 16 bytes
  // to 32.
  out.resize(in.size() + kBlockBytes);
  auto* outBytes = reinterpret_cast<unsigned char*>(out.data());
  int written = 0;
  int tail = 0;
  // Update may hold back the last block; Final writes it after the bytes already written, and when
  // decrypting it also checks the padding.
  if (EVP_CipherUpdate(context, outBytes, &written, Bytes(in), static_cast<int>(in.size())) != 1 ||
      EVP_CipherFinal_ex(context, outBytes + written, &tail) != 1) {
    // Some plaintext may already be in the buffer, so it is emptied before the failure is
    // reported.
    out.clear();
    return false;
  }
  // Cuts the buffer to the real length, which for decryption is shorter than the input because the
  // padding is gone.
  out.resize(static_cast<std::size_t>(written + tail));
  return true;
}

}  // namespace

Result<std::string> Encrypt(std::string_view plain, std::string_view key, std::string_view iv) {
  if (Status check = CheckKeyAndVector(key, iv); !check) return check;
  std::string out;
  if (!Run(true, plain, key, iv, out)) return Result<std::string>::Fail("the message does not encrypt");
  return out;
}

Result<std::string> Decrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
  if (Status check = CheckKeyAndVector(key, iv); !check) return check;
  std::string out;
  // Padded ciphertext is at least one block and a whole number of blocks, so other lengths are
  // refused early, with the same text as a failed decryption.
  if (cipher.empty() || cipher.size() % kBlockBytes != 0 || !Run(false, cipher, key, iv, out)) {
    return Result<std::string>::Fail(std::string(kDecryptFailed));
  }
  return out;
}

Result<std::string> EncryptToBase64(std::string_view text, std::string_view key, std::string_view iv) {
  Result<std::string> cipher = Encrypt(text, key, iv);
  if (!cipher) return cipher;
  return Base64::Encode(*cipher);
}

Status EncryptToBase64Into(std::string_view text, std::string_view key, std::string_view iv, std::string& out) {
  if (Status check = CheckKeyAndVector(key, iv); !check) return check;
  // Keeps its capacity between calls on a thread, and Run resizes it for each message.
  thread_local std::string cipher;
  if (!Run(true, text, key, iv, cipher)) return Status::Fail("the message does not encrypt");
  Base64::EncodeInto(cipher, out);
  return Status::Ok();
}

Result<std::string> DecryptFromBase64(std::string_view base64, std::string_view key, std::string_view iv) {
  // Malformed Base64 returns the decoder's own error, not kDecryptFailed.
  Result<std::string> cipher = Base64::Decode(base64);
  if (!cipher) return cipher;
  Result<std::string> plain = Decrypt(*cipher, key, iv);
  // A wrong key can by chance leave valid padding, so the text itself is checked too.
  if (plain && !Utf8::IsValid(*plain)) return Result<std::string>::Fail(std::string(kDecryptFailed));
  return plain;
}

}  // namespace Platform::AesCbc
