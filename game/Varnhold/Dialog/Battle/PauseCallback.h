// What the pause dialog's three ways out lead to; the opener decides, an unset one is skipped.
#pragma once

#include <functional>

namespace Varnhold::Dialog {

struct PauseCallback {
  std::function<void()> Resume;
  std::function<void()> Restart;
  std::function<void()> Quit;
};

}  // namespace Varnhold::Dialog
