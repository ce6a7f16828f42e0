/*
 * Checks how long the wave banner stays up, first as a calculation from the clip length and then
 * on a real banner over stepped frames.
 */
#include "Varnhold/UI/Battle/WaveAttack.h"

#include <gtest/gtest.h>

#include <limits>

#include "game/Varnhold/EngineFixture.h"
#include "stage/core/Object.h"
#include "stage/core/Time.h"

namespace Varnhold::UI {
namespace {

class WaveAttackTest : public Varnhold::Testing::EngineTest {
 protected:
  // The time scale is global, so a test that failed while paused would otherwise stop time for the
  // next one.
  void TearDown() override { stage::Time::SetTimeScale(1.0); }
};

TEST_F(WaveAttackTest, AClipKeepsTheBannerTwiceItsWholeSecondsAndNothingForNoLength) {
  struct Case {
    float clip;
    double hold;
  };
  // The fraction is cut before doubling: 2.5 becomes 2 and then 4, and 0.5 becomes 0. Infinity and
  // NaN have no whole number of seconds, so they hold for 0 like a negative length.
  for (const Case& c : {Case{1.9F, 2.0}, Case{2.5F, 4.0}, Case{3.0F, 6.0}, Case{0.5F, 0.0}, Case{-1.0F, 0.0},
                        Case{std::numeric_limits<float>::infinity(), 0.0},
                        Case{std::numeric_limits<float>::quiet_NaN(), 0.0}}) {
    EXPECT_DOUBLE_EQ(WaveAttack::HoldSeconds(c.clip), c.hold) << c.clip;
  }
}

TEST_F(WaveAttackTest, TheBannerShowsTheWaveForItsHoldOfScaledTimeThenHides) {
  stage::Object& holder = stage::Object::Create("WaveHolder");
  stage::Object& banner = stage::Object::Create("Banner", &holder);
  banner.SetActive(false);
  auto& text = banner.AddComponent<stage::Text>();
  auto& wave = holder.AddComponent<WaveAttack>();
  wave.banner = &banner;
  wave.waveText = &text;
  wave.clipSeconds = 1.9F;
  Frame();

  wave.ShowWave(2, 5);
  EXPECT_EQ(text.GetText(), "Wave 2/5");
  EXPECT_TRUE(banner.ActiveSelf());
  stage::Time::SetTimeScale(0.0);
  Frames(10, 1.0);
  EXPECT_TRUE(banner.ActiveSelf()) << "a paused game holds the banner";
  stage::Time::SetTimeScale(1.0);
  // 19 steps make 1.9 s, just inside the 2 s hold, and two more make 2.1 s. Stopping on either
  // side keeps rounding of 0.1 from deciding the result.
  Frames(19, 0.1);
  EXPECT_TRUE(banner.ActiveSelf());
  Frames(2, 0.1);
  EXPECT_FALSE(banner.ActiveSelf());
}

}  // namespace
}  // namespace Varnhold::UI
