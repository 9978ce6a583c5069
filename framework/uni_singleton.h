#pragma once
// The registry of managed singletons and its per-frame pass. The app (or a
// frame hook) calls UniSingleton::OnUpdate() once per frame; singletons are
// ticked in creation order and, at process end, destroyed in reverse order
// so that the later ones, which may rely on the earlier, go first.

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "framework/singleton.h"
#include "platform/core/result.h"

namespace ClientFramework {

class UniSingleton {
 public:
  // Once per process, before any singleton is created.
  static Platform::Status Initialize();
  static bool IsInitialized();

  // Constructs a T, calls its OnCreate() and appends it to the tick order.
  // Fails (and constructs nothing) when a T already exists or the registry
  // is not initialised.
  template <typename T, typename... Args>
  static Platform::Result<T*> CreateSingleton(Args&&... args) {
    static_assert(std::is_base_of_v<SingletonInstance<T>, T>, "a managed singleton derives from SingletonInstance<T>");
    if (!IsInitialized()) return Refuse(TypeName<T>() + " created before UniSingleton.Initialize().");
    if (SingletonInstance<T>::HasInstance()) return Refuse(TypeName<T>() + " instance already created.");
    auto singleton = std::make_unique<T>(std::forward<Args>(args)...);
    T* created = singleton.get();
    created->OnCreate();
    Register(std::move(singleton));
    return created;
  }

  // The per-frame pass: every singleton's OnUpdate(), oldest first. The count
  // is read again on every step, so one created during the pass is ticked in
  // the same pass.
  static void OnUpdate();

  // Number of registered singletons.
  static std::size_t Count();

  // Destroys every singleton, newest first (OnDestroy, then the destructor),
  // and leaves the registry uninitialised. Runs by itself at process exit;
  // the app calls it before leaving main so the order is under its control.
  static void Shutdown();

 private:
  static Platform::Status Refuse(const std::string& message);
  static void Register(std::unique_ptr<ISingleton> singleton);
};

}  // namespace ClientFramework
