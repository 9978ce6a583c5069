#pragma once
// An object that subscribes all its listeners in one step and drops them in
// one step (a panel on show and close, a manager on start and stop).

namespace ClientFramework {

class IEventModel {
 public:
  virtual ~IEventModel() = default;
  virtual void AddListener() = 0;
  virtual void RemoveListener() = 0;
};

}  // namespace ClientFramework
