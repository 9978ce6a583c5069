/*
 * Polls a replaceable reachability source and stores the answer in shared static fields; netEnable
 * is derived from netType on each read, so the two agree afterwards.
 */
#include "framework/net/net_state.h"

namespace ClientFramework {

namespace {

NetState::Reachability& Source() {
  static NetState::Reachability source;
  return source;
}

}  // namespace

void NetState::SetReachability(Reachability source) { Source() = std::move(source); }

void NetState::Update(bool forceUpdate) {
  if (!forceUpdate && nowFrame < UpdateFrame) {
    ++nowFrame;
    return;
  }
  nowFrame = 0;
  netType = Source() ? Source()() : NetType::Wifi;
  netEnable = netType == NetType::None ? NetEnable::None : NetEnable::Normal;
}

}  // namespace ClientFramework
