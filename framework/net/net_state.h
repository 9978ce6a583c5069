#pragma once
// Network reachability as the boot sees it. A desktop client is always on a
// local network; servers that do not answer are found out by the requests.

#include <functional>

namespace ClientFramework {

enum class NetEnable { None = 0, Normal = 1 };
enum class NetType { None = 0, Wifi = 1, Internet = 2 };
enum class SocketState { Disconnect = 0, Connecting = 1, Connected = 2 };

class NetState {
 public:
  static constexpr int UpdateFrame = 3;

  static inline NetEnable netEnable = NetEnable::None;
  static inline NetType netType = NetType::None;
  static inline SocketState socketState = SocketState::Disconnect;
  static inline int nowFrame = 0;

  // Reads reachability on every fourth call (nowFrame counts 0, 1, 2, and the
  // next call resets it and reads) or whenever forced.
  static void Update(bool forceUpdate);
  static void SetSocketState(SocketState state) { socketState = state; }

  // Where reachability comes from; the default is the desktop's (Wifi).
  using Reachability = std::function<NetType()>;
  static void SetReachability(Reachability source);
};

}  // namespace ClientFramework
