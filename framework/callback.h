#pragma once
// A listener that can be found again: C++ callables cannot be compared, so a
// Callback carries an identity next to the code. Removing a listener removes
// a registration with the same identity.
//  - a free function:            Callback<int>(&OnCount)
//  - a method of an object:      Callback<int>::Bind<&Panel::OnCount>(this)
//  - a lambda owned by an object: Callback<int>(this, [this](int n) { ... })
//    (the same lambda expression with the same owner is the same listener)

#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

#include "framework/reentrant_list.h"

namespace ClientFramework {

namespace Detail {
// One distinct address per tag type; mutable, so never merged with another.
template <typename Tag>
struct IdentityTag {
  static inline char tag = 0;
};
template <auto Value>
struct ValueTag {};
}  // namespace Detail

template <typename... Args>
class Callback {
  static_assert(sizeof...(Args) <= 3, "events carry at most three arguments");
  static_assert((std::is_same_v<Args, std::decay_t<Args>> && ...),
                "argument types are plain value types; listeners receive them by const reference");

 public:
  using Function = std::function<void(const Args&...)>;

  template <typename R, typename... Params>
  Callback(R (*function)(Params...))  // NOLINT: implicit, so a function can be passed as it is
      : _function(function), _owner(0), _key(reinterpret_cast<std::uintptr_t>(function)) {}

  template <typename F>
    requires(!std::is_pointer_v<std::decay_t<F>> && std::is_invocable_v<std::decay_t<F>&, const Args&...>)
  Callback(const void* owner, F&& function)
      : _function(std::forward<F>(function)),
        _owner(reinterpret_cast<std::uintptr_t>(owner)),
        _key(KeyOf<std::decay_t<F>>()) {}

  template <auto Method, typename Owner>
  static Callback Bind(Owner* owner) {
    return Callback(owner, KeyOf<Detail::ValueTag<Method>>(),
                    [owner](const Args&... args) { (owner->*Method)(args...); });
  }

  void operator()(const Args&... args) const { _function(args...); }
  bool SameListener(const Callback& other) const { return _owner == other._owner && _key == other._key; }

 private:
  Callback(const void* owner, std::uintptr_t key, Function function)
      : _function(std::move(function)), _owner(reinterpret_cast<std::uintptr_t>(owner)), _key(key) {}

  template <typename Tag>
  static std::uintptr_t KeyOf() {
    return reinterpret_cast<std::uintptr_t>(&Detail::IdentityTag<Tag>::tag);
  }

  Function _function;
  std::uintptr_t _owner;
  std::uintptr_t _key;
};

// A multicast list of callbacks, called in registration order. Changes made
// by a callback while the list is being called follow ReentrantList: a
// removed callback not yet called is skipped, an added one waits for the
// next call.
template <typename... Args>
class CallbackList {
 public:
  void Add(Callback<Args...> callback) { _callbacks.Add(std::move(callback)); }
  // Removes one registration; false when the callback was not registered.
  bool Remove(const Callback<Args...>& callback) {
    return _callbacks.RemoveFirst([&](const Callback<Args...>& each) { return each.SameListener(callback); });
  }
  void Clear() { _callbacks.Clear(); }
  void Invoke(const Args&... args) {
    _callbacks.ForEach([&](const Callback<Args...>& each) { each(args...); });
  }
  std::size_t Count() const { return _callbacks.Count(); }

 private:
  ReentrantList<Callback<Args...>> _callbacks;
};

}  // namespace ClientFramework
