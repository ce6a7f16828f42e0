// Process-wide application settings and notifications: frame rate, version, quit, screen sleep,
// focus and pause, and opening an external link through the presentation layer.
#pragma once

#include <functional>
#include <string>

namespace stage {

class Application final {
 public:
  // Frames per second the realtime loop paces to; 0 or less means the default of 60.
  [[nodiscard]] static int TargetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);
  static constexpr int kDefaultFrameRate = 60;

  [[nodiscard]] static std::string VersionName();
  static void SetVersionName(std::string name);
  [[nodiscard]] static int VersionCode();
  static void SetVersionCode(int code);

  // Asks the realtime loop to end after the current frame.
  static void Quit();
  [[nodiscard]] static bool QuitRequested();

  [[nodiscard]] static bool ScreenNeverSleeps();
  static void SetScreenNeverSleeps(bool neverSleeps);

  using UrlOpener = std::function<void(const std::string& url)>;
  // Filled by the presentation layer; without one the request is only logged.
  static void SetUrlOpener(UrlOpener opener);
  static void OpenUrl(const std::string& url);

  [[nodiscard]] static bool HasFocus();
  [[nodiscard]] static bool IsPaused();
  // Called by the platform layer: remember the state and tell every active, enabled component.
  static void DispatchFocus(bool hasFocus);
  static void DispatchPause(bool paused);
  static void DispatchQuit();

  // Back to the defaults (tests).
  static void Reset();
};

}  // namespace stage
