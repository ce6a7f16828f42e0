// A menu entry (upgrade, shop, gift track, hourly gift): locked until the last level passes its
// unlock level, with a reminder dot its owner can ask about.
#pragma once

#include <cstdint>
#include <functional>

#include "stage/core/Component.h"
#include "stage/core/Handle.h"
#include "stage/ui/Button.h"
#include "stage/ui/Text.h"

namespace Varnhold::UI {

class MenuEntryButton final : public stage::ComponentOf<MenuEntryButton> {
 public:
  // Set in the template. The entry opens once the last level is above unlockLevel.
  std::int32_t unlockLevel = 0;
  stage::Handle<stage::Button> button;
  stage::Handle<stage::Object> lockObject;
  // "Complete level {0}" with the unlock level, relabelled at every check.
  stage::Handle<stage::Text> lockedText;
  stage::Handle<stage::Object> reminder;
  // Whether there is something waiting behind the entry; none means nothing ever is.
  std::function<bool()> hasReminder;

  [[nodiscard]] bool Unlocked() const { return !locked_; }
  // Reads the last level again (and the language, for the lock's label).
  void CheckLocked();
  // Shows the dot exactly when the entry is open and something waits behind it.
  void UpdateReminder();
  [[nodiscard]] bool HasReminder() const { return !locked_ && hasReminder && hasReminder(); }

 protected:
  void OnStart() override;

 private:
  bool locked_ = false;
};

}  // namespace Varnhold::UI
