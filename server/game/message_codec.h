#pragma once
// The two body modes of the game endpoints. "?encrypted=true" on the URL
// means the body is Base64 ciphertext of the message cipher (AES-128-CBC,
// PKCS#7, the fixed vector: the platform's AesCbc, which the client's
// AESHelper wraps) and the answer goes back the same way; anything else
// means plain JSON both ways. The key and vector are this server's
// settings; they are never logged.

#include <httplib.h>

#include <optional>
#include <string>
#include <string_view>

namespace Server {

class MessageCodec {
 public:
  // Without a key every encrypted body reads as undecryptable.
  MessageCodec(std::string publicKey, std::string iv) : _key(std::move(publicKey)), _iv(std::move(iv)) {}

  static bool IsEncrypted(const httplib::Request& request);

  // The request's JSON text; nothing when an encrypted body does not decrypt
  // (bad Base64, bad padding, a wrong key, not UTF-8 text: one outcome for
  // all).
  std::optional<std::string> Open(bool encrypted, std::string_view body) const;

  // The answer as it goes on the wire.
  std::string Seal(bool encrypted, std::string_view json) const;

 private:
  std::string _key;
  std::string _iv;
};

}  // namespace Server
