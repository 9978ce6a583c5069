#pragma once
// One asynchronous operation of the asset-package manager. It advances
// inside AssetPackages::Update(), once a frame (the shipped-copy queue also
// steps its own operations at once, see PatchQueue::Update); callers poll
// IsDone() (from their own per-frame step) and read the final status.

#include <string>

namespace ClientFramework {

enum class EOperationStatus { None, Processing, Succeed, Failed };

class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;

  EOperationStatus Status() const { return _status; }
  bool IsDone() const { return _status == EOperationStatus::Succeed || _status == EOperationStatus::Failed; }
  bool Succeeded() const { return _status == EOperationStatus::Succeed; }
  const std::string& Error() const { return _error; }

  // One step; called by the manager until the operation is done.
  void Step() {
    if (IsDone()) return;
    _status = EOperationStatus::Processing;
    Update();
  }
  // Ends the operation as failed (its package went away, or it was dropped).
  void Abort(std::string why) {
    if (!IsDone()) Fail(std::move(why));
  }

 protected:
  virtual void Update() = 0;
  void Succeed() { _status = EOperationStatus::Succeed; }
  void Fail(std::string why) {
    _error = std::move(why);
    _status = EOperationStatus::Failed;
    OnAbort();
  }
  // Releases what a failed or aborted operation still holds (requests).
  virtual void OnAbort() {}

 private:
  EOperationStatus _status = EOperationStatus::None;
  std::string _error;
};

}  // namespace ClientFramework
