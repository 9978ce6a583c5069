/*
 * Fills a ServerSettings from the settings file. Each lookup is given the member's current value,
 * which is its default, and the collector gathers the outcomes so that they are judged once after
 * the last field. The range check runs only when that succeeded.
 */
#include "server/settings/server_settings.h"

#include "framework/settings/settings_file.h"

namespace Server {

Platform::Result<ServerSettings> LoadServerSettings(const std::string& path) {
  auto file = ClientFramework::SettingsFile::Load(path);
  if (!file) return file.status();
  ServerSettings settings;
  ClientFramework::FieldCollector fields;
  fields.Take(file->String("BackupFilePath", settings.BackupFilePath), settings.BackupFilePath);
  fields.Take(file->String("BackupSelf", settings.BackupSelf), settings.BackupSelf);
  fields.Take(file->String("BackupBundle", settings.BackupBundle), settings.BackupBundle);
  fields.Take(file->String("BackupServer", settings.BackupServer), settings.BackupServer);
  fields.Take(file->Int("loopThreads", settings.loopThreads), settings.loopThreads);
  fields.Take(file->Int("workerThreads", settings.workerThreads), settings.workerThreads);
  if (!fields.ok()) return fields.Status();
  for (const auto& [name, value] : {std::pair{"loopThreads", settings.loopThreads}, {"workerThreads", settings.workerThreads}}) {
    // Zero must pass, since it asks for one thread per core. The first count out of range ends the
    // load, loopThreads before workerThreads.
    if (value < 0 || value > 1024) {
      return Platform::Status::Fail(path + ": field \"" + name + "\": must be between 0 and 1024");
    }
  }
  return settings;
}

}  // namespace Server
