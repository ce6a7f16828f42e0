/*
 * Checks the shared full-screen TransitionLayer: fading in, running work behind the dark surface,
 * and fading out again. The tests run frames for a little longer than a fade and read the alpha
 * and active flag of the surface between the steps. They also cover work that throws, a fade
 * replaced by a newer one and an overlay destroyed in the middle of a fade.
 */
#include "Omberlyn/Overlays/TransitionLayer.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "OverlayTestSupport.h"
#include "stage/core/SceneRegistry.h"
#include "stage/task/CompletionSource.h"
#include "stage/ui/Image.h"

namespace Omberlyn::test {
namespace {

constexpr float kFadeSeconds = 0.25F;

class TransitionLayerTest : public OverlayTest {
 protected:
  [[nodiscard]] static stage::Image& Surface() { return *TransitionLayer::GetInstance()->GetImage(); }
  [[nodiscard]] static bool SurfaceShown() { return Surface().GetObject().ActiveSelf(); }
  [[nodiscard]] static float SurfaceAlpha() { return Surface().GetColor().a; }
  // Counts 60 frames to the second and adds two, so that a fade of the same length is surely over:
  // 0.25 s gives 15 + 2 = 17 frames.
  void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0) + 2); }
};

TEST_F(TransitionLayerTest, SharedOverlayStartsTransparentAndInactiveAndOutlivesSceneLoads) {
  TransitionLayer* layer = TransitionLayer::GetInstance();
  ASSERT_NE(layer, nullptr);
  EXPECT_FALSE(SurfaceShown());
  EXPECT_EQ(SurfaceAlpha(), 0.0F);
  EXPECT_EQ(Surface().GetColor().r, 0.0F);

  stage::SceneRegistry::Register("TransitionTestScene", [](stage::Scene&) {});
  stage::SceneManager::Main().LoadScene("TransitionTestScene");
  Frames(2);
  // The same pointer after the load shows that the overlay was kept, not rebuilt.
  EXPECT_EQ(TransitionLayer::GetInstance(), layer);
  stage::SceneRegistry::Unregister("TransitionTestScene");
}

TEST_F(TransitionLayerTest, FadeRunsTheActionOnADarkScreenThenFadesOut) {
  std::vector<std::string> steps;
  const stage::CompletionSource<int> work;
  const stage::Task<int> fade = TransitionLayer::Fade(kFadeSeconds, [&steps, work] {
    // std::to_string prints six decimals, so a fully dark surface reads exactly "1.000000".
    steps.push_back("action at alpha " + std::to_string(SurfaceAlpha()));
    return work.GetTask();
  });
  EXPECT_TRUE(SurfaceShown());
  Frame();
  EXPECT_TRUE(steps.empty());
  Seconds(kFadeSeconds);
  ASSERT_EQ(steps, std::vector<std::string>{"action at alpha 1.000000"});

  // Twice the length of a fade passes while the work is pending; the fade-out must wait for the
  // work and not for a timer.
  Seconds(0.5);
  EXPECT_TRUE(SurfaceShown());
  EXPECT_FALSE(fade.IsDone());

  work.TrySetResult(42);
  Frame();
  EXPECT_FALSE(fade.IsDone());
  EXPECT_TRUE(SurfaceShown());
  Seconds(kFadeSeconds);
  ASSERT_TRUE(fade.IsDone());
  EXPECT_EQ(fade.Result(), 42);
  EXPECT_FALSE(SurfaceShown());
  EXPECT_EQ(SurfaceAlpha(), 0.0F);
}

TEST_F(TransitionLayerTest, FaultingActionStillFadesOutAndReachesTheCaller) {
  // Without co_await or co_return this lambda is no coroutine: it throws straight out of the call,
  // before there is a task that could carry the error.
  const stage::Task<void> fade = TransitionLayer::Fade(kFadeSeconds, []() -> stage::Task<void> {
    throw std::runtime_error("load failed");
  });
  Seconds(kFadeSeconds);
  // The error is already known here but held back, so the caller sees it only once the screen is
  // clear again.
  EXPECT_FALSE(fade.IsDone());
  EXPECT_TRUE(SurfaceShown());
  Seconds(kFadeSeconds);
  ASSERT_TRUE(fade.IsDone());
  EXPECT_THROW(fade.Result(), std::runtime_error);
  EXPECT_FALSE(SurfaceShown());
  EXPECT_EQ(SurfaceAlpha(), 0.0F);
}

TEST_F(TransitionLayerTest, FadeInterruptedByANewerOneStopsWhereItStandsAndCompletes) {
  const stage::Task<void> fadeIn = TransitionLayer::FadeIn(1.0F);
  Seconds(0.25);
  const float reached = SurfaceAlpha();
  EXPECT_GT(reached, 0.0F);
  EXPECT_LT(reached, 1.0F);

  const stage::Task<void> fadeOut = TransitionLayer::FadeOut(kFadeSeconds);
  // Starting the new fade completes the old one at once and without a fault, and the alpha stays
  // where it was, so the picture does not jump.
  EXPECT_TRUE(fadeIn.IsDone());
  EXPECT_FALSE(fadeIn.IsFaulted());
  EXPECT_EQ(SurfaceAlpha(), reached);
  Seconds(kFadeSeconds);
  EXPECT_TRUE(fadeOut.IsDone());
  EXPECT_FALSE(SurfaceShown());
}

TEST_F(TransitionLayerTest, DestroyedOverlayEndsItsFadeCancelledAndANewOneTakesOver) {
  TransitionLayer* first = TransitionLayer::GetInstance();
  const stage::Task<void> fadeIn = TransitionLayer::FadeIn(1.0F);
  Seconds(0.25);
  first->GetObject().Destroy();
  Frame();
  ASSERT_TRUE(fadeIn.IsDone());
  // Unlike a fade replaced by a newer one, which completes normally, a fade whose overlay is
  // destroyed ends as cancelled.
  EXPECT_TRUE(stage::IsCancellation(fadeIn.Exception()));
  Seconds(0.5);

  // `first` is gone by now; the static call has to find or create another overlay and fade that
  // one.
  const stage::Task<void> again = TransitionLayer::FadeIn(kFadeSeconds);
  Seconds(kFadeSeconds);
  EXPECT_TRUE(again.IsDone());
  EXPECT_FALSE(again.IsFaulted());
  EXPECT_EQ(SurfaceAlpha(), 1.0F);
}

}  // namespace
}  // namespace Omberlyn::test
