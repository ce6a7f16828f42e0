// The component on the service's hidden object: it tells the service each time the app regains
// the input focus, which is when a tapped notification has opened it.
#pragma once

#include <functional>

#include "stage/core/Component.h"

namespace Omberlyn::Notifications {

class NotificationMono final : public stage::ComponentOf<NotificationMono> {
 public:
  std::function<void()> onApplicationFocused;

 protected:
  void OnApplicationFocus(bool hasFocus) override {
    if (hasFocus && onApplicationFocused) onApplicationFocused();
  }
};

}  // namespace Omberlyn::Notifications
