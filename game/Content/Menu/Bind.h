// Binds a button's taps to an operation of a component, for as long as the component lives.
#pragma once

#include "stage/core/Handle.h"
#include "stage/ui/Button.h"

namespace Content::Menu {

template <typename T>
void Bind(stage::Button& button, T& target, void (T::*operation)()) {
  button.onClick.Connect(
      [handle = stage::Handle<T>(&target), operation] {
        if (handle) (handle.Get()->*operation)();
      },
      target.Life());
}

}  // namespace Content::Menu
