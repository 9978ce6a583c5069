#pragma once
// The chosen and unlocked table themes, kept as JSON in the user record's
// "solitaireThemeData" text. A record that does not read starts over at the
// defaults (logged); a chosen name no list holds reads as its list's first
// (logged). The card table reads the three chosen names when it starts.

#include <span>
#include <string>
#include <vector>

#include "platform/core/json/json_fields.h"

namespace Hall {

enum class SolitaireThemeType : int { Table = 0, Front = 1, Back = 2 };
enum class LockType : int { Free = 0, RequireLV = 1, RequireDiamond = 2 };

struct SolitaireThemeLocalSaveData {
  std::string CurrentSelectedTableName = "table0";
  std::string CurrentSelectedFrontName = "front0";
  std::string CurrentSelectedBackName = "back0";
  std::vector<std::string> HasUnlockedThemeNameList;
  std::vector<std::string> HasClickedRedPointThemeNameList;
  int HasTopupHowManyTimes = 0;
  bool HasShownSolitaireNewThemeNotice = false;

  FENNIC_JSON_FIELDS(CurrentSelectedTableName, CurrentSelectedFrontName, CurrentSelectedBackName,
                     HasUnlockedThemeNameList, HasClickedRedPointThemeNameList, HasTopupHowManyTimes,
                     HasShownSolitaireNewThemeNotice)
};

class SolitaireThemeSystem {
 public:
  static constexpr const char* TableThemeNameConfig[] = {"table0", "table1", "table2", "table3", "table4", "table5"};
  static constexpr const char* FrontThemeNameConfig[] = {"front0", "front1", "front2", "front3"};
  static constexpr const char* BackThemeNameConfig[] = {"back0", "back1", "back2", "back3", "back4", "back5", "back6"};

  static SolitaireThemeSystem& Instance();

  // Reads the record from the user data store.
  void Init();
  // Reads `text` (the stored JSON; empty for a new player).
  void Load(const std::string& text);
  // Writes the record into the user record and saves it.
  void Save();
  std::string ToJson() const;

  static std::span<const char* const> Names(SolitaireThemeType type);
  static bool IsKnown(SolitaireThemeType type, const std::string& name);

  SolitaireThemeLocalSaveData LocalSaveData;
};

}  // namespace Hall
