// The top-most input-blocking layer: while any blocker is active and enabled, no canvas below the
// overlay layer receives input. Blockers stack: input returns when the last one goes.
#pragma once

#include <cstddef>

#include "stage/core/Component.h"

namespace stage {

class InputBlocker final : public ComponentOf<InputBlocker> {
 public:
  InputBlocker() = default;
  InputBlocker(const InputBlocker& other) : ComponentOf(other) {}
  ~InputBlocker() override;
  InputBlocker& operator=(const InputBlocker&) = delete;

  [[nodiscard]] static std::size_t ActiveCount();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool counted_ = false;
};

}  // namespace stage
