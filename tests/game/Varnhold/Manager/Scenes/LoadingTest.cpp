/*
 * Checks the loading overlay: which panel it shows, when it lets a loaded scene become active and
 * how it fades away. The overlay starts a load that is held back, watches its progress frame by
 * frame, then runs the callback and permits activation, and the scene becomes active on the
 * following frame. Time passes only through Frame() and its relatives, so the frame counts here
 * are exact.
 */
#include "Varnhold/Manager/Scenes/Loading.h"

#include <gtest/gtest.h>

#include "game/Varnhold/Scene/LaunchFixture.h"

namespace Varnhold::Scene::Testing {
namespace {

using Manager::ServiceLocator;

class LoadingTest : public LaunchTest {
 protected:
  void SetUp() override {
    LaunchTest::SetUp();
    // The scene must be registered before a test asks for it by name, since a name without a
    // registration cannot be loaded.
    stage::SceneRegistry::Register("Next", [](stage::Scene& scene) { scene.CreateObject("Next"); });
    Launch(2);
  }
};

TEST_F(LoadingTest, StartShowsTheTextsAndHandsTheOverlayToTheSceneLoaderOnceStartUpCompletes) {
  EXPECT_EQ(overlay_->loadingText->GetText(), "Loading...");
  EXPECT_EQ(overlay_->versionText->GetText().rfind("Version ", 0), 0U);
  // The overlay lives in the kept scene so that it outlasts the scene changes it covers.
  EXPECT_EQ(overlay_->GetObject().GetScene(), &stage::SceneManager::Main().KeptScene());
  Release();
  EXPECT_EQ(ServiceLocator::Resolve<Manager::SceneLoader>().Loading(), overlay_);
}

TEST_F(LoadingTest, ShowBeforeSceneLetsTheSceneInOnTheFiftySecondFrameAtTheEarliest) {
  int calledAtFrame = 0;
  int frame = 0;
  overlay_->ShowBeforeScene("Next", [&] { calledAtFrame = frame; });
  EXPECT_TRUE(overlay_->loading->ActiveSelf());
  EXPECT_FALSE(overlay_->splash->ActiveSelf());
  // Keeps the operation alive for the later checks, because the overlay clears its own pointer
  // when it lets the scene in.
  const auto operation = overlay_->asyncOperation;
  while (frame < 51) {
    // Counting before the frame runs makes the number seen by the callback start at 1, so 52 means
    // the fifty-second frame.
    ++frame;
    Frame();
  }
  // The load has already finished by now, as the log line shows, yet the scene is still held back.
  // The minimum display time decides, not the load.
  EXPECT_EQ(calledAtFrame, 0);
  EXPECT_FALSE(operation->ActivationAllowed());
  EXPECT_EQ(overlay_->canvasGroup->Alpha(), 1.0F);
  EXPECT_TRUE(log_.Sink().Contains("SceneLoading: Scene load completed"));

  ++frame;
  Frame();
  EXPECT_EQ(calledAtFrame, 52);
  EXPECT_TRUE(operation->ActivationAllowed());
  EXPECT_EQ(overlay_->asyncOperation, nullptr);
  // Activation was only permitted in the frame before, and the scene changes in this one.
  Frame();
  EXPECT_EQ(ActiveSceneName(), "Next");
  // The overlay stays up over the new scene until that scene hides it.
  EXPECT_TRUE(overlay_->loading->ActiveSelf());
}

TEST_F(LoadingTest, LoadingTutorialLetsTheSceneInOnTheFirstFrameThatSeesItLoaded) {
  int calls = 0;
  overlay_->LoadingTutorial("Next", [&] { ++calls; });
  // The splash panel is used here and the loading panel by ShowBeforeScene, never both at once.
  EXPECT_TRUE(overlay_->splash->ActiveSelf());
  EXPECT_FALSE(overlay_->loading->ActiveSelf());
  EXPECT_EQ(overlay_->canvasGroup->Alpha(), 1.0F);
  const auto operation = overlay_->asyncOperation;
  // The limit of ten frames ends the loop if the callback never comes. Comparing both conditions
  // in each frame catches a callback that is too early as well as one that is late.
  for (int frame = 0; frame < 10 && calls == 0; ++frame) {
    Frame();
    // Each frame's update sees the progress the load has after that frame's loading step.
    EXPECT_EQ(calls == 1, operation->Progress() >= 0.88F) << frame;
  }
  EXPECT_EQ(calls, 1);
  Frame();
  EXPECT_EQ(ActiveSceneName(), "Next");
}

TEST_F(LoadingTest, ACallbackThatStartsTheNextLoadKeepsIt) {
  // The callback stores a new operation in the overlay while the old load is being finished.
  // Clearing the pointer after the callback would throw that new load away.
  overlay_->LoadingTutorial("Next", [this] { overlay_->LoadingTutorial(kLaunch); });
  FramesUntil([this] { return overlay_->asyncOperation && overlay_->asyncOperation->SceneName() == kLaunch; }, 10);
  ASSERT_NE(overlay_->asyncOperation, nullptr);
  EXPECT_EQ(overlay_->asyncOperation->SceneName(), kLaunch);
}

TEST_F(LoadingTest, ASceneThatCannotLoadGivesTheScreenBackWithoutItsCallback) {
  bool called = false;
  overlay_->ShowBeforeScene("NoSuchScene", [&] { called = true; });
  // Ninety frames go well past the fifty-second, when a successful load would have called back.
  Frames(90);
  EXPECT_FALSE(called);
  EXPECT_EQ(overlay_->asyncOperation, nullptr);
  EXPECT_FALSE(overlay_->loading->ActiveSelf());
  EXPECT_EQ(overlay_->canvasGroup->Alpha(), 0.0F);
  EXPECT_TRUE(log_.Sink().Contains("SceneLoading: the scene NoSuchScene cannot be loaded"));
  EXPECT_EQ(ActiveSceneName(), kLaunch);
}

TEST_F(LoadingTest, HideFadesOutThenHidesBothPanelsAndCallsBack) {
  overlay_->LoadingTutorial("Next");
  int calls = 0;
  overlay_->Hide([&] { ++calls; });
  Frames(15);
  // Halfway through the fade the panel has to stay active, since hiding it at once would cut the
  // fade short.
  EXPECT_GT(overlay_->canvasGroup->Alpha(), 0.0F);
  EXPECT_LT(overlay_->canvasGroup->Alpha(), 1.0F);
  EXPECT_TRUE(overlay_->splash->ActiveSelf());
  EXPECT_EQ(calls, 0);
  // 35 frames in total are enough to complete the fade. The callback has then run exactly once.
  Frames(20);
  EXPECT_EQ(overlay_->canvasGroup->Alpha(), 0.0F);
  EXPECT_FALSE(overlay_->splash->ActiveSelf());
  EXPECT_FALSE(overlay_->loading->ActiveSelf());
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace Varnhold::Scene::Testing
