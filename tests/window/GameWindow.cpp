/*
 * Runs the game as a child process on a given display and plays it from outside by polling
 * pictures of its window. The constructor starts the process and Open finds its window; until then
 * captures are empty and taps and moves do nothing. WaitFor and TapUntil share the loop in Await,
 * which asks Alive on each round so that a game that has ended stops the wait early. Failures are
 * kept as text in failure_, where a later one replaces an earlier one.
 */
#include "window/GameWindow.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace varnhold::window {
namespace {

constexpr auto kPollInterval = std::chrono::milliseconds(100);
// Counted from the latest tap, not from the start of the wait.
constexpr auto kRetapAfter = std::chrono::seconds(4);
constexpr auto kQuitTimeout = std::chrono::seconds(30);
constexpr std::size_t kOutputTailBytes = 3000;

std::string SanitizerOptions() {
  const char* given = std::getenv("ASAN_OPTIONS");
  // SDL's D-Bus helper, which the X11 video driver starts, loses a few bytes at exit in a library
  // it unloads, out of reach of a suppression; the game's own code is leak-checked by the
  // in-process tests. Every other sanitizer check still ends the game with an error.
  return std::string(given != nullptr ? given : "") + ":detect_leaks=0";
}

}  // namespace

GameWindow::GameWindow(GameWindowDefinition definition)
    : definition_(std::move(definition)), client_(definition_.displayName) {
  // Without a display no process is created and game_ stays null, which Alive and Quit both check
  // for.
  if (!client_.Connected()) {
    failure_ = client_.Error();
    return;
  }
  std::filesystem::create_directories(definition_.dataDirectory);
  ChildProcess::Definition game;
  game.program = VARNHOLD_GAME_PROGRAM;
  game.arguments = {"--data-dir", definition_.dataDirectory.string()};
  game.arguments.insert(game.arguments.end(), definition_.extraArguments.begin(), definition_.extraArguments.end());
  // The game's normal window through SDL's X11 driver on the test's display; no sound card.
  game.environment = {{"DISPLAY", definition_.displayName},
                      {"SDL_VIDEODRIVER", "x11"},
                      {"SDL_AUDIODRIVER", "dummy"},
                      {"ASAN_OPTIONS", SanitizerOptions()}};
  // OutputTail reads this same path, so the two must change together.
  game.outputFile = definition_.dataDirectory / "console.txt";
  game_ = std::make_unique<ChildProcess>(game);
  // game_ stays set here; it is the text in failure_ that makes Open return at once.
  if (!game_->Started()) failure_ = "the game did not start: " + game_->Error();
}

GameWindow::~GameWindow() = default;

bool GameWindow::Alive(const std::string& what) {
  // Also false for a game that was never created, so the wait loops need no check of their own.
  if (game_ && game_->Running()) return true;
  failure_ = "the game ended (" + (game_ ? game_->Describe() : std::string("not started")) + ") while waiting for " +
             what + "; the end of its output:\n" + OutputTail();
  return false;
}

bool GameWindow::Open(std::chrono::seconds timeout) {
  if (!failure_.empty()) return false;
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (Alive("its window")) {
    // Looked for before the deadline is checked, so even a timeout of zero gets one try while the
    // game runs.
    if (const auto window = client_.FindWindowOf(game_->Pid())) {
      window_ = *window;
      return true;
    }
    if (std::chrono::steady_clock::now() > deadline) {
      failure_ = "the game's window did not show within " + std::to_string(timeout.count()) + " s; its output:\n" +
                 OutputTail();
      return false;
    }
    std::this_thread::sleep_for(kPollInterval);
  }
  return false;
}

Frame GameWindow::Capture() { return window_ != 0 ? client_.Capture(window_) : Frame{}; }

std::optional<Frame> GameWindow::WaitFor(const std::string& what, const Seen& seen, std::chrono::seconds timeout) {
  return Await(what, seen, timeout, {});
}

std::optional<Frame> GameWindow::Await(const std::string& what, const Seen& seen, std::chrono::seconds timeout,
                                       const std::function<void(const Frame&)>& missed) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (Alive(what)) {
    Frame frame = Capture();
    if (!frame.Empty()) {
      if (seen(frame)) return frame;
      // Called only for a picture that was captured but did not satisfy `seen`; TapUntil repeats
      // its tap from here.
      if (missed) missed(frame);
      // An empty capture leaves last_ as it was, so a window that has gone still has its latest
      // unmatched picture to save.
      last_ = std::move(frame);
    }
    if (std::chrono::steady_clock::now() > deadline) {
      std::string name = "failed-" + what;
      for (char& c : name) {
        // Makes the awaited text fit for a file name: "online battle" with the prefix "ann-"
        // becomes "ann-failed-online-battle.png". The cast is needed because isalnum is undefined
        // for negative char values.
        if (std::isalnum(static_cast<unsigned char>(c)) == 0) c = '-';
      }
      const auto path = definition_.shotDirectory / (definition_.shotPrefix + name + ".png");
      std::string error;
      const bool saved = last_.SavePng(path, error);
      failure_ = "no " + what + " within " + std::to_string(timeout.count()) + " s; the last picture " +
                 (saved ? "is " + path.string() : "could not be saved: " + error);
      return std::nullopt;
    }
    std::this_thread::sleep_for(kPollInterval);
  }
  return std::nullopt;
}

bool GameWindow::Watch(std::chrono::milliseconds duration) {
  const auto deadline = std::chrono::steady_clock::now() + duration;
  while (std::chrono::steady_clock::now() < deadline) {
    if (!Alive("the game to play on")) return false;
    // A duration under the poll interval sleeps only for itself: 50 ms waits 50 ms, not 100.
    // Longer ones may overrun by up to about one interval.
    std::this_thread::sleep_for(std::min<std::chrono::milliseconds>(kPollInterval, duration));
  }
  return true;
}

std::optional<Frame> GameWindow::TapUntil(const Box& target, const Seen& stillThere, const std::string& what,
                                          const Seen& seen, std::chrono::seconds timeout) {
  TapCenterOf(target);
  auto tapped = std::chrono::steady_clock::now();
  // The lambda holds `tapped` and the arguments by reference, which works because Await calls it
  // only before returning.
  return Await(what, seen, timeout, [&](const Frame& frame) {
    // The time is tested first, so the picture is searched only once a new tap is due. A target
    // that has gone is not tapped again, as the tap would land on whatever replaced it.
    if (std::chrono::steady_clock::now() - tapped < kRetapAfter || !stillThere(frame)) return;
    TapCenterOf(target);
    tapped = std::chrono::steady_clock::now();
  });
}

void GameWindow::Tap(int x, int y) {
  // Zero means Open has not found a window yet.
  if (window_ != 0) client_.Tap(window_, x, y);
}

void GameWindow::Move(int x, int y) {
  if (window_ != 0) client_.Move(window_, x, y);
}

bool GameWindow::Shoot(const Frame& frame, const std::string& name) {
  const auto path = definition_.shotDirectory / (definition_.shotPrefix + name + ".png");
  std::string error;
  if (frame.SavePng(path, error)) return true;
  failure_ = "cannot save " + path.string() + ": " + error;
  return false;
}

std::optional<int> GameWindow::Quit() {
  // Empty here means the game never started, so a caller cannot tell that from a killed game by
  // the result alone.
  if (!game_ || !game_->Started()) return std::nullopt;
  return game_->Stop(kQuitTimeout);
}

std::string GameWindow::OutputTail() const {
  std::ifstream file(definition_.dataDirectory / "console.txt");
  std::stringstream text;
  text << file.rdbuf();
  const std::string all = text.str();
  // Keeps the last 3000 bytes, where the reason for an early end is likeliest. A file that cannot
  // be opened reads as empty text.
  return all.size() > kOutputTailBytes ? all.substr(all.size() - kOutputTailBytes) : all;
}

}  // namespace varnhold::window
