#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Varnhold/Manager/Notifications/NotificationManager.h"
#include "Varnhold/Manager/Analytics/NullMessagingManager.h"
#include "stage/base/Clock.h"
#include "stage/base/Log.h"
#include "stage/base/Random.h"
#include "stage/sdk/NotificationStandIn.h"
#include "stage/base/TempDirectory.h"
#include "stage/task/TaskScheduler.h"

namespace Varnhold::Manager {
namespace {

using stage::sdk::NotificationStandIn;

// The reminders over the real library and the notification stand-ins, on a virtual clock.
class NotificationManagerTest : public ::testing::Test {
 protected:
  NotificationManagerTest() {
    stage::TaskScheduler::Main().Reset();
    Install(stage::sdk::NotificationPermissionMode::Granted);
  }
  ~NotificationManagerTest() override {
    manager_.reset();
    NotificationStandIn::Uninstall();
    stage::TaskScheduler::Main().Reset();
  }

  void Install(stage::sdk::NotificationPermissionMode permission) {
    manager_.reset();
    stage::sdk::NotificationSettings settings;
    settings.dataDirectory = directory_.Path();
    settings.permission = permission;
    // Sixty seconds lies far beyond the 3.6 s by which the prompt test expects start-up to be
    // done, so the answer there comes late.
    settings.askDelayMs = 60'000;
    NotificationStandIn::Install(settings);
    // The translator returns the key behind "T:", so an expected title proves which key was looked
    // up without any language data.
    manager_ = std::make_unique<NotificationManager>(nullptr, [](std::string_view key) { return "T:" + std::string(key); });
  }

  void Advance(double seconds) {
    auto& scheduler = stage::TaskScheduler::Main();
    // The 1e-9 absorbs rounding: ten additions of 0.1 give slightly less than 1.0, and without it
    // Advance(1.0) would run an eleventh step.
    for (double passed = 0.0; passed + 1e-9 < seconds; passed += 0.1) {
      clock_.Clock().Advance(0.1);
      scheduler.DrainPosted();
      // The scheduler gets the moved clock's time before RunDue, so that work is judged due
      // against the new time.
      scheduler.SetTimes(clock_.Clock().NowSeconds(), clock_.Clock().NowSeconds());
      scheduler.RunDue();
    }
  }

  void Start() {
    started_ = manager_->Initialize();
    Advance(0.1);
  }

  [[nodiscard]] std::optional<stage::sdk::NotificationEntry> Helper(int id) const {
    return NotificationStandIn::Scheduler().Find(stage::sdk::NotificationPath::Helper, id);
  }
  // Seconds, to the nearest, from now until the reminder is due (a frame may have passed since).
  [[nodiscard]] std::int64_t DelaySeconds(int id) {
    // Precondition: the entry exists, since the optional is read unchecked. Adding 500 before the
    // integer division rounds: 86,399,900 ms left gives 86,400 and not 86,399.
    return (Helper(id)->fireAtUtcMs - clock_.Clock().UnixMs() + 500) / 1000;
  }

  // These members are built before the constructor body calls Install, which needs the path of
  // directory_. The fixed seed makes random picks repeatable.
  stage::ScopedVirtualClock clock_;
  stage::ScopedLogCapture log_;
  stage::ScopedRandom random_{7};
  stage::test::TempDirectory directory_;
  std::unique_ptr<NotificationManager> manager_;
  stage::Task<bool> started_;
};

TEST_F(NotificationManagerTest, EveryStartMovesTheRetentionReminderADayAhead) {
  Start();
  ASSERT_TRUE(started_.IsDone());
  EXPECT_TRUE(started_.Result());
  ASSERT_TRUE(Helper(NotificationManager::RetentionID));
  EXPECT_EQ(DelaySeconds(NotificationManager::RetentionID), 86'400);
  EXPECT_EQ(Helper(NotificationManager::RetentionID)->backgroundIndex, 0);
  EXPECT_EQ(Helper(NotificationManager::RetentionID)->title, "T:retention_title_noti");

  // An hour later a second start over the same data directory must leave one entry, again 86,400 s
  // away: the reminder is moved, not added.
  Advance(3600);
  Install(stage::sdk::NotificationPermissionMode::Granted);
  Start();
  EXPECT_EQ(NotificationStandIn::Scheduler().Entries().size(), 1U);
  EXPECT_EQ(DelaySeconds(NotificationManager::RetentionID), 86'400);
}

TEST_F(NotificationManagerTest, RemindersCarryTheirIdsDelaysBackgroundsAndTexts) {
  Start();
  struct Case {
    std::function<void()> schedule;
    int id;
    std::int64_t delaySeconds;
    int background;
    std::string title;
  };
  // Hours become seconds: 1.25 h is 4,500. The second row reuses id 5 and must read 1,800
  // afterwards, so a later call replaces the earlier entry. The pair (2, 3) gives id 2003.
  const std::vector<Case> cases = {
      {[&] { manager_->AddHourlyGiftNotification(8.0F); }, 5, 28'800, 1, "T:hourly_title_noti"},
      {[&] { manager_->AddHourlyGiftNotification(0.5F); }, 5, 1'800, 1, "T:hourly_title_noti"},
      {[&] { manager_->AddUpgradeNotification(NotificationManager::NotificationId(2, 3), 1.25F); }, 2003, 4'500, 2,
       "T:upgrade_title_noti"},
  };
  for (const auto& [schedule, id, delaySeconds, background, title] : cases) {
    schedule();
    ASSERT_TRUE(Helper(id)) << id;
    EXPECT_EQ(DelaySeconds(id), delaySeconds) << id;
    EXPECT_EQ(Helper(id)->backgroundIndex, background);
    EXPECT_EQ(Helper(id)->title, title);
  }
  EXPECT_EQ(NotificationManager::NotificationId(14, 0), 14'000);

  manager_->RemoveNotification(NotificationManager::HourlyID);
  EXPECT_FALSE(Helper(NotificationManager::HourlyID));
  // A delay of zero or less queues nothing, which shows because the entry was removed just before.
  manager_->AddHourlyGiftNotification(0.0F);
  manager_->AddHourlyGiftNotification(-2.0F);
  EXPECT_FALSE(Helper(NotificationManager::HourlyID));
}

TEST_F(NotificationManagerTest, BothBodyTextsOccur) {
  Start();
  std::set<std::string> bodies;
  // Enough rounds for a pick between two texts to show both. Comparing the whole set also fails on
  // a third text.
  for (int round = 0; round < 40; ++round) {
    manager_->AddUpgradeNotification(1000, 1.0F);
    bodies.insert(Helper(1000)->body);
  }
  EXPECT_EQ(bodies, (std::set<std::string>{"T:upgrade_content_noti", "T:upgrade_content2_noti"}));
}

TEST_F(NotificationManagerTest, AnUnansweredPromptDoesNotHoldStartUpAndALateAnswerStillCounts) {
  Install(stage::sdk::NotificationPermissionMode::Ask);
  Start();
  // About 2.6 s after the start the prompt still holds start-up; by 3.6 s it has finished with
  // true although nothing is queued. The next 60 s pass the ask delay, and the reminder appears
  // without a second start.
  Advance(2.5);
  EXPECT_FALSE(started_.IsDone());
  Advance(1.0);
  ASSERT_TRUE(started_.IsDone());
  EXPECT_TRUE(started_.Result());
  EXPECT_FALSE(Helper(NotificationManager::RetentionID));

  Advance(60);
  EXPECT_TRUE(Helper(NotificationManager::RetentionID));
}

TEST(NullMessagingManagerTest, StartsAtOnceAndDoesNothing) {
  NullMessagingManager messaging;
  const auto started = messaging.Initialize();
  ASSERT_TRUE(started.IsDone());
  EXPECT_TRUE(started.Result());
}

}  // namespace
}  // namespace Varnhold::Manager
