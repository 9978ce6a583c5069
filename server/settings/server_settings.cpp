/*
 * Reads the backup address fields from the settings file, gathering the outcome of each in one
 * collector that is checked once at the end.
 */
#include "server/settings/server_settings.h"

#include "framework/settings/settings_file.h"

namespace Server {

Platform::Result<ServerSettings> LoadServerSettings(const std::string& path) {
  auto file = ClientFramework::SettingsFile::Load(path);
  if (!file) return file.status();
  ServerSettings settings;
  ClientFramework::FieldCollector fields;
  // The field's present value is passed as the fallback. "{base}" is not replaced here; it stays
  // in the text as written.
  fields.Take(file->String("BackupFilePath", settings.BackupFilePath), settings.BackupFilePath);
  fields.Take(file->String("BackupSelf", settings.BackupSelf), settings.BackupSelf);
  fields.Take(file->String("BackupBundle", settings.BackupBundle), settings.BackupBundle);
  fields.Take(file->String("BackupServer", settings.BackupServer), settings.BackupServer);
  if (!fields.ok()) return fields.Status();
  return settings;
}

}  // namespace Server
