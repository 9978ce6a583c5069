#pragma once
// Latest versions and initialisation flags per package. Listens to
// InitializeSuccess (marks a package initialised) and DestoryPackage
// (forgets that it was).

#include <map>
#include <string>

#include "framework/packages/asset_package.h"

namespace ClientFramework {

struct PackageInfo {
  std::string packageName;
  std::string LastestVersion;  // empty until known
  bool IsInitialization = false;
};

class PackageVersionHelper {
 public:
  PackageVersionHelper();
  ~PackageVersionHelper();
  PackageVersionHelper(const PackageVersionHelper&) = delete;
  PackageVersionHelper& operator=(const PackageVersionHelper&) = delete;

  EPlayMode PlayMode = EPlayMode::HostPlayMode;

  // An entry is created on the first query of any name.
  PackageInfo& Info(const std::string& packageName);
  const std::string& LastestVersion(const std::string& packageName) { return Info(packageName).LastestVersion; }
  void SetLastestVersion(const std::string& packageName, const std::string& version) {
    Info(packageName).LastestVersion = version;
  }
  bool IsInitialization(const std::string& packageName) { return Info(packageName).IsInitialization; }

 private:
  void Handle_InitializeSuccess(const std::string& packageName);
  void Handle_DestoryPackage(const std::string& packageName);

  std::map<std::string, PackageInfo> packageInfos;
};

}  // namespace ClientFramework
