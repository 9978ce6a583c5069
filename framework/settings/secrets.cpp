/*
 * Turns the secrets file into a Secrets record. LoadSecrets reads five required strings through
 * SettingsFile, gathers them with a FieldCollector and then checks their form; the first failure
 * ends the load with an error naming the file and the field, so a caller gets a fully checked
 * record or none.
 */
#include "framework/settings/secrets.h"

#include <algorithm>

#include "framework/settings/settings_file.h"

namespace ClientFramework {

namespace {

bool IsDeleteCode(const std::string& code) {
  return code.size() == 8 && std::all_of(code.begin(), code.end(), [](char c) {
           return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
         });
}

}  // namespace

Platform::Result<Secrets> LoadSecrets(const std::string& path) {
  auto file = SettingsFile::Load(path);
  if (!file) return file.status();
  const SettingsFile& in = *file;

  Secrets secrets;
  // Once one Take has failed, the later ones assign nothing: with PublicKey and Iv both missing,
  // the error names PublicKey.
  FieldCollector fields;
  fields.Take(in.String("PublicKey"), secrets.PublicKey);
  fields.Take(in.String("Iv"), secrets.Iv);
  fields.Take(in.String("UploadUserName"), secrets.UploadUserName);
  fields.Take(in.String("UploadUserToken"), secrets.UploadUserToken);
  fields.Take(in.String("AccountDeleteCode"), secrets.AccountDeleteCode);
  if (!fields.ok()) return fields.Status();

  // The values themselves never appear in an error text.
  if (secrets.PublicKey.size() != 16) {
    return Platform::Result<Secrets>::Fail(in.FieldError("PublicKey", "must be 16 characters"));
  }
  if (secrets.Iv.size() != 16) return Platform::Result<Secrets>::Fail(in.FieldError("Iv", "must be 16 characters"));
  if (secrets.UploadUserToken.size() != 16) {
    return Platform::Result<Secrets>::Fail(in.FieldError("UploadUserToken", "must be 16 characters"));
  }
  // Turning the trigger off takes an explicit empty string, since a missing field has already
  // failed above.
  if (!secrets.AccountDeleteCode.empty() && !IsDeleteCode(secrets.AccountDeleteCode)) {
    return Platform::Result<Secrets>::Fail(
        in.FieldError("AccountDeleteCode", "must be eight lower-case letters and digits, or empty"));
  }
  return secrets;
}

}  // namespace ClientFramework
