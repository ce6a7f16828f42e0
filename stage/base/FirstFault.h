// Runs a batch of handlers to the end even when some throw: the first fault is kept and rethrown
// once the batch is done, so one broken handler neither hides the others nor goes unnoticed.
#pragma once

#include <exception>
#include <utility>

namespace stage {

class FirstFault final {
 public:
  template <typename Fn>
  void Run(Fn&& fn) {
    try {
      std::forward<Fn>(fn)();
    } catch (...) {
      if (!fault_) fault_ = std::current_exception();
    }
  }

  // Rethrows the first fault caught, if any.
  void Rethrow() {
    if (fault_) std::rethrow_exception(std::exchange(fault_, nullptr));
  }

 private:
  std::exception_ptr fault_;
};

}  // namespace stage
