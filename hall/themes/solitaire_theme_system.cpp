#include "hall/themes/solitaire_theme_system.h"

#include <algorithm>

#include "hall/userdata/data_manager.h"
#include "platform/core/json/json_record.h"
#include "platform/core/log.h"

namespace Hall {
namespace {
constexpr const char* kTag = "SolitaireTheme";
}  // namespace

SolitaireThemeSystem& SolitaireThemeSystem::Instance() {
  static SolitaireThemeSystem instance;
  return instance;
}

std::span<const char* const> SolitaireThemeSystem::Names(SolitaireThemeType type) {
  switch (type) {
    case SolitaireThemeType::Table: return TableThemeNameConfig;
    case SolitaireThemeType::Front: return FrontThemeNameConfig;
    case SolitaireThemeType::Back: return BackThemeNameConfig;
  }
  return {};
}

bool SolitaireThemeSystem::IsKnown(SolitaireThemeType type, const std::string& name) {
  const auto names = Names(type);
  return std::any_of(names.begin(), names.end(), [&](const char* known) { return name == known; });
}

void SolitaireThemeSystem::Init() { Load(DataManager::Instance().SolitaireThemeData()); }

void SolitaireThemeSystem::Load(const std::string& text) {
  LocalSaveData = {};
  if (text.empty()) {
    Platform::Log::Info(kTag, "SolitaireTheme LocalSaveData is null, reset to default");
    return;
  }
  auto read = Platform::Json::Read<SolitaireThemeLocalSaveData>(text);
  if (!read) {
    Platform::Log::Error(kTag, "the saved themes do not read, reset to default: ", read.error());
    return;
  }
  LocalSaveData = std::move(read).value();
  const std::pair<SolitaireThemeType, std::string*> chosen[] = {
      {SolitaireThemeType::Table, &LocalSaveData.CurrentSelectedTableName},
      {SolitaireThemeType::Front, &LocalSaveData.CurrentSelectedFrontName},
      {SolitaireThemeType::Back, &LocalSaveData.CurrentSelectedBackName}};
  for (const auto& [type, name] : chosen) {
    if (IsKnown(type, *name)) continue;
    Platform::Log::Error(kTag, "unknown theme \"", *name, "\", using ", Names(type).front());
    *name = Names(type).front();
  }
}

std::string SolitaireThemeSystem::ToJson() const { return Platform::Json::Write(LocalSaveData); }

void SolitaireThemeSystem::Save() {
  DataManager::Instance().SetSolitaireThemeData(ToJson());
  DataManager::Instance().SaveData();
}

}  // namespace Hall
