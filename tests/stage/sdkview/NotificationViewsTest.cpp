/*
 * Checks the two notification views: the toast for a notification that fires, and the prompt for a
 * permission request. Tests go through the notification package, then run frames on the virtual
 * clock and look at the views' state, the drawn pixels and the request's status. A request in Ask
 * mode stays pending until a prompt button is tapped or the prompt is removed. Once the views are
 * gone, later requests are answered automatically after a delay.
 */
#include "StandInViewsFixture.h"
#include "stage/base/DateTime.h"
#include "stage/sdkview/NotificationToast.h"
#include "stage/sdkview/PermissionPrompt.h"
#include "stage/ui/InputBlocker.h"

namespace stage::sdkview::test {
namespace {

using sdk::NotificationPermissionStatus;
using Titles = std::vector<std::string>;

class NotificationViewsTest : public StandInViewsTest {
 protected:
  // Package notifications on the default channel, due in `seconds`.
  static void Send(int id, const std::string& title, double seconds) {
    sdk::NotificationPackage& package = sdk::NotificationStandIn::Package();
    package.RegisterChannel({"default_channel", "Default Channel", "All notifications", 3});
    sdk::PackageNotification notification;
    notification.title = title;
    notification.text = "Your troops are ready";
    notification.fireTime = DateTime::Now() + TimeSpan::FromSeconds(seconds);
    // A failed ASSERT returns from Send, not from the calling test, which goes on.
    ASSERT_TRUE(package.Send(id, "default_channel", notification));
  }

  [[nodiscard]] NotificationToast& Toast() const { return *views_->Toast(); }
  // Counts pixels that are not black in the top middle strip, x 200 to 600 and y 0 to 100. It
  // works as long as the test draws nothing else there.
  [[nodiscard]] int ToastPixels() const { return CountNot({200.0F, 0.0F, 400.0F, 100.0F}, Color::Black); }

  [[nodiscard]] static sdk::NotificationSettings Asking() {
    sdk::NotificationSettings settings;
    settings.permission = sdk::NotificationPermissionMode::Ask;
    return settings;
  }
};

TEST_F(NotificationViewsTest, AFiredNotificationShowsAToastForAFewSeconds) {
  Send(1, "Gold is full", 1.0);
  FramesFor(0.5);
  EXPECT_TRUE(Toast().ShownTitles().empty());
  EXPECT_EQ(ToastPixels(), 0);
  // 1.5 s in all, so the notification due at 1.0 s has fired and its toast is still up.
  FramesFor(1.0);
  EXPECT_EQ(Toast().ShownTitles(), Titles{"Gold is full"});
  EXPECT_GT(ToastPixels(), 0);
  FramesFor(NotificationToast::kShowSeconds + 0.2);
  EXPECT_TRUE(Toast().ShownTitles().empty());
  Frame();
  EXPECT_EQ(ToastPixels(), 0);
}

TEST_F(NotificationViewsTest, ManyAtOnceStackAFewAndQueueTheRest) {
  for (int id = 1; id <= 5; ++id) Send(id, "n" + std::to_string(id), 1.0);
  FramesFor(1.5);
  EXPECT_EQ(Toast().ShownTitles(), (Titles{"n1", "n2", "n3"}));
  EXPECT_EQ(Toast().QueuedCount(), 2U);
  // The first three run out in this time and free their places, so n4 and n5 move up from the
  // queue.
  FramesFor(NotificationToast::kShowSeconds);
  EXPECT_EQ(Toast().ShownTitles(), (Titles{"n4", "n5"}));
  EXPECT_EQ(Toast().QueuedCount(), 0U);
}

TEST_F(NotificationViewsTest, ThePromptsButtonsAnswerThePendingRequest) {
  for (const auto& [button, expected] : {std::pair{"Allow", NotificationPermissionStatus::Allowed},
                                         std::pair{"Deny", NotificationPermissionStatus::Denied}}) {
    SCOPED_TRACE(button);
    Install({}, Asking());
    Canvas& game = MakeCanvas("Game");
    int clicks = 0;
    // Fills the whole window, so a tap that got past the prompt would count as a click.
    MakeButton(game.GetObject(), "Behind", {0.0F, 0.0F}, {800.0F, 600.0F}, testing::kGrey, &clicks);
    const auto request = sdk::NotificationStandIn::Package().RequestPermission();
    // Asked while the first request is still open; a single tap has to answer both.
    const auto again = sdk::NotificationStandIn::Package().RequestPermission();
    Frame();
    ASSERT_TRUE(views_->Prompt()->Showing());
    FramesFor(2.0);
    EXPECT_EQ(request.Status(), NotificationPermissionStatus::Pending) << "waits for the player, not for a delay";
    Tap({20.0F, 20.0F});
    EXPECT_EQ(clicks, 0) << "the prompt is modal";

    const Object* prompt = Object::Find("NotificationPermissionPrompt");
    ASSERT_NE(prompt, nullptr);
    const auto centre = CentreOf(*prompt, button);
    ASSERT_TRUE(centre.has_value());
    Tap(*centre);
    EXPECT_EQ(request.Status(), expected);
    EXPECT_EQ(again.Status(), expected);
    EXPECT_FALSE(views_->Prompt()->Showing());
    Frame();
    EXPECT_EQ(InputBlocker::ActiveCount(), 0U);
    game.GetObject().Destroy();
  }
}

TEST_F(NotificationViewsTest, RemovingThePromptGivesTheAutomaticAnswerAndLaterRequestsAnswerByThemselves) {
  auto settings = Asking();
  // Makes the automatic answer Denied, which is then expected both for the open request and for
  // the later one.
  settings.askAllows = false;
  Install({}, settings);
  const auto request = sdk::NotificationStandIn::Package().RequestPermission();
  views_.reset();
  EXPECT_EQ(request.Status(), NotificationPermissionStatus::Denied);

  const auto later = sdk::NotificationStandIn::Package().RequestPermission();
  EXPECT_EQ(later.Status(), NotificationPermissionStatus::Pending);
  FramesFor(0.6);
  EXPECT_EQ(later.Status(), NotificationPermissionStatus::Denied);
}

}  // namespace
}  // namespace stage::sdkview::test
