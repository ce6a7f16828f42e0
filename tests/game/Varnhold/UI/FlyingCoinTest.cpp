/*
 * Sends icons flying from a start point to a counter and checks how many are made, when each one
 * leaves and lands, and when the completion runs. Fly() starts a flight whose icons become
 * children of parent_, so counting its children tells how many are in the air. The random source
 * is seeded, which makes the curves repeat from run to run. Tests step the frames by hand and must
 * let enough of them pass for the last icon to land.
 */
#include "Varnhold/UI/FlyingCoin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/Varnhold/EngineFixture.h"
#include "stage/base/Random.h"
#include "stage/core/Handle.h"
#include "stage/core/Time.h"
#include "stage/tween/TweenManager.h"
#include "stage/ui/Image.h"

namespace Varnhold::UI::Testing {
namespace {

using stage::Vector3;

// About 0.0083 s a frame, fine enough to tell apart icons that leave 0.03 s after one another.
constexpr double kFrameSeconds = 1.0 / 120.0;

float Apart(Vector3 a, Vector3 b) {
  const Vector3 way = a - b;
  return std::sqrt(way.x * way.x + way.y * way.y + way.z * way.z);
}

class FlyingCoinTest : public Varnhold::Testing::EngineTest {
 protected:
  void SetUp() override {
    stage::TweenManager::Main().AttachTo(*engine_);
    icon_.AddComponent<stage::Image>();
    icon_.SetActive(false);
    target_.GetTransform().SetPosition(kTarget);
  }
  void TearDown() override {
    stage::TweenManager::Main().KillAll();
    stage::Time::SetTimeScale(1.0);
  }
  void Fly(int count, Vector3 start = {}) {
    FlyingCoin::FlyObject(start, target_, icon_, parent_, count, [this] {
      ++completions_;
      for (std::size_t index = 0; index < parent_.GetTransform().ChildCount(); ++index) {
        // A landed icon may still be listed as a child after its destruction was requested, so
        // only the children without such a request count as flying.
        if (!parent_.GetTransform().GetChild(index).GetObject().DestroyRequested()) ++flyingAtCompletion_;
      }
    });
  }
  [[nodiscard]] std::vector<stage::Handle<stage::Object>> Icons() {
    std::vector<stage::Handle<stage::Object>> icons;
    for (std::size_t index = 0; index < parent_.GetTransform().ChildCount(); ++index) {
      // Handles, because icons are destroyed during the flight and a handle can then be tested
      // before use.
      icons.emplace_back(&parent_.GetTransform().GetChild(index).GetObject());
    }
    return icons;
  }

  static constexpr Vector3 kTarget{1000.0F, 0.0F, 0.0F};
  stage::ScopedRandom random_{7};
  stage::Object& icon_ = stage::Object::Create("Coin");
  stage::Object& parent_ = stage::Object::Create("Flight");
  stage::RectTransform& target_ = stage::Object::Create("Counter").AddComponent<stage::RectTransform>();
  int completions_ = 0;
  int flyingAtCompletion_ = 0;
};

TEST_F(FlyingCoinTest, AFlightMakesAtMostThirtyIconsAndCompletesOnceWhenTheLastHasLanded) {
  struct Case {
    int count;
    std::size_t icons;
    int completions;
  };
  // 100 is capped at 30. Zero and negative counts make no icon and never run the completion, so a
  // caller can't rely on it for an empty reward.
  for (const Case& c : {Case{5, 5, 1}, Case{100, 30, 1}, Case{0, 0, 0}, Case{-3, 0, 0}}) {
    SCOPED_TRACE(c.count);
    completions_ = 0;
    flyingAtCompletion_ = 0;
    // Rewards land in a paused battle too.
    stage::Time::SetTimeScale(0.0);
    Fly(c.count);
    EXPECT_EQ(parent_.GetTransform().ChildCount(), c.icons);
    // 300 frames are 2.5 s. With a stagger of 0.03 s the last of 30 icons leaves at about 0.87 s
    // and flies for 1 s, so it lands well before the end.
    Frames(300, kFrameSeconds);
    EXPECT_EQ(completions_, c.completions);
    EXPECT_EQ(flyingAtCompletion_, 0) << "an icon was still flying when the flight completed";
    EXPECT_EQ(parent_.GetTransform().ChildCount(), 0U);
  }
}

TEST_F(FlyingCoinTest, IconsLeaveStaggeredAndArriveAfterTheirFlightTimeAlongCurvesWithinTheSpread) {
  struct Case {
    Vector3 start;
    double flightSeconds;
  };
  // The distances to the target are 100, 360 and 1000, and a longer way takes a longer time.
  for (const Case& c : {Case{{900.0F, 0.0F, 0.0F}, 0.8}, Case{{640.0F, 0.0F, 0.0F}, 0.9}, Case{{}, 1.0}}) {
    SCOPED_TRACE(c.flightSeconds);
    Fly(8, c.start);
    const std::vector<stage::Handle<stage::Object>> icons = Icons();
    // -1 marks an icon that has not yet left or arrived, so just the first frame of each event is
    // kept.
    std::vector<double> left(icons.size(), -1.0);
    std::vector<double> arrived(icons.size(), -1.0);
    float widest = 0.0F;
    for (int frame = 1; frame <= 300; ++frame) {
      Frame(kFrameSeconds);
      const double now = frame * kFrameSeconds;
      for (std::size_t index = 0; index < icons.size(); ++index) {
        if (!icons[index]) continue;
        const Vector3 at = icons[index]->GetTransform().Position();
        // Start and target both lie at y = 0, so any height is distance from the straight line.
        widest = std::max(widest, std::abs(at.y));
        if (left[index] < 0.0 && !(at == c.start)) left[index] = now;
        if (arrived[index] < 0.0 && Apart(at, kTarget) < 0.01F) arrived[index] = now;
      }
    }
    for (std::size_t index = 0; index < icons.size(); ++index) {
      SCOPED_TRACE(index);
      // An icon that never arrived would still hold -1 and make the flight time below meaningless.
      ASSERT_GE(arrived[index], 0.0);
      // The last of the eight icons has index 7 and must be off by 0.21 s plus two frames, about
      // 0.227 s.
      EXPECT_LE(left[index], 0.03 * static_cast<double>(index) + 2.0 * kFrameSeconds);
      EXPECT_NEAR(arrived[index] - left[index], c.flightSeconds, 2.0 * kFrameSeconds);
    }
    EXPECT_GT(widest, 5.0F) << "the icons fly curves, not the straight line";
    EXPECT_LE(widest, FlyingCoin::kNearSpread);
  }
}

TEST_F(FlyingCoinTest, AScreenLeftMidFlightRunsNoCompletion) {
  Fly(5);
  Frames(30, kFrameSeconds);
  // 30 frames are 0.25 s, so all five icons are still in the air when their parent goes.
  parent_.Destroy();
  Frames(300, kFrameSeconds);
  EXPECT_EQ(completions_, 0);
}

}  // namespace
}  // namespace Varnhold::UI::Testing
