/*
 * Keeps one record per package name, filled from two sides: events set and clear the initialised
 * flag, and callers store the latest version. Subscriptions last exactly as long as the object.
 */
#include "framework/packages/package_version_helper.h"

#include "framework/event_ids_patch.h"
#include "framework/uni_event.h"

namespace ClientFramework {

// The callbacks hold this object's address, so the destructor has to remove the same bindings.
PackageVersionHelper::PackageVersionHelper() {
  (void)UniEvent::AddListener<std::string>(
      PatchEventType::InitializeSuccess,
      Callback<std::string>::Bind<&PackageVersionHelper::Handle_InitializeSuccess>(this));
  (void)UniEvent::AddListener<std::string>(
      PatchEventType::DestoryPackage, Callback<std::string>::Bind<&PackageVersionHelper::Handle_DestoryPackage>(this));
}

PackageVersionHelper::~PackageVersionHelper() {
  (void)UniEvent::RemoveListener<std::string>(
      PatchEventType::InitializeSuccess,
      Callback<std::string>::Bind<&PackageVersionHelper::Handle_InitializeSuccess>(this));
  (void)UniEvent::RemoveListener<std::string>(
      PatchEventType::DestoryPackage, Callback<std::string>::Bind<&PackageVersionHelper::Handle_DestoryPackage>(this));
}

// Map nodes do not move, so the returned reference stays valid when other packages are added.
PackageInfo& PackageVersionHelper::Info(const std::string& packageName) {
  auto found = packageInfos.find(packageName);
  if (found == packageInfos.end()) found = packageInfos.emplace(packageName, PackageInfo{packageName, {}, false}).first;
  return found->second;
}

void PackageVersionHelper::Handle_InitializeSuccess(const std::string& packageName) {
  Info(packageName).IsInitialization = true;
}

void PackageVersionHelper::Handle_DestoryPackage(const std::string& packageName) {
  // The latest version is kept, so the package can be loaded again without fetching the version
  // file.
  Info(packageName).IsInitialization = false;
}

}  // namespace ClientFramework
