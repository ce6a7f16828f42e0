// The runner's record of one started routine, shared by the runner and the routine awaiters.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>

#include "stage/base/Liveness.h"
#include "stage/task/Routine.h"

namespace stage::detail {

struct RoutineSlot {
  std::uint64_t id = 0;
  Liveness owner;
  RoutineRunner* runner = nullptr;
  Routine root;
  // The innermost routine of the nesting, the one to resume.
  std::coroutine_handle<RoutinePromise> current;
  RoutineWait wait;
  // Thrown into the routine at its await (a failing WaitUntil predicate).
  std::exception_ptr waitFault;
  bool running = false;
  bool finished = false;
  bool stopped = false;

  [[nodiscard]] bool Ended() const { return finished || stopped; }
  // Destroys the frames of the routine and of those it awaits.
  void Release() { root = Routine(); }
};

}  // namespace stage::detail
