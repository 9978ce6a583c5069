#pragma once
// The asset-package manager: the packages by name, the HTTP client their
// operations share, and the per-frame update that moves every operation on.
// Main thread only; the patcher calls Update() once a frame.

#include <map>
#include <memory>
#include <string>

#include "framework/packages/asset_package.h"
#include "platform/core/net/http_client.h"
#include "platform/core/time.h"

namespace ClientFramework {

class AssetPackages {
 public:
  // Once at start. Each frame steps the packages' operations in turn until
  // `operationSlice` of real time is spent (at least one package a frame).
  static void Initialize(Platform::Micros operationSlice = 30'000);
  static bool IsInitialized();
  // Destroys every package and the HTTP client (process end, tests).
  static void Destroy();

  // Polls the HTTP client, then steps the packages' operations.
  static void Update();

  // Null (and logged) for an unsafe name or a name already in use.
  static AssetPackage* CreatePackage(const std::string& packageName);
  static AssetPackage* TryGetPackage(const std::string& packageName);
  // As TryGetPackage, but a missing package is logged as the error it is.
  static AssetPackage* GetPackage(const std::string& packageName);
  static bool DestroyPackage(const std::string& packageName);

  static Platform::HttpClient& Http();
  static Platform::Micros OperationSlice();
};

}  // namespace ClientFramework
