#include "framework/uni_singleton.h"

#include <vector>

#include "framework/routine_utils.h"
#include "framework/uni_event.h"

namespace ClientFramework {
namespace {

struct Wrapper {
  std::unique_ptr<ISingleton> Singleton;
};

struct Registry {
  Registry() {
    // Statics that a singleton may touch while it is torn down at exit (the
    // log, the event bus, the tick lists) are built first, so that they are
    // destroyed after this registry.
    (void)Platform::Log::Level();
    (void)UniEvent::IsInitialized();
    (void)RoutineUtils::LoopUpdate();
    (void)RoutineUtils::SecondUpdate();
    _wrappers.reserve(100);
  }
  ~Registry() { DestroyAll(); }

  void DestroyAll() {
    // Popped one by one: a teardown that creates or looks up singletons sees
    // a consistent list.
    while (!_wrappers.empty()) {
      std::unique_ptr<ISingleton> last = std::move(_wrappers.back().Singleton);
      _wrappers.pop_back();
      last->OnDestroy();
    }
  }

  bool _isInitialize = false;
  std::vector<Wrapper> _wrappers;
};

Registry& State() {
  static Registry registry;
  return registry;
}

}  // namespace

Platform::Status UniSingleton::Initialize() {
  Registry& state = State();
  if (state._isInitialize) {
    Platform::Log::Error("UniSingleton", "UniSingleton is initialized !");
    return Platform::Status::Fail("UniSingleton is initialized !");
  }
  state._isInitialize = true;
  return Platform::Status::Ok();
}

bool UniSingleton::IsInitialized() { return State()._isInitialize; }

void UniSingleton::OnUpdate() {
  auto& wrappers = State()._wrappers;
  for (std::size_t i = 0; i < wrappers.size(); ++i) {
    // The pointer is read before the call: a singleton created inside
    // OnUpdate may grow the list, but the objects themselves never move.
    ISingleton* singleton = wrappers[i].Singleton.get();
    singleton->OnUpdate();
  }
}

std::size_t UniSingleton::Count() { return State()._wrappers.size(); }

void UniSingleton::Shutdown() {
  Registry& state = State();
  state.DestroyAll();
  state._isInitialize = false;
}

Platform::Status UniSingleton::Refuse(const std::string& message) {
  Platform::Log::Error("UniSingleton", message);
  return Platform::Status::Fail(message);
}

void UniSingleton::Register(std::unique_ptr<ISingleton> singleton) {
  State()._wrappers.push_back(Wrapper{std::move(singleton)});
}

}  // namespace ClientFramework
