/*
 * Checks that SceneManager::LoadScene replaces the current scene and hands back a component found
 * in the new one. The fixture registers two small scenes under names the tests load, one with
 * three markers and one with none. Loading takes frames, so a test starts the load, runs frames
 * until the task is done and then reads its result or its failure.
 */
#include "Omberlyn/Overlays/SceneManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "stage/core/Scene.h"
#include "stage/core/SceneRegistry.h"
#include "stage/ui/UiFixture.h"

namespace Omberlyn::test {
namespace {

class SceneMarker final : public stage::ComponentOf<SceneMarker> {};

class SceneManagerTest : public stage::testing::UiTest {
 protected:
  SceneManagerTest() {
    stage::SceneRegistry::Register("MarkedScene", [](stage::Scene& scene) {
      // Created first and then deactivated, so a search that ignored the active state could return
      // this marker instead of the one on "First".
      stage::Object& hidden = scene.CreateObject("Hidden");
      hidden.AddComponent<SceneMarker>();
      hidden.SetActive(false);
      scene.CreateObject("First").AddComponent<SceneMarker>();
      scene.CreateObject("Second").AddComponent<SceneMarker>();
    });
    stage::SceneRegistry::Register("PlainScene", [](stage::Scene& scene) { scene.CreateObject("Nothing"); });
  }
  ~SceneManagerTest() override {
    stage::SceneRegistry::Unregister("MarkedScene");
    stage::SceneRegistry::Unregister("PlainScene");
  }
  SceneManagerTest(const SceneManagerTest&) = delete;
  SceneManagerTest& operator=(const SceneManagerTest&) = delete;

  template <typename T>
  void FramesUntilDone(const stage::Task<T>& task) {
    // The limit of 20 frames turns a load that does not finish into a failed expectation instead
    // of an endless loop.
    for (int i = 0; i < 20 && !task.IsDone(); ++i) Frame();
  }

  SceneManager scenes_;
};

TEST_F(SceneManagerTest, LoadSceneYieldsTheFirstActiveObjectOfTheType) {
  // An active marker in the old scene: it must neither be returned nor survive the load.
  stage::Object::Create("Leftover").AddComponent<SceneMarker>();
  const stage::Task<stage::Handle<SceneMarker>> load = scenes_.LoadScene<SceneMarker>("MarkedScene");
  EXPECT_FALSE(load.IsDone());
  FramesUntilDone(load);
  ASSERT_TRUE(load.IsDone());
  ASSERT_TRUE(load.Result());
  EXPECT_EQ(load.Result()->GetObject().Name(), "First");
  EXPECT_EQ(stage::Object::Find("Leftover"), nullptr);
}

TEST_F(SceneManagerTest, SceneWithoutTheTypeFailsNamingTheSceneArgument) {
  const stage::Task<stage::Handle<SceneMarker>> load = scenes_.LoadScene<SceneMarker>("PlainScene");
  FramesUntilDone(load);
  ASSERT_TRUE(load.IsFaulted());
  try {
    (void)load.Result();
    FAIL() << "expected a null-argument failure";
  } catch (const std::invalid_argument& error) {
    EXPECT_NE(std::string(error.what()).find("'sceneName'"), std::string::npos);
  }
  // The failure comes only after the load, so the new scene stays in place although the caller got
  // no component.
  ASSERT_NE(stage::Object::Find("Nothing"), nullptr);
}

TEST_F(SceneManagerTest, UnknownSceneFaults) {
  const stage::Task<stage::Handle<SceneMarker>> load = scenes_.LoadScene<SceneMarker>("NoSuchScene");
  FramesUntilDone(load);
  EXPECT_TRUE(load.IsFaulted());
}

}  // namespace
}  // namespace Omberlyn::test
