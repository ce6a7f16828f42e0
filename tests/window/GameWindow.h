// The built game started on a virtual display with its normal window, and the player's side of
// it: pictures of the window, taps, and bounded waits for what should show next. Every failure
// names what was awaited and leaves the last picture beside the step shots.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "window/ChildProcess.h"
#include "window/DisplayClient.h"
#include "window/Frame.h"

namespace varnhold::window {

struct GameWindowDefinition {
  std::string displayName;
  // Saves, logs and the game's console output; fresh for a first launch.
  std::filesystem::path dataDirectory;
  // Step shots and the picture of a failure go here.
  std::filesystem::path shotDirectory;
  // Put before the step shots' names, to tell two windows apart.
  std::string shotPrefix;
  std::vector<std::string> extraArguments;
};

class GameWindow final {
 public:
  using Seen = std::function<bool(const Frame&)>;

  explicit GameWindow(GameWindowDefinition definition);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // Waits for the game's window to be up; false (and `Failure()`) if it is not.
  bool Open(std::chrono::seconds timeout);
  // The window's picture now (empty if the window is gone).
  [[nodiscard]] Frame Capture();
  // The first picture within `timeout` in which `seen` holds; empty, with `Failure()` telling what
  // was awaited, how the game stands and where the last picture is, when none does.
  std::optional<Frame> WaitFor(const std::string& what, const Seen& seen, std::chrono::seconds timeout);
  // Waits `duration` of real time while the game plays; false if it ended meanwhile.
  bool Watch(std::chrono::milliseconds duration);
  // Taps the middle of `target` and waits up to `timeout` for `seen`, tapping again every few
  // seconds while `stillThere` shows the target unchanged (a tap the game was not ready for).
  std::optional<Frame> TapUntil(const Box& target, const Seen& stillThere, const std::string& what, const Seen& seen,
                                std::chrono::seconds timeout);
  void Tap(int x, int y);
  void TapCenterOf(const Box& box) { Tap(box.CenterX(), box.CenterY()); }
  void Move(int x, int y);
  void Type(const std::string& text) { client_.Type(text); }
  // Saves `frame` as "<prefix><name>.png" among the step shots; false (and `Failure()`) if it cannot.
  bool Shoot(const Frame& frame, const std::string& name);
  // Asks the game to quit as the desktop does and waits for it: its exit code, or empty if it had
  // to be killed.
  std::optional<int> Quit();
  [[nodiscard]] const std::string& Failure() const { return failure_; }

 private:
  std::optional<Frame> Await(const std::string& what, const Seen& seen, std::chrono::seconds timeout,
                             const std::function<void(const Frame&)>& missed);
  bool Alive(const std::string& what);
  // The end of the game's console output, for a failure message.
  [[nodiscard]] std::string OutputTail() const;

  GameWindowDefinition definition_;
  DisplayClient client_;
  std::unique_ptr<ChildProcess> game_;
  DisplayClient::WindowId window_ = 0;
  Frame last_;
  std::string failure_;
};

}  // namespace varnhold::window
