#pragma once
// Raises one event several times, a fixed number of ticks apart, so that
// work triggered by a single moment (an app resume) is spread over frames or
// seconds. Each firing carries its index (0, 1, ...) as the int payload.

#include <string>

namespace ClientFramework {

enum class EDistributedType : int {
  Frame = 0,   // ticks on RoutineUtils::LoopUpdate
  Second = 1,  // ticks on RoutineUtils::SecondUpdate
};

class DistributedEventItem {
 public:
  // Subscribes to the tick list of `timeType`; starts disabled.
  DistributedEventItem(int eventType, int max, EDistributedType timeType, int space);
  ~DistributedEventItem();
  DistributedEventItem(const DistributedEventItem&) = delete;
  DistributedEventItem& operator=(const DistributedEventItem&) = delete;

  // Begins a run of `max` firings; a run already going continues where it is.
  void Start();
  void Stop();

  std::string eventTypeString;  // the event row's name, for logs
  int eventType;
  int max;    // firings per run
  int space;  // ticks between firings
  bool enable = false;
  int now = 0;       // firings done in this run; the next payload
  int spaceNow = 0;  // ticks since the last firing

 private:
  void Tick();

  EDistributedType _timeType;
};

}  // namespace ClientFramework
