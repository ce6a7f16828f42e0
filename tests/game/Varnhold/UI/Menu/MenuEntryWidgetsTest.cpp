// The small widgets of the menu's entries: the booster panel's tab pages, the gift box's bounce
// and the count-up label.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Varnhold/UI/Menu/GiftBoxBounce.h"
#include "Varnhold/UI/Menu/TabSystem.h"
#include "Varnhold/UI/Menu/TimeCounter.h"
#include "game/Varnhold/EngineFixture.h"
#include "stage/core/Object.h"
#include "stage/core/Time.h"
#include "stage/core/Transform.h"
#include "stage/tween/TweenManager.h"

namespace Varnhold::UI::Testing {
namespace {

// Attaches the tween manager to each test's engine and kills what still runs at the end, so that
// no tween outlives the objects it moves.
class MenuEntryWidgetsTest : public Varnhold::Testing::EngineTest {
 protected:
  void SetUp() override { stage::TweenManager::Main().AttachTo(*engine_); }
  void TearDown() override { stage::TweenManager::Main().KillAll(); }

  // The pages are left active on purpose: a test then sees whether the tab system hides the
  // others, not just whether it shows the selected one.
  TabSystem& MakeTabs(int count) {
    stage::Object& object = stage::Object::Create("Tabs");
    auto& tabs = object.AddComponent<TabSystem>();
    for (int i = 0; i < count; ++i) {
      stage::Object& page = object.AddChild("Page" + std::to_string(i));
      page.SetActive(true);  // a template may leave every page showing
      tabs.m_Tabs.emplace_back(&page);
    }
    return tabs;
  }
  static std::vector<bool> Shown(const TabSystem& tabs) {
    std::vector<bool> shown;
    for (const auto& page : tabs.m_Tabs) shown.push_back(page->ActiveSelf());
    return shown;
  }
};

TEST_F(MenuEntryWidgetsTest, TabsWrapBothWaysAndShowOnePageAtATime) {
  struct Case {
    const char* moves;  // n next, p previous
    int selected;
  };
  // Moves start at page 0 of three. "nnn" goes 1, 2, 0 and wraps forwards; "p" wraps backwards to
  // 2; "npn" goes 1, 0, 1.
  for (const Case& c : {Case{"n", 1}, Case{"nnn", 0}, Case{"p", 2}, Case{"pp", 1}, Case{"npn", 1}}) {
    // A new set for each row, so the selection of the row before does not carry over.
    TabSystem& tabs = MakeTabs(3);
    for (const char* move = c.moves; *move != '\0'; ++move) *move == 'n' ? tabs.NextTab() : tabs.PrevTab();
    EXPECT_EQ(tabs.SelectedTab(), c.selected) << c.moves;
    std::vector<bool> expected(3, false);
    expected[static_cast<std::size_t>(c.selected)] = true;
    EXPECT_EQ(Shown(tabs), expected) << c.moves;
  }
  TabSystem& tabs = MakeTabs(2);
  tabs.GoToTab(0);
  EXPECT_EQ(Shown(tabs), (std::vector<bool>{true, false}));
  tabs.GoToTab(5);  // no such page: nothing changes
  EXPECT_EQ(tabs.SelectedTab(), 0);
  EXPECT_EQ(Shown(tabs), (std::vector<bool>{true, false}));
}

TEST_F(MenuEntryWidgetsTest, TheGiftBoxHopsOnRealTimeAndRestsWhereItStoodWhenStopped) {
  stage::Object& box = stage::Object::Create("Box");
  box.GetTransform().SetLocalPosition({4.0F, -3.0F, 0.0F});
  GiftBoxBounce bounce;
  bounce.SetBox(box);
  // Scaled time stands still at 0, so movement below can only come from real time.
  stage::Time::SetTimeScale(0.0F);  // a menu left paused still calls
  bounce.Follow(true);
  Frames(6, 0.05);
  EXPECT_GT(box.GetTransform().LocalPosition().y, -3.0F);
  bounce.Follow(true);  // a running bounce is kept, not restarted
  Frames(20, 0.05);     // past the hops, into the pause
  EXPECT_FLOAT_EQ(box.GetTransform().LocalPosition().y, -3.0F);
  Frames(36, 0.05);     // the pause over: hopping again
  EXPECT_GT(box.GetTransform().LocalPosition().y, -3.0F);
  // Stopping in the middle of a hop must put the box back at y = -3, or each stop would leave it a
  // little higher.
  bounce.Follow(false);
  EXPECT_FALSE(bounce.IsRunning());
  EXPECT_FLOAT_EQ(box.GetTransform().LocalPosition().y, -3.0F);
  EXPECT_FLOAT_EQ(box.GetTransform().LocalPosition().x, 4.0F);
  bounce.Follow(true);
  EXPECT_TRUE(bounce.IsRunning());
  // The time scale is global, so it is put back before another test can inherit the frozen clock.
  stage::Time::SetTimeScale(1.0F);
}

TEST_F(MenuEntryWidgetsTest, TheCounterCountsRealSecondsFromItsStart) {
  stage::Object& object = stage::Object::Create("Counter");
  auto& counter = object.AddComponent<TimeCounter>();
  counter.timeText = &object.AddComponent<stage::Text>();
  // With the scale at 0, a counter fed by scaled time would never advance.
  stage::Time::SetTimeScale(0.0F);
  Frame(0.05);
  EXPECT_EQ(counter.timeText->GetText(), "00:00:01s");
  // The label runs ahead to the next full second: 0.05 s reads 1, and 3661 more seconds make
  // 3661.05, which reads 3662 = 3600 + 60 + 2, or 01:01:02.
  Frames(3661, 1.0);
  EXPECT_EQ(counter.timeText->GetText(), "01:01:02s");
  stage::Time::SetTimeScale(1.0F);
}

}  // namespace
}  // namespace Varnhold::UI::Testing
