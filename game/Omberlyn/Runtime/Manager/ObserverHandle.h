// Collects observer registrations and undoes them all at once; usable again after Dispose. The
// managers it registered with must outlive its Dispose.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "Omberlyn/Runtime/Manager/ObserverManager.h"

namespace Omberlyn {

class ObserverHandle final {
 public:
  template <typename T>
  ObserverHandle& AddObserver(IObserverManager<T>& manager, T observer) {
    const int id = manager.AddObserver(std::move(observer));
    rollbacks_.emplace_back([&manager, id] { manager.RemoveObserver(id); });
    return *this;
  }

  // Undoes in the order of registration. An undo action that throws ends the walk and leaves the
  // list as it was.
  void Dispose();

 private:
  std::vector<std::function<void()>> rollbacks_;
};

}  // namespace Omberlyn
