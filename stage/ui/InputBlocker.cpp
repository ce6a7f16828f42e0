/*
 * Counts enabled blockers in one shared total; counted_ ensures that an instance adds one at most
 * and takes it back once, on disable or destruction.
 */
#include "stage/ui/InputBlocker.h"

namespace stage {
namespace {

std::size_t gActive = 0;

}  // namespace

InputBlocker::~InputBlocker() {
  if (counted_) --gActive;
}

std::size_t InputBlocker::ActiveCount() { return gActive; }

void InputBlocker::OnEnable() {
  if (counted_) return;
  counted_ = true;
  ++gActive;
}

void InputBlocker::OnDisable() {
  if (!counted_) return;
  counted_ = false;
  --gActive;
}

}  // namespace stage
