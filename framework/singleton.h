#pragma once
// The contract of a managed singleton and the holder that makes its one
// instance reachable as T::Instance(). Managed singletons are made only by
// UniSingleton::CreateSingleton<T>(), which ticks them every frame and
// destroys them, newest first, when the process ends.

#include "framework/type_name.h"
#include "platform/core/log.h"

namespace ClientFramework {

class ISingleton {
 public:
  virtual ~ISingleton() = default;
  // Once, right after construction, before the first OnUpdate.
  virtual void OnCreate() = 0;
  // Once per frame, in creation order.
  virtual void OnUpdate() = 0;
  // Once, at process end, newest singleton first: flush what must be stored.
  virtual void OnDestroy() {}
};

template <typename T>
class SingletonInstance : public ISingleton {
 public:
  // The instance, or null (with an error line) when it was never created.
  static T* Instance() {
    if (_instance == nullptr) {
      Platform::Log::Error("UniSingleton", TypeName<T>(), " is not create. Use UniSingleton.CreateSingleton create.");
    }
    return static_cast<T*>(_instance);
  }
  // Quiet check, for callers that may legitimately run before creation.
  static bool HasInstance() { return _instance != nullptr; }

 protected:
  SingletonInstance() {
    // The registry refuses a second instance before constructing it; a T
    // built some other way never replaces the registered one.
    if (_instance != nullptr) {
      Platform::Log::Error("UniSingleton", TypeName<T>(), " instance already created.");
      return;
    }
    _instance = this;
  }
  ~SingletonInstance() override {
    if (_instance == this) DestroyInstance();
  }
  SingletonInstance(const SingletonInstance&) = delete;
  SingletonInstance& operator=(const SingletonInstance&) = delete;

  static void DestroyInstance() { _instance = nullptr; }

 private:
  // Kept as the base: while the base is being built the object is not yet a
  // T, so the cast to T waits until Instance() is read.
  static inline SingletonInstance* _instance = nullptr;
};

}  // namespace ClientFramework
