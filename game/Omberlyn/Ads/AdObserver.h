// What an ad tells the code that watches it: a load, or a failed load with the network's message.
#pragma once

#include <functional>
#include <string>

#include "Omberlyn/Runtime/Manager/ObserverManager.h"

namespace Omberlyn::Internal {

// Either action may be empty; an empty one is skipped.
struct AdObserver {
  std::function<void()> OnLoaded;
  std::function<void(const std::string& message)> OnFailedToLoad;
};

inline void NotifyLoaded(IObserverManager<AdObserver>& observers) {
  observers.DispatchEvent([](AdObserver& observer) {
    if (observer.OnLoaded) observer.OnLoaded();
  });
}

inline void NotifyFailedToLoad(IObserverManager<AdObserver>& observers, const std::string& message) {
  observers.DispatchEvent([&message](AdObserver& observer) {
    if (observer.OnFailedToLoad) observer.OnFailedToLoad(message);
  });
}

}  // namespace Omberlyn::Internal
