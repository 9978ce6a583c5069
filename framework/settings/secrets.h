#pragma once
// Secrets and tunables kept out of the code: the message key and vector, the
// picture-upload account and the account-deletion code. They ship as
// app/secrets.json with development values; a deployment replaces the file.
// None of these values is ever logged.

#include <string>

#include "platform/core/result.h"

namespace ClientFramework {

struct Secrets {
  std::string PublicKey;          // 16 characters: the AES-128 message key
  std::string Iv;                 // 16 characters: the vector used for every message
  std::string UploadUserName;     // picture-upload account name
  std::string UploadUserToken;    // 16 characters shared with the upload service
  std::string AccountDeleteCode;  // eight lower-case letters and digits; empty turns the trigger off
};

Platform::Result<Secrets> LoadSecrets(const std::string& path);

}  // namespace ClientFramework
