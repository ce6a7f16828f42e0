// The test's own connection to an X display: finds a program's window, pictures it and gives it
// mouse taps through the XTest extension, as a player's mouse would.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

#include "window/Frame.h"

using Display = struct _XDisplay;

namespace varnhold::window {

class DisplayClient final {
 public:
  using WindowId = unsigned long;

  explicit DisplayClient(const std::string& displayName);
  ~DisplayClient();
  DisplayClient(const DisplayClient&) = delete;
  DisplayClient& operator=(const DisplayClient&) = delete;

  // Empty when the display cannot be opened or has no XTest; `Error()` says why.
  [[nodiscard]] bool Connected() const { return display_ != nullptr; }
  [[nodiscard]] const std::string& Error() const { return error_; }

  // The mapped top-level window that the process `pid` has put up, once it has one.
  [[nodiscard]] std::optional<WindowId> FindWindowOf(pid_t pid);
  // The window's picture; empty if the window is gone.
  [[nodiscard]] Frame Capture(WindowId window);
  // A left-button press and release at (x, y) of the window.
  void Tap(WindowId window, int x, int y);
  // Types `text` (letters and digits) on the keyboard, to whatever has the input focus.
  void Type(const std::string& text);
  // Puts the window's top-left corner at (x, y) of the screen (there is no window manager).
  void Move(WindowId window, int x, int y);

 private:
  Display* display_ = nullptr;
  std::string error_;
};

}  // namespace varnhold::window
