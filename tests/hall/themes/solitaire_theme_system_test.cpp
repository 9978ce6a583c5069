/*
 * Checks that the chosen themes survive a trip through their JSON text and that unusable input
 * falls back to defaults. The text from ToJson is fed to Load again, first whole, then with one
 * name altered. Unreadable JSON resets the whole record, while an unknown name resets only its own
 * choice.
 */
#include "hall/themes/solitaire_theme_system.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"

namespace Hall {
namespace {

TEST(SolitaireThemeSystemTest, TheRecordReadsBackAndBadRecordsAndNamesFallBack) {
  SolitaireThemeSystem& themes = SolitaireThemeSystem::Instance();
  // Instance hands out one shared object, so a load comes first to replace whatever it held.
  themes.Load("");
  EXPECT_EQ(themes.LocalSaveData.CurrentSelectedTableName, "table0");
  EXPECT_EQ(themes.LocalSaveData.CurrentSelectedFrontName, "front0");
  EXPECT_EQ(themes.LocalSaveData.CurrentSelectedBackName, "back0");

  themes.LocalSaveData.CurrentSelectedTableName = "table2";
  themes.LocalSaveData.CurrentSelectedFrontName = "front1";
  themes.LocalSaveData.CurrentSelectedBackName = "back3";
  themes.LocalSaveData.HasUnlockedThemeNameList = {"table2", "back3"};
  themes.LocalSaveData.HasShownSolitaireNewThemeNotice = true;
  const std::string saved = themes.ToJson();
  EXPECT_NE(saved.find("\"CurrentSelectedTableName\":\"table2\""), std::string::npos) << saved;
  themes.Load(saved);
  EXPECT_EQ(themes.LocalSaveData.CurrentSelectedBackName, "back3");
  EXPECT_EQ(themes.LocalSaveData.HasUnlockedThemeNameList, (std::vector<std::string>{"table2", "back3"}));
  EXPECT_TRUE(themes.LocalSaveData.HasShownSolitaireNewThemeNotice);

  Platform::ScopedLogCapture log;
  themes.Load("{not json");
  EXPECT_EQ(themes.LocalSaveData.CurrentSelectedTableName, "table0");
  EXPECT_TRUE(themes.LocalSaveData.HasUnlockedThemeNameList.empty());
  EXPECT_TRUE(log.Contains("reset to default"));

  // "front1" occurs once in the saved text, and "front9" is as long, so only the front's name
  // changes and the JSON stays valid.
  std::string unknown = saved;
  unknown.replace(unknown.find("front1"), 6, "front9");
  themes.Load(unknown);
  EXPECT_EQ(themes.LocalSaveData.CurrentSelectedFrontName, "front0");
  EXPECT_EQ(themes.LocalSaveData.CurrentSelectedTableName, "table2") << "the others keep their choice";
  EXPECT_TRUE(log.Contains("unknown theme \"front9\""));
}

}  // namespace
}  // namespace Hall
