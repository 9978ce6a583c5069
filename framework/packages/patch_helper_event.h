#pragma once
// One queued package request of the patcher. Requests for a package that is
// already queued merge into its entry: the callbacks are chained and every
// caller's are called.

#include <functional>
#include <string>
#include <vector>

namespace ClientFramework {

using PatchStartCall = std::function<void()>;
using PatchProgressCall = std::function<void(float progress, const std::string& text)>;
using PatchCompletedCall = std::function<void(const std::string& packageName, bool success)>;

struct PatchHelperEvent {
  std::string Package;
  std::string PackageVersion;  // filled when the version query succeeds
  int ErrorCount = 0;          // shared by every stage of this request
  std::vector<PatchStartCall> startEvent;
  std::vector<PatchProgressCall> progressEvent;
  std::vector<PatchCompletedCall> completedEvent;

  void Merge(PatchHelperEvent&& other) {
    for (auto& call : other.startEvent) startEvent.push_back(std::move(call));
    for (auto& call : other.progressEvent) progressEvent.push_back(std::move(call));
    for (auto& call : other.completedEvent) completedEvent.push_back(std::move(call));
  }
  void Start() const {
    for (const auto& call : startEvent) call();
  }
  void Progress(float progress, const std::string& text) const {
    for (const auto& call : progressEvent) call(progress, text);
  }
  void Completed(bool success) const {
    for (const auto& call : completedEvent) call(Package, success);
  }
};

}  // namespace ClientFramework
