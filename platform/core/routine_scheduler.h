#pragma once
// The frame loop's list of started routines. Routines resume in the order
// they were started; one resumed this frame by its wait is not resumed again
// in the same phase, and a routine started during the phase waits for the
// next frame like every other.

#include <cstddef>
#include <vector>

#include "platform/core/routine.h"

namespace Platform {

class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  // Runs the body up to its first suspension. The handle is empty when the
  // body finished (or failed) without suspending. With an owner the routine
  // stops when the owner is stopped or deleted.
  RoutineHandle Start(Routine routine, Object* owner = nullptr);
  void Stop(RoutineHandle& handle);
  void StopOwnedBy(Object& owner);
  void StopAll();

  // The routine phase of a frame.
  void RunFrame();

  // Routines started and not yet finished.
  std::size_t Count() const { return _routines.size() - _holes + _starting.size(); }

 private:
  friend class RoutineHandle;
  void Stop(RoutinePromise& routine);
  void Resume(RoutinePromise& routine);
  // Takes a routine that is not running off the list and destroys its frames.
  void Finish(RoutinePromise& routine);
  void Compact();

  std::vector<RoutinePromise*> _routines;  // null where one finished this frame
  std::size_t _holes = 0;
  // Routines inside their first run (Start nests when a routine starts another).
  std::vector<RoutinePromise*> _starting;
};

}  // namespace Platform
