/*
 * Checks how scenes are loaded by name, when the old scene gives way to the new one, which objects
 * survive, and how named messages reach components. The fixture registers two scene builders, and
 * their probes write to the journal that the tests compare after running frames. A load is only
 * requested by the call; the swap happens inside a later Frame(), so a test has to run frames
 * before it looks at the new scene. Builders registered by a single test are unregistered at its
 * end, since TearDown knows only the two shared names.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "stage/core/Handle.h"
#include "stage/core/Messages.h"
#include "stage/core/SceneManager.h"
#include "stage/core/SceneRegistry.h"
#include "stage/task/TaskCombinators.h"

namespace stage::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A scene controller with an arrival flag set by whoever loaded the scene.
class Controller final : public ComponentOf<Controller> {
 public:
  explicit Controller(Journal* journal) : journal_(journal) {}
  // It is read in OnStart, so it has to be set after the component is created and before the first
  // start phase.
  bool arrivedFromBattle = false;

 protected:
  void OnStart() override { journal_->push_back(arrivedFromBattle ? "start:flag set" : "start:flag clear"); }

 private:
  Journal* journal_;
};

class SceneTest : public EngineTest {
 protected:
  void SetUp() override {
    SceneRegistry::Register("First",
                            [this](Scene& scene) { scene.CreateObject("Old").AddComponent<Probe>("old", &journal_); });
    // The probe stands before the controller on the same object, so "new.start" comes just ahead
    // of the controller's own entry.
    SceneRegistry::Register("Second", [this](Scene& scene) {
      Object& root = scene.CreateObject("Menu");
      root.AddComponent<Probe>("new", &journal_);
      root.AddComponent<Controller>(&journal_);
      root.AddChild("Item").AddComponent<Probe>("item", &journal_);
    });
  }
  void TearDown() override {
    SceneRegistry::Unregister("First");
    SceneRegistry::Unregister("Second");
  }

  // One frame is enough for the swap. The Take() then drops the hooks of that frame, so the tests
  // begin with a scene that has already started.
  void LoadFirst() {
    SceneManager::Main().LoadScene("First");
    Frame();
    Take();
  }
};

TEST_F(SceneTest, LoadSceneReplacesTheSceneAtTheNextFrame) {
  SceneManager::Main().LoadScene("First");
  EXPECT_EQ(SceneManager::Main().ActiveScene().Name(), "Untitled");
  Frame();
  EXPECT_EQ(SceneManager::Main().ActiveScene().Name(), "First");
  // The new scene's objects get a full frame at once: they are created, started and updated in the
  // frame that swaps them in.
  EXPECT_THAT(Take(), ElementsAre("old.create", "old.enable", "old.start", "old.update", "old.late"));
}

TEST_F(SceneTest, HeldLoadStopsAtNinetyPercentAndActivatesTheFrameAfterItIsAllowed) {
  LoadFirst();
  // The second argument holds the scene back: it loads, but waits for AllowActivation before it
  // takes over.
  auto operation = SceneManager::Main().LoadSceneAsync("Second", true);
  std::vector<float> progress;
  // The three extra frames show that a held load stays where it is. With kLoadFrames at 3, the six
  // readings are 0.3, 0.6 and 0.9, then 0.9 three more times.
  for (int i = 0; i < SceneManager::kLoadFrames + 3; ++i) {
    Frame();
    progress.push_back(operation->Progress());
  }
  const auto near = [](float expected) { return ::testing::FloatNear(expected, 1e-6F); };
  EXPECT_THAT(progress, ElementsAre(near(0.3F), near(0.6F), near(0.9F), near(0.9F), near(0.9F), near(0.9F)));
  EXPECT_FALSE(operation->IsDone());
  EXPECT_EQ(SceneManager::Main().ActiveScene().Name(), "First");
  Take();

  bool completedEvent = false;
  operation->Completed().Connect([&] { completedEvent = true; });
  // This only lifts the hold. The active scene stays "First" until the next frame runs.
  operation->AllowActivation();
  EXPECT_EQ(SceneManager::Main().ActiveScene().Name(), "First");
  Frame();
  EXPECT_TRUE(operation->IsDone());
  EXPECT_TRUE(completedEvent);
  EXPECT_FLOAT_EQ(operation->Progress(), 1.0F);
  EXPECT_EQ(SceneManager::Main().ActiveScene().Name(), "Second");
  // The old scene is fully torn down before the first object of the new one is created, so the two
  // never run side by side.
  EXPECT_THAT(Take(), ElementsAre("old.disable", "old.destroy", "new.create", "new.enable", "item.create",
                                  "item.enable", "new.start", "start:flag clear", "item.start", "new.update",
                                  "item.update", "new.late", "item.late"));
}

TEST_F(SceneTest, UnheldLoadActivatesWhenLoaded) {
  auto operation = SceneManager::Main().LoadSceneAsync("First");
  // Two of the three load frames pass without completion. Without a hold, the third both finishes
  // the load and activates the scene.
  Frames(SceneManager::kLoadFrames - 1);
  EXPECT_FALSE(operation->IsDone());
  Frame();
  EXPECT_TRUE(operation->IsDone());
  EXPECT_TRUE(operation->GetTask().IsDone());
  EXPECT_EQ(SceneManager::Main().ActiveScene().Name(), "First");
}

TEST_F(SceneTest, LoadSceneTaskHandsTheControllerOverBeforeItsStart) {
  LoadFirst();
  Task<Handle<Controller>> load = SceneManager::LoadSceneTask<Controller>("Second");
  // The continuation runs inside the activating frame, between the new scene's enable hooks and
  // its start phase. That gap is what lets a caller pass data to a controller.
  load.OnCompleted([&] {
    journal_.push_back("handed over");
    load.Result()->arrivedFromBattle = true;
  });
  Frames(SceneManager::kLoadFrames);
  ASSERT_TRUE(load.IsDone());
  EXPECT_TRUE(load.Result());
  const Journal journal = Take();
  const auto handedOver = std::find(journal.begin(), journal.end(), "handed over");
  const auto started = std::find(journal.begin(), journal.end(), "start:flag set");
  const auto created = std::find(journal.begin(), journal.end(), "item.enable");
  // A missing entry yields end(), which the last comparison would accept as later than the
  // handover. The other two searches need no such check, as end() in their place makes a
  // comparison fail.
  ASSERT_NE(started, journal.end());
  EXPECT_LT(created, handedOver);
  EXPECT_LT(handedOver, started);
}

TEST_F(SceneTest, KeptObjectsSurviveLoadsWithoutHooks) {
  LoadFirst();
  Object& kept = Object::Create("Manager");
  kept.AddComponent<Probe>("kept", &journal_);
  Object& child = kept.AddChild("Child");
  // The call is made on a child, yet the root is what ends up kept: an object can't outlive the
  // parent it hangs from, so the whole tree moves.
  child.DontDestroyOnLoad();
  const Handle<Object> keptHandle = &kept;
  Frame();
  Take();

  SceneManager::Main().LoadScene("Second");
  Frame();
  ASSERT_TRUE(keptHandle);
  EXPECT_EQ(keptHandle->GetScene(), &SceneManager::Main().KeptScene());
  const Journal journal = Take();
  // Moving to the kept scene isn't a deactivation, so no disable hook runs, and the object gets
  // its usual single update in the frame of the swap.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "kept.disable"), 0);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "old.destroy"), 1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "kept.update"), 1);
  EXPECT_EQ(Object::Find("Manager"), &kept);
}

TEST_F(SceneTest, ObjectKeptByTheSceneBuilderComesAliveWithTheScene) {
  SceneRegistry::Register("Launch", [this](Scene& scene) {
    Object& overlay = scene.CreateObject("Overlay");
    overlay.AddComponent<Probe>("overlay", &journal_);
    overlay.DontDestroyOnLoad();
    scene.CreateObject("Launcher").AddComponent<Probe>("launcher", &journal_);
  });
  SceneManager::Main().LoadScene("Launch");
  Frame();
  // The overlay was created first but follows the launcher in each phase, because keeping it moved
  // it out of the scene being loaded, and the kept scene comes second.
  EXPECT_THAT(Take(),
              ElementsAre("launcher.create", "launcher.enable", "overlay.create", "overlay.enable", "launcher.start",
                          "overlay.start", "launcher.update", "overlay.update", "launcher.late", "overlay.late"));
  // A second load replaces the launcher's scene, while the overlay stays and can still be found by
  // name.
  LoadFirst();
  EXPECT_NE(Object::Find("Overlay"), nullptr);
  EXPECT_EQ(Object::Find("Launcher"), nullptr);
  SceneRegistry::Unregister("Launch");
}

// A component that keeps its object across loads as it is created, as persistent screens do.
class KeepsItselfOnCreate final : public ComponentOf<KeepsItselfOnCreate> {
 protected:
  void OnCreate() override { GetObject().DontDestroyOnLoad(); }
};

// The first root leaves the scene while its roots are being brought to life. A walk by index over
// Tracker and Launcher would see Launcher slide from 1 to 0 and skip it, so its hooks would be
// missing.
TEST_F(SceneTest, RootsAfterOneThatKeepsItselfStillComeAlive) {
  SceneRegistry::Register("Launch", [this](Scene& scene) {
    scene.CreateObject("Tracker").AddComponent<KeepsItselfOnCreate>();
    scene.CreateObject("Launcher").AddComponent<Probe>("launcher", &journal_);
  });
  SceneManager::Main().LoadScene("Launch");
  Frame();
  EXPECT_THAT(Take(), ElementsAre("launcher.create", "launcher.enable", "launcher.start", "launcher.update",
                                  "launcher.late"));
  SceneRegistry::Unregister("Launch");
}

TEST_F(SceneTest, UnknownSceneFailsWithALogLineAndNothingChanges) {
  LoadFirst();
  auto operation = SceneManager::Main().LoadSceneAsync("Nowhere", true);
  // A failed load is done at once, without a frame and despite the hold, so a caller waiting on it
  // isn't left hanging.
  EXPECT_TRUE(operation->IsDone());
  EXPECT_TRUE(operation->Failed());
  EXPECT_TRUE(operation->GetTask().IsFaulted());
  EXPECT_TRUE(log_.Sink().Contains("Scene 'Nowhere' couldn't be loaded"));

  Task<Handle<Controller>> load = SceneManager::LoadSceneTask<Controller>("Nowhere");
  EXPECT_TRUE(load.IsFaulted());
  SceneManager::Main().LoadScene("Nowhere");
  Frames(SceneManager::kLoadFrames);
  EXPECT_EQ(SceneManager::Main().ActiveScene().Name(), "First");
  // Three frames give three plain pairs of update and late hooks. Any disable, create or start
  // among them would mean that a failed request had touched the running scene.
  EXPECT_THAT(Take(), ElementsAre("old.update", "old.late", "old.update", "old.late", "old.update", "old.late"));
}

TEST_F(SceneTest, PendingLoadEndsCancelledWhenTheEngineGoes) {
  // No frame runs after the request, so the load is still pending when the engine is destroyed.
  // Its task must then finish as cancelled rather than stay open.
  Task<Handle<Controller>> load = SceneManager::LoadSceneTask<Controller>("Second");
  engine_.reset();
  ASSERT_TRUE(load.IsFaulted());
  EXPECT_TRUE(IsCancellation(load.Exception()));
}

// Records the argument of a named message.
class Receiver final : public ComponentOf<Receiver> {
 public:
  std::vector<std::string> received;

 protected:
  void OnCreate() override {
    RegisterMessageHandler("debug_level", [this](const std::string& argument) { received.push_back(argument); });
  }
};

TEST_F(SceneTest, MessagesReachTheNamedObjectsHandlers) {
  Object& target = Object::Create("CmdReceiver");
  Receiver& receiver = target.AddComponent<Receiver>();
  // Delivery is immediate: the handler has stored the argument by the time Send returns, with no
  // frame in between.
  EXPECT_TRUE(Messages::Send("CmdReceiver", "debug_level", "{\"level\":3}"));
  EXPECT_THAT(receiver.received, ElementsAre("{\"level\":3}"));

  // Send returns false when the object has no handler of that name, when no object has the name,
  // and when the object is inactive. The stored count stays at 1 through the three refusals.
  EXPECT_FALSE(Messages::Send("CmdReceiver", "other", "x"));
  EXPECT_FALSE(Messages::Send("Missing", "debug_level", "x"));
  target.SetActive(false);
  EXPECT_FALSE(Messages::Send("CmdReceiver", "debug_level", "x"));
  EXPECT_EQ(receiver.received.size(), 1U);
  EXPECT_TRUE(log_.Sink().Contains("no active object named 'Missing'"));
}

}  // namespace
}  // namespace stage::testing
