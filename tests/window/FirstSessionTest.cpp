// A player's very first session with the built game, in its real window on a virtual X display:
// the launch screen, the tutorial battle won by tapping whatever the lesson highlights, the main
// menu, and level 1 started from it. The test looks only at the window's pictures, as the player
// does, and taps with the mouse; each step's picture is saved under window-shots/first-session.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "window/GameWindow.h"
#include "window/Screens.h"
#include "window/VirtualDisplay.h"

namespace varnhold::window {
namespace {

using std::chrono::seconds;

constexpr int kWidthPx = 1280;
constexpr int kHeightPx = 720;

// The gold "Victory!" banner across the middle.
bool VictoryShows(const Frame& frame) {
  const auto banner = frame.LargestPatch(kGold, frame.Whole());
  return banner && banner->w > frame.Width() / 2 && banner->h > 100;
}

// The begin-game banner: a wide parchment scroll with no button, over the battle.
bool BeginBannerShows(const Frame& frame) {
  const auto scroll = ParchmentWindow(frame);
  return scroll && scroll->w > frame.Width() / 2 && !DialogButton(frame);
}

struct Lesson {
  int highlights = 0;
  bool victory = false;
  std::optional<Frame> completed;
};

class FirstSessionTest : public ::testing::Test {
 protected:
  FirstSessionTest()
      : dataDirectory_(std::filesystem::temp_directory_path() / ("varnhold-window-" + std::to_string(getpid()))),
        shotDirectory_(std::filesystem::path(VARNHOLD_WINDOW_SHOTS) / "first-session") {
    std::filesystem::remove_all(dataDirectory_);
    std::filesystem::remove_all(shotDirectory_);
    std::filesystem::create_directories(shotDirectory_);
  }
  ~FirstSessionTest() override { std::filesystem::remove_all(dataDirectory_); }

  // Taps to continue, then whatever is highlighted, and waits while nothing is, until the
  // completed dialog shows. Each newly highlighted place and the victory are shot.
  static Lesson FollowLesson(GameWindow& game, seconds timeout) {
    Lesson lesson;
    std::optional<Box> lastHighlight;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
      const Frame frame = game.Capture();
      if (frame.Empty()) break;
      if (DialogButton(frame)) {
        lesson.completed = frame;
        break;
      }
      auto pause = std::chrono::milliseconds(250);
      if (const auto highlight = frame.FindOutline(kGold)) {
        if (lastHighlight != highlight) {
          ++lesson.highlights;
          if (!game.Shoot(frame, "3-highlight-" + std::to_string(lesson.highlights))) break;
        }
        lastHighlight = highlight;
        game.TapCenterOf(*highlight);
        // One tap a second: the game shows what the last one did before the next is aimed.
        pause = seconds(1);
      } else if (VictoryShows(frame)) {
        if (!lesson.victory && !game.Shoot(frame, "4-victory")) break;
        lesson.victory = true;
      } else if (TapToContinueShows(frame)) {
        game.Tap(frame.Width() / 2, frame.Height() / 2);
        pause = seconds(1);
      }
      if (!game.Watch(pause)) break;
    }
    return lesson;
  }

  std::filesystem::path dataDirectory_;
  std::filesystem::path shotDirectory_;
};

TEST_F(FirstSessionTest, TheTutorialIsWonByFollowingItsHighlightsAndTheMainMenuStartsLevelOne) {
  VirtualDisplay display(kWidthPx, kHeightPx, shotDirectory_ / "xvfb.txt");
  ASSERT_TRUE(display.Ready()) << display.Error();
  GameWindow game({display.Name(), dataDirectory_ / "data", shotDirectory_, "", {}});
  ASSERT_TRUE(game.Open(seconds(60))) << game.Failure();

  auto frame = game.WaitFor("launch screen", TitleShows, seconds(60));
  ASSERT_TRUE(frame) << game.Failure();
  ASSERT_EQ(frame->Width(), kWidthPx);
  ASSERT_EQ(frame->Height(), kHeightPx);
  ASSERT_TRUE(game.Shoot(*frame, "1-launch")) << game.Failure();

  // A first launch goes on to the tutorial battle by itself.
  frame = game.WaitFor("tutorial welcome", TapToContinueShows, seconds(90));
  ASSERT_TRUE(frame) << game.Failure();
  ASSERT_TRUE(game.Shoot(*frame, "2-welcome")) << game.Failure();

  const Lesson lesson = FollowLesson(game, seconds(300));
  ASSERT_TRUE(lesson.completed) << "the tutorial battle did not end with its completed dialog; " << game.Failure();
  EXPECT_GE(lesson.highlights, 3) << "the miner, the swordsman and the attack order are highlighted in turn";
  EXPECT_TRUE(lesson.victory) << "the tutorial battle is won";
  ASSERT_TRUE(game.Shoot(*lesson.completed, "5-tutorial-completed")) << game.Failure();

  frame = game.TapUntil(*DialogButton(*lesson.completed), HasDialogButton, "main menu", MainMenuShows, seconds(60));
  ASSERT_TRUE(frame) << game.Failure();
  ASSERT_TRUE(game.Shoot(*frame, "6-main-menu")) << game.Failure();

  frame = game.TapUntil(*MenuPlayButton(*frame), MainMenuShows, "level 1's begin banner", BeginBannerShows, seconds(60));
  ASSERT_TRUE(frame) << game.Failure();
  ASSERT_TRUE(game.Shoot(*frame, "7-level-1-banner")) << game.Failure();

  // The banner goes with a tap beside the scroll, and the battle runs.
  const Box scroll = *ParchmentWindow(*frame);
  const Box beside{scroll.x, scroll.y + scroll.h + 10, scroll.w, 40};
  frame = game.TapUntil(beside, BeginBannerShows, "level 1's battle", [](const Frame& f) { return !BeginBannerShows(f); },
                        seconds(30));
  ASSERT_TRUE(frame) << game.Failure();
  ASSERT_TRUE(game.Watch(seconds(3))) << game.Failure();
  frame = game.Capture();
  EXPECT_FALSE(BeginBannerShows(*frame) || MainMenuShows(*frame)) << "level 1 plays on";
  ASSERT_TRUE(game.Shoot(*frame, "8-level-1-battle")) << game.Failure();

  EXPECT_EQ(game.Quit(), 0) << "the game quits cleanly when the desktop asks";
}

}  // namespace
}  // namespace varnhold::window
