/*
 * Checks what the screen reports about its size and orientation, and which links may be opened
 * outside the program. The screen reads from a backend that the test can resize, while the link
 * check is a static test of the address text.
 */
#include "stage/render/Screen.h"

#include <gtest/gtest.h>

#include "stage/render/NullBackend.h"

namespace stage {
namespace {

TEST(ScreenTest, SafeAreaIsTheWholeWindowAndOrientationFollowsTheAspect) {
  NullBackend backend(1280, 720);
  const Screen screen(backend);
  EXPECT_EQ(screen.WidthPx(), 1280);
  EXPECT_EQ(screen.SafeArea(), (RectF{0.0F, 0.0F, 1280.0F, 720.0F}));
  EXPECT_EQ(screen.Orientation(), ScreenOrientation::Landscape);
  EXPECT_GT(screen.Dpi(), 0.0F);
  // The screen was built before this resize and must report the new size, so it may not keep a
  // copy of the old one.
  backend.Resize(720, 1280);
  EXPECT_EQ(screen.Orientation(), ScreenOrientation::Portrait);
  EXPECT_EQ(screen.SafeArea().h, 1280.0F);
}

TEST(ScreenTest, OnlyWebAndMailLinksAreHandedToTheDesktop) {
  struct Case {
    const char* url;
    bool allowed;
  };
  // The scheme is matched without regard to case, and a known scheme is not enough: an address
  // with no host, a space or a line break is refused too.
  for (const Case c :
       {Case{"https://example.org/privacy", true}, Case{"HTTP://example.org", true},
        Case{"mailto:support@example.org", true}, Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false},
        Case{"https://", false}, Case{"", false}, Case{"https://example.org/a b", false},
        Case{"https://example.org/\n--flag", false}, Case{"/usr/bin/xterm", false}, Case{"steam://run/1", false}}) {
    EXPECT_EQ(static_cast<bool>(Screen::CheckUrl(c.url)), c.allowed) << c.url;
  }
  EXPECT_FALSE(Screen::OpenUrl("file:///etc/passwd"));
}

}  // namespace
}  // namespace stage
