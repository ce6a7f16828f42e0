// An X display server of the test's own (Xvfb), on the first free display number, for the life of
// the object.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "window/ChildProcess.h"

namespace varnhold::window {

class VirtualDisplay final {
 public:
  // A screen of `widthPx` x `heightPx` at 24 bits; the server's output goes to `outputFile`.
  VirtualDisplay(int widthPx, int heightPx, const std::filesystem::path& outputFile);

  // Empty when the server did not come up; `Error()` says why.
  [[nodiscard]] bool Ready() const { return !name_.empty(); }
  [[nodiscard]] const std::string& Error() const { return error_; }
  // ":N", for DISPLAY.
  [[nodiscard]] const std::string& Name() const { return name_; }

 private:
  std::unique_ptr<ChildProcess> server_;
  std::string name_;
  std::string error_;
};

}  // namespace varnhold::window
