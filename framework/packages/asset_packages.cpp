/*
 * Keeps a process-wide map of packages by name together with one HTTP client, and moves the
 * packages' operations on from the frame loop. Everything hangs on a single state object that each
 * method fetches for itself. Initialize has to come first, because until then Update returns
 * without polling or stepping anything. Packages then enter and leave through CreatePackage and
 * DestroyPackage, and Destroy returns the manager to its uninitialized state.
 */
#include "framework/packages/asset_packages.h"

#include <chrono>

#include "framework/packages/package_names.h"
#include "platform/core/log.h"

namespace ClientFramework {

namespace {

struct ManagerState {
  bool initialized = false;
  Platform::Micros slice = 30'000;
  std::unique_ptr<Platform::HttpClient> http;
  std::map<std::string, std::unique_ptr<AssetPackage>, std::less<>> packages;
  std::string resumeAt;  // the package the next frame's steps start with
};

// Built on first use, so it is there for whichever method runs first.
ManagerState& State() {
  static ManagerState state;
  return state;
}

}  // namespace

void AssetPackages::Initialize(Platform::Micros operationSlice) {
  ManagerState& state = State();
  state.initialized = true;
  state.slice = operationSlice;
  // A second call changes the slice but keeps the existing client, so references handed out by
  // Http() stay valid.
  if (!state.http) state.http = std::make_unique<Platform::HttpClient>();
}

bool AssetPackages::IsInitialized() { return State().initialized; }

void AssetPackages::Destroy() {
  ManagerState& state = State();
  // Operations are aborted while their packages and the shared client still exist; both are
  // released only afterwards.
  for (auto& [name, package] : state.packages) package->AbortOperations();
  state.packages.clear();
  state.http.reset();
  state.initialized = false;
}

void AssetPackages::Update() {
  ManagerState& state = State();
  if (!state.initialized) return;
  // `http` cannot be null here: Initialize sets it together with the flag and Destroy clears both.
  state.http->Poll();
  if (state.packages.empty()) return;
  // Packages are stepped in turn until the slice is spent; the next frame
  // goes on with the package after the last one stepped, so a slow package
  // (a large shipped copy being checked) never starves the others.
  const auto start = std::chrono::steady_clock::now();
  // lower_bound rather than find, because the remembered package may have been destroyed since the
  // last frame; the turn then passes to the next name in order.
  auto it = state.packages.lower_bound(state.resumeAt);
  for (std::size_t stepped = 0; stepped < state.packages.size(); ++stepped) {
    if (it == state.packages.end()) it = state.packages.begin();
    it->second->UpdateOperations();
    ++it;
    const auto spent = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    // Checked after the step, so even a tiny slice steps one package. With a slice of 30,000 and
    // steps of 10 ms and 25 ms, the loop stops at 35 ms and the third package starts the next
    // frame.
    if (spent.count() >= state.slice) break;
  }
  state.resumeAt = it == state.packages.end() ? std::string() : it->first;
}

AssetPackage* AssetPackages::CreatePackage(const std::string& packageName) {
  ManagerState& state = State();
  if (!IsSafePackageName(packageName)) {
    Platform::Log::Error("Patch", "refusing a package with an unsafe name");
    return nullptr;
  }
  if (state.packages.count(packageName) != 0) {
    Platform::Log::Error("Patch", "package ", packageName, " already exists");
    return nullptr;
  }
  auto created = std::make_unique<AssetPackage>(packageName);
  // Taken before the move, which leaves `created` empty. The map owns the package, so the pointer
  // is good only until DestroyPackage or Destroy.
  AssetPackage* package = created.get();
  state.packages.emplace(packageName, std::move(created));
  return package;
}

AssetPackage* AssetPackages::TryGetPackage(const std::string& packageName) {
  auto& packages = State().packages;
  const auto found = packages.find(packageName);
  return found == packages.end() ? nullptr : found->second.get();
}

AssetPackage* AssetPackages::GetPackage(const std::string& packageName) {
  AssetPackage* package = TryGetPackage(packageName);
  if (package == nullptr) Platform::Log::Error("Patch", "no package named ", packageName);
  return package;
}

bool AssetPackages::DestroyPackage(const std::string& packageName) {
  auto& packages = State().packages;
  const auto found = packages.find(packageName);
  if (found == packages.end()) return false;
  found->second->AbortOperations();
  packages.erase(found);
  return true;
}

Platform::HttpClient& AssetPackages::Http() {
  ManagerState& state = State();
  // Also works before Initialize, which then keeps the client made here.
  if (!state.http) state.http = std::make_unique<Platform::HttpClient>();
  return *state.http;
}

Platform::Micros AssetPackages::OperationSlice() { return State().slice; }

}  // namespace ClientFramework
