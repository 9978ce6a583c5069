#pragma once
// The hall's package and asset names. Package names end in the build's
// variant label (`More` of the app settings), so two variants never share a
// cached package.

#include <string>

namespace Hall {

class GameAssets {
 public:
  static const std::string& MORE();
  static std::string PREFIX();  // More + "_"
  static std::string SUFFIX();  // "_" + More
  // The base name followed by SUFFIX.
  static std::string Suffixed(const std::string& baseName);

  static std::string Package_Pre() { return Suffixed("PrePackage"); }
  static std::string Package_Hall() { return Suffixed("HallPackage"); }
  static std::string Package_GameIcon() { return Suffixed("GameIconPackage"); }
  static std::string Package_BouncingBallGame() { return Suffixed("BouncingBallGamePackage"); }
  static constexpr const char* Package_Ostrel = "OstrelPackage";

  // The language table's asset name.
  static constexpr const char* Languages = "Languages";
};

}  // namespace Hall
