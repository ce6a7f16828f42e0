// The small dialog templates on a real offscreen screen: each template carries its dialog with
// every field wired, taps reach the right widgets, the busy overlays swallow taps, and the window
// fits a narrow screen.
#include <gtest/gtest.h>

#include <string>

#include "Content/LaunchArt.h"
#include "game/Content/DialogScreenFixture.h"
#include "Content/SmallDialogTemplates.h"
#include "Varnhold/Dialog/DialogCustom.h"
#include "Varnhold/Dialog/Common/DialogLockScreen.h"
#include "Varnhold/Dialog/DialogNotEnough.h"
#include "Varnhold/Dialog/DialogRate.h"
#include "Varnhold/Dialog/Common/DialogWaiting.h"
#include "Varnhold/UI/Menu/TimeCounter.h"
#include "stage/core/Object.h"
#include "stage/core/Templates.h"
#include "stage/core/Time.h"
#include "stage/core/Transform.h"
#include "stage/tween/TweenManager.h"
#include "stage/ui/Button.h"
#include "stage/ui/Canvas.h"
#include "stage/ui/Image.h"
#include "stage/ui/RectTransform.h"

namespace Content {
namespace {

using Varnhold::Dialog::DialogCustom;
using Varnhold::Dialog::DialogLockScreen;
using Varnhold::Dialog::DialogNotEnough;
using Varnhold::Dialog::DialogRate;
using Varnhold::Dialog::DialogWaiting;

// Opens the small dialogs from their registered templates and checks their wiring, their reaction
// to taps and their fit on the screen. SetUp starts a wide screen for each test, with Start
// registering the templates and handing their list to the base fixture. A test then opens a dialog
// by its type, acts on it by a tap at a widget's centre or a direct call, and runs frames so that
// showing, hiding and layout can take effect. Dialogs are hidden before the next one where a
// leftover would cover it or catch its taps.
class SmallDialogTemplatesTest : public Testing::DialogScreenTest {
 protected:
  void SetUp() override { Start(1280, 720); }
  // Hides the base fixture's three-argument Start, so tests pass a size alone. Registration runs
  // inside the callback, at the moment the base fixture asks for the templates.
  void Start(int widthPx, int heightPx) {
    DialogScreenTest::Start(widthPx, heightPx, [] {
      RegisterSmallDialogTemplates();
      return SmallDialogTemplates();
    });
  }
  // The prefix keeps these pictures apart from those of other dialog tests.
  void Shoot(const std::string& name) { DialogScreenTest::Shoot("small_dialog_" + name); }
};

TEST_F(SmallDialogTemplatesTest, EveryTemplateCarriesItsDialogWithEveryFieldSet) {
  DialogRate& rate = Open<DialogRate>();
  EXPECT_TRUE(rate.canvasGroup && rate.title && rate.input && rate.startButtons && rate.rateButton && rate.sendButton &&
              rate.buttonClose);
  // The container must hold exactly as many buttons as the dialog counts stars, because a star's
  // position among them gives its rating.
  EXPECT_EQ(rate.startButtons->GetComponentsInChildren<stage::Button>(true).size(), DialogRate::kStarCount);
  for (const auto& star : rate.activeStars) EXPECT_TRUE(star);
  EXPECT_EQ(rate.title->GetText(), "Do you like this game?");
  Shoot("rate");
  rate.HideImmediately();

  // Built through its own factory instead of Open, as the message and the buttons are given per
  // call. The empty braces stand for buttons without an action.
  DialogCustom* custom = DialogCustom::Create("Ready for battle?", {{"Yes", {}}, {"No", {}}});
  ASSERT_NE(custom, nullptr);
  EXPECT_TRUE(custom->canvasGroup && custom->m_Message && custom->m_ButtonContainer && custom->m_ButtonCustom);
  // One child per label: "Yes" and "No" give two, so the container holds nothing besides the
  // buttons made for this call.
  EXPECT_EQ(custom->m_ButtonContainer->GetTransform().ChildCount(), 2U);
  // Create leaves the dialog unshown; it needs a canvas to appear on, and some frames before the
  // picture is taken.
  custom->Show(*canvas_);
  Frames(6);
  Shoot("custom");
  custom->HideImmediately();

  const auto& notEnough = Open<DialogNotEnough>();
  EXPECT_TRUE(notEnough.canvasGroup && notEnough.description && notEnough.okButton);
  const auto& waiting = Open<DialogWaiting>();
  EXPECT_TRUE(waiting.canvasGroup && waiting.waitingRun);
  const auto& lock = Open<DialogLockScreen>();
  EXPECT_TRUE(lock.canvasGroup && lock.waitingRun);
  // Checked last, so the log covers every dialog opened above. The text is matched exactly as
  // written here.
  EXPECT_FALSE(log_.Sink().Contains("do not available"));
}

TEST_F(SmallDialogTemplatesTest, TapsOnTheScreenReachTheStarsTheFormAndTheOkButton) {
  DialogRate& rate = Open<DialogRate>();
  // The list counts from zero, so index 3 is the fourth star and the rating becomes 4.
  Tap(CentreOf(*rate.startButtons->GetComponentsInChildren<stage::Button>(true).at(3)));
  EXPECT_EQ(rate.Rate(), 4);
  Shoot("rate_four_stars");
  Tap(CentreOf(*rate.rateButton));
  ASSERT_TRUE(rate.input->GetObject().ActiveInHierarchy()) << "four stars lead to the feedback form";
  Tap(CentreOf(*rate.input));
  EXPECT_TRUE(rate.input->IsFocused());
  Shoot("rate_feedback");
  // Clears the first dialog away at once, and the frame after it lets that settle, so the next
  // dialog's button is free to be tapped.
  rate.HideImmediately();
  Frame();

  DialogNotEnough& notEnough = Open<DialogNotEnough>();
  notEnough.SetDescription("Not enough gems!");
  Frame();
  // A counter and not a flag, so a hide reported twice would fail as well as one never reported.
  int hidden = 0;
  notEnough.OnDidHide([&hidden] { ++hidden; });
  Shoot("not_enough");
  Tap(CentreOf(*notEnough.okButton));
  Frames(6);
  EXPECT_EQ(hidden, 1);
}

TEST_F(SmallDialogTemplatesTest, BusyOverlaysSwallowEveryTapMeantForTheScreenBelow) {
  stage::Object& screen = stage::Object::Create("Screen");
  Art::MakeCanvas(screen, 0);
  int clicks = 0;
  // Positions count from the centre of the 1280x720 screen with y upwards, taps from the top left
  // with y downwards. So (-500, -250) is tapped at (640 - 500, 360 + 250) = (140, 610), and (600,
  // 320) at (1240, 40).
  for (const stage::Vector2 position : {stage::Vector2{-500.0F, -250.0F}, stage::Vector2{600.0F, 320.0F}}) {
    stage::RectTransform& rect = Art::Panel(screen, "Button", Art::kGold, {{80.0F, 80.0F}, position});
    rect.GetObject().AddComponent<stage::Button>().onClick.Connect([&clicks] { ++clicks; });
  }
  Frame();
  // Proves the tap point first; without this the unchanged count at the end could simply mean the
  // taps had missed.
  Tap({140.0F, 610.0F});
  ASSERT_EQ(clicks, 1) << "the button below is reachable without an overlay";

  DialogWaiting& waiting = Open<DialogWaiting>();
  Frames(24);  // the wait is counted in seconds
  EXPECT_EQ(waiting.GetObject().GetComponentInChildren<Varnhold::UI::TimeCounter>()->timeText->GetText(), "00:00:02s");
  Shoot("waiting");
  Tap({140.0F, 610.0F});
  Tap({1240.0F, 40.0F});
  // The waiting overlay has to be gone before the lock screen opens, or the next taps would not
  // show which of the two caught them.
  waiting.Hide();
  Frames(8);
  Open<DialogLockScreen>();
  Shoot("lock_screen");
  Tap({140.0F, 610.0F});
  Tap({1240.0F, 40.0F});
  // Still the one click from before the overlays: all four later taps were swallowed.
  EXPECT_EQ(clicks, 1);
}

TEST_F(SmallDialogTemplatesTest, WindowsFitNarrowScreens) {
  for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{720, 1280}, std::pair{800, 800}}) {
    // SetUp has already started a screen, so it is stopped before one of another size begins.
    Stop();
    Start(width, height);
    const DialogRate& rate = Open<DialogRate>();
    Frame();
    const stage::RectF window = WindowOf(rate);
    EXPECT_GE(window.x, 0.0F) << width << "x" << height;
    EXPECT_LE(window.x + window.w, static_cast<float>(width)) << width << "x" << height;
    EXPECT_GE(window.y, 0.0F) << width << "x" << height;
    EXPECT_LE(window.y + window.h, static_cast<float>(height)) << width << "x" << height;
    // Fitting alone would also hold for a tiny window, so more than half the width is required:
    // over 360 pixels on the 720 wide screen.
    EXPECT_GT(window.w, static_cast<float>(width) * 0.5F) << "not shrunk more than needed";
    // Of the three sizes this holds for 720x1280; the square one has equal sides and takes no
    // picture.
    if (width < height) Shoot("rate_portrait");
  }
}

}  // namespace
}  // namespace Content
