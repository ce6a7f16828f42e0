/*
 * Drives real engine frames and checks which component hooks run, and in what order, as objects
 * are created, hidden, disabled and destroyed. Probes write a tag and hook name to the fixture's
 * journal; a test builds objects directly or from a registered template, runs Frame(), and
 * compares what Take() returns. Take() also empties the journal, so a bare call discards the
 * entries of the setup. Template registrations are reached through static calls and hold builders
 * that capture the fixture, so they are unregistered before a test ends.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "stage/core/Application.h"
#include "stage/core/Handle.h"
#include "stage/core/Templates.h"

namespace stage::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Instantiates a template of its own from its first update.
class Spawner final : public ComponentOf<Spawner> {
 public:
  explicit Spawner(Journal* journal) : journal_(journal) {}
  Handle<Object> spawned;

 protected:
  // The two entries around Instantiate bracket whatever runs inside that call, so the journal
  // shows whether the new object's hooks ran before it returned. The handle check limits this to
  // one spawn, and later updates add only "spawner.update".
  void OnUpdate() override {
    journal_->push_back("spawner.update");
    if (spawned) return;
    spawned = Templates::Instantiate("Tests/Spawned");
    journal_->push_back("spawner.returned");
  }

 private:
  Journal* journal_;
};

class ObjectLifecycleTest : public EngineTest {
 protected:
  // The builders capture this and pass the address of journal_, so they must not outlive the
  // fixture. TearDown removes both names for that reason.
  void SetUp() override {
    // Two probes on the root and one on a child let a single journal show both the order within an
    // object and the order from parent to child.
    Templates::Register("Tests/Pair", [this](Object& root) {
      root.AddComponent<Probe>("a", &journal_);
      root.AddComponent<Probe>("b", &journal_);
      root.AddChild("Child").AddComponent<Probe>("c", &journal_);
    });
    Templates::Register("Tests/Spawned", [this](Object& root) { root.AddComponent<Probe>("new", &journal_); });
  }
  void TearDown() override {
    Templates::Unregister("Tests/Pair");
    Templates::Unregister("Tests/Spawned");
  }
};

TEST_F(ObjectLifecycleTest, CreatedHooksRunInsideInstantiateAndStartsWaitForTheFrame) {
  const Handle<Object> pair = Templates::Instantiate("Tests/Pair");
  ASSERT_TRUE(pair);
  // The object takes the last part of the template path as its name, so "Tests/Pair" gives "Pair".
  EXPECT_EQ(pair->Name(), "Pair");
  // Create and enable run as a pair for one component before the next is touched, so "a.enable"
  // comes ahead of "b.create".
  EXPECT_THAT(Take(), ElementsAre("a.create", "a.enable", "b.create", "b.enable", "c.create", "c.enable"));

  Frame();
  // The frame works in phases across objects: the starts finish before the first update, and the
  // updates finish before the first late hook. The second frame has no starts because a start runs
  // once.
  EXPECT_THAT(Take(), ElementsAre("a.start", "b.start", "c.start", "a.update", "b.update", "c.update", "a.late",
                                  "b.late", "c.late"));
  Frame();
  EXPECT_THAT(Take(), ElementsAre("a.update", "b.update", "c.update", "a.late", "b.late", "c.late"));
}

TEST_F(ObjectLifecycleTest, ObjectMadeDuringUpdateStartsBeforeItsFirstUpdateInTheNextFrame) {
  Object::Create("Spawner").AddComponent<Spawner>(&journal_);
  Frame();
  // The new object gets create and enable inside the running update, but no start, update or late
  // hook in this frame, although the late phase is still to come.
  EXPECT_THAT(Take(), ElementsAre("spawner.update", "new.create", "new.enable", "spawner.returned"));
  Frame();
  // The pending start comes first in the next frame, even ahead of the older spawner's update.
  EXPECT_THAT(Take(), ElementsAre("new.start", "spawner.update", "new.update", "new.late"));
}

TEST_F(ObjectLifecycleTest, TemplateBuiltInactiveIsCreatedWhenFirstActivated) {
  Templates::Register("Tests/Hidden", [this](Object& root) {
    // The root is hidden before the probe is added, so the probe never sees an active object and
    // even its create hook waits for activation.
    root.SetActive(false);
    root.AddComponent<Probe>("h", &journal_);
  });
  const Handle<Object> hidden = Templates::Instantiate("Tests/Hidden");
  Frame();
  EXPECT_THAT(Take(), IsEmpty());

  hidden->SetActive(true);
  // SetActive runs create and enable before it returns; only the start is left for the next frame.
  EXPECT_THAT(Take(), ElementsAre("h.create", "h.enable"));
  Frame();
  EXPECT_THAT(Take(), ElementsAre("h.start", "h.update", "h.late"));
  Templates::Unregister("Tests/Hidden");
}

// Hides its object while it is being created, as a pooled template does.
class SelfHider final : public ComponentOf<SelfHider> {
 protected:
  // This has to run once only. If reactivating the object ran it again, the object would hide
  // itself again and the components after it would stay uncreated.
  void OnCreate() override { GetObject().SetActive(false); }
};

TEST_F(ObjectLifecycleTest, ObjectDeactivatedByACreatedHookDefersTheRestOfItsComponents) {
  Templates::Register("Tests/SelfHiding", [this](Object& root) {
    root.AddComponent<SelfHider>();
    root.AddComponent<Probe>("after", &journal_);
  });
  const Handle<Object> hidden = Templates::Instantiate("Tests/SelfHiding");
  // The probe is added after SelfHider, so the object is already inactive when its turn comes and
  // it gets no create hook yet.
  EXPECT_THAT(Take(), IsEmpty());
  hidden->SetActive(true);
  EXPECT_THAT(Take(), ElementsAre("after.create", "after.enable"));
  Templates::Unregister("Tests/SelfHiding");
}

// A component is effectively active only if its own object and the parents above it are. Hooks
// follow that combined state, not the flag passed to SetActive.
TEST_F(ObjectLifecycleTest, SetActiveRunsHooksOnlyWhereTheEffectiveStateChanges) {
  Object& parent = Object::Create("Parent");
  parent.AddComponent<Probe>("p", &journal_);
  Object& child = parent.AddChild("Child");
  child.AddComponent<Probe>("c", &journal_);
  Frame();
  Take();

  struct Step {
    Object* target;
    bool active;
    Journal expected;
  };
  // The steps share one pair of objects, so each starts from the state the last one left and their
  // order matters. With the child already off, hiding the parent gives only "p.disable". Turning
  // the child on under the hidden parent gives nothing, but its flag is kept, so showing the
  // parent then gives both "p.enable" and "c.enable".
  const std::vector<Step> steps = {
      {&parent, true, {}},
      {&child, false, {"c.disable"}},
      {&parent, false, {"p.disable"}},
      {&child, true, {}},
      {&parent, true, {"p.enable", "c.enable"}},
      {&parent, false, {"p.disable", "c.disable"}},
      {&child, false, {}},
      {&parent, true, {"p.enable"}},
  };
  for (std::size_t i = 0; i < steps.size(); ++i) {
    steps[i].target->SetActive(steps[i].active);
    EXPECT_EQ(Take(), steps[i].expected) << "step " << i;
  }
}

TEST_F(ObjectLifecycleTest, DisabledComponentWaitsForItsEnableBeforeStarting) {
  Object& object = Object::Create("Object");
  Probe& probe = object.AddComponent<Probe>("p", &journal_);
  Take();
  // Create and enable already ran inside AddComponent, but no frame has passed, so the start is
  // still owed when the component is switched off.
  probe.SetEnabled(false);
  Frame();
  EXPECT_THAT(Take(), ElementsAre("p.disable"));

  probe.SetEnabled(true);
  // The repeated call changes nothing, so the journal holds a single "p.enable".
  probe.SetEnabled(true);
  Frame();
  EXPECT_THAT(Take(), ElementsAre("p.enable", "p.start", "p.update", "p.late"));
}

TEST_F(ObjectLifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndIdempotent) {
  const Handle<Object> pair = Templates::Instantiate("Tests/Pair");
  const Handle<Probe> childProbe = pair->GetComponentInChildren<Probe>(true);
  Frame();
  Take();

  pair->Destroy();
  // The second request must not queue the object twice, or its disable and destroy hooks would run
  // again.
  pair->Destroy();
  // Until the frame ends the object is still there and can be used through its handle; only the
  // request is recorded.
  EXPECT_TRUE(pair);
  EXPECT_TRUE(pair->DestroyRequested());
  EXPECT_THAT(Take(), IsEmpty());

  Frame();
  // No update appears, because an object with a pending request is skipped in the frame's update
  // phases. The disables of the whole tree come before the first destroy hook, so a destroy hook
  // finds its relatives already disabled.
  EXPECT_THAT(Take(), ElementsAre("a.disable", "b.disable", "c.disable", "a.destroy", "b.destroy", "c.destroy"));
  EXPECT_FALSE(pair);
  EXPECT_EQ(pair.Get(), nullptr);
  // A handle whose object is gone compares equal to one that was never set, and to nullptr.
  EXPECT_EQ(pair, Handle<Object>());
  EXPECT_EQ(childProbe, nullptr);
  EXPECT_EQ(SceneManager::Main().ActiveScene().RootCount(), 0U);

  Frame();
  EXPECT_THAT(Take(), IsEmpty());
}

// Destroys its target from its own destroy hook: the second destroy runs in the same pass.
class ChainDestroyer final : public ComponentOf<ChainDestroyer> {
 public:
  // A handle is held rather than a pointer, since the target may be gone by the time the destroy
  // hook runs.
  explicit ChainDestroyer(Handle<Object> next) : next_(std::move(next)) {}

 protected:
  void OnDestroy() override {
    if (next_) next_->Destroy();
  }

 private:
  Handle<Object> next_;
};

TEST_F(ObjectLifecycleTest, DestroyRequestedByADestroyHookHappensInTheSamePass) {
  Object& second = Object::Create("Second");
  second.AddComponent<Probe>("second", &journal_);
  Object& first = Object::Create("First");
  first.AddComponent<ChainDestroyer>(&second);
  // The handle is taken before the frame because the reference dangles once the object is
  // destroyed.
  const Handle<Object> secondHandle = &second;
  first.Destroy();
  Frame();
  EXPECT_FALSE(secondHandle);
  // The request for the second object arrives only at the end of the frame, so it still gets its
  // start, update and late hooks before it goes.
  EXPECT_THAT(Take(), ElementsAre("second.create", "second.enable", "second.start", "second.update", "second.late",
                                  "second.disable", "second.destroy"));
}

// From its update: destroys one object and moves another under an object on its way out.
class Remover final : public ComponentOf<Remover> {
 public:
  Remover(Handle<Object> doomed, Handle<Object> moved, Handle<Object> leaving)
      : doomed_(std::move(doomed)), moved_(std::move(moved)), leaving_(std::move(leaving)) {}

 protected:
  // This runs each frame, so the handles are tested first: once the targets are destroyed they
  // turn empty and the update does nothing.
  void OnUpdate() override {
    if (doomed_) doomed_->Destroy();
    if (moved_ && leaving_) moved_->GetTransform().SetParent(&leaving_->GetTransform());
  }

 private:
  Handle<Object> doomed_;
  Handle<Object> moved_;
  Handle<Object> leaving_;
};

// Three ways out are covered: a request made before the frame, one made during the update phase,
// and a move under a parent that is already leaving. The Remover must update before "doomed" and
// "moved" for this to hold. Its component is added last, but its object was created ahead of
// theirs.
TEST_F(ObjectLifecycleTest, ObjectsLeavingDuringTheUpdatePhaseAreNotUpdatedInIt) {
  Object& leaving = Object::Create("Leaving");
  leaving.AddComponent<Probe>("leaving", &journal_);
  Object& remover = Object::Create("Remover");
  Object& doomed = Object::Create("Doomed");
  doomed.AddComponent<Probe>("doomed", &journal_);
  Object& moved = Object::Create("Moved");
  moved.AddComponent<Probe>("moved", &journal_);
  Frame();
  Take();
  leaving.Destroy();
  remover.AddComponent<Remover>(&doomed, &moved, &leaving);
  Frame();
  // The journal is copied once because Take() empties it and several searches follow.
  const Journal journal = Take();
  for (const char* hook : {"leaving.update", "doomed.update", "doomed.late", "moved.update", "moved.late"}) {
    EXPECT_THAT(journal, ::testing::Not(::testing::Contains(hook))) << hook;
  }
  EXPECT_THAT(journal, ::testing::Contains("doomed.destroy"));
  // "moved" was never asked to go; it is destroyed as a child of "leaving".
  EXPECT_THAT(journal, ::testing::Contains("moved.destroy"));
}

TEST_F(ObjectLifecycleTest, ChildDestroyedAloneLeavesItsParent) {
  const Handle<Object> pair = Templates::Instantiate("Tests/Pair");
  Handle<Object> child = &pair->GetTransform().GetChild(0).GetObject();
  Take();
  child->Destroy();
  pair->Destroy();
  Frame();
  EXPECT_FALSE(child);
  EXPECT_FALSE(pair);
  // The child's request came first, so its hooks lead in both phases, and the parent's later
  // request doesn't repeat them. No frame ran before the requests, so neither object ever started.
  EXPECT_THAT(Take(), ElementsAre("c.disable", "a.disable", "b.disable", "c.destroy", "a.destroy", "b.destroy"));
}

TEST_F(ObjectLifecycleTest, ComponentAddedAtRunTimeGetsItsHooksAtOnce) {
  Object& object = Object::Create("Object");
  Frame();
  object.AddComponent<Probe>("late", &journal_);
  EXPECT_THAT(Take(), ElementsAre("late.create", "late.enable"));
  Frame();
  EXPECT_THAT(Take(), ElementsAre("late.start", "late.update", "late.late"));
}

TEST_F(ObjectLifecycleTest, UnknownTemplateGivesAnEmptyHandleAndALogLine) {
  const Handle<Object> missing = Templates::Instantiate("Tests/Missing");
  EXPECT_FALSE(missing);
  EXPECT_TRUE(log_.Sink().Contains("Tests/Missing"));
  // Load reports an unknown name with a null pointer, where Instantiate gives an empty handle.
  EXPECT_EQ(Templates::Load("Tests/Missing"), nullptr);
}

TEST_F(ObjectLifecycleTest, LoadedTemplateRunsNoHooksAndCopiesComeAlive) {
  const Object* prototype = Templates::Load("Tests/Spawned");
  ASSERT_NE(prototype, nullptr);
  // The prototype is built once and shared, so a second load returns the same object.
  EXPECT_EQ(prototype, Templates::Load("Tests/Spawned"));
  EXPECT_EQ(prototype->GetComponent<Probe>()->Tag(), "new");
  EXPECT_THAT(Take(), IsEmpty());

  Object::Instantiate(*prototype);
  EXPECT_THAT(Take(), ElementsAre("new.create", "new.enable"));

  const Handle<const Object> held = prototype;
  // Load hands out a const pointer, so the cast is needed to request the destruction at all. The
  // request is refused with a log line, and the prototype outlives the frame.
  const_cast<Object*>(prototype)->Destroy();
  Frame();
  EXPECT_TRUE(held);
  EXPECT_TRUE(log_.Sink().Contains("belongs to a template"));
}

TEST_F(ObjectLifecycleTest, EngineTeardownRunsTheHooksOfEveryObject) {
  // The kept object is made first yet goes last: teardown empties the active scene before the kept
  // objects.
  Templates::Instantiate("Tests/Spawned")->DontDestroyOnLoad();
  Object::Create("Plain").AddComponent<Probe>("plain", &journal_);
  Frame();
  Take();
  // The journal belongs to the fixture and not to the engine, so it can still be read after the
  // engine is gone.
  engine_.reset();
  EXPECT_THAT(Take(), ElementsAre("plain.disable", "plain.destroy", "new.disable", "new.destroy"));
}

class Failing final : public ComponentOf<Failing> {
 protected:
  void OnUpdate() override { throw std::runtime_error("boom"); }
};

TEST_F(ObjectLifecycleTest, ThrowingHookIsLoggedAndTheFrameGoesOn) {
  // The failing object is created first, so its exception is thrown before the good probe's update
  // is due.
  Object::Create("Bad").AddComponent<Failing>();
  Object::Create("Good").AddComponent<Probe>("good", &journal_);
  Take();
  Frame();
  EXPECT_TRUE(log_.Sink().Contains("Exception in OnUpdate of 'Bad': boom"));
  EXPECT_THAT(Take(), ElementsAre("good.start", "good.update", "good.late"));
}

TEST_F(ObjectLifecycleTest, ApplicationFocusAndPauseReachActiveEnabledComponents) {
  Object::Create("On").AddComponent<Probe>("on", &journal_);
  Object& off = Object::Create("Off");
  off.AddComponent<Probe>("off", &journal_);
  // Hiding the object writes "off.disable", which the Take() below drops, so only the application
  // hooks are compared.
  off.SetActive(false);
  Take();
  Application::DispatchFocus(false);
  Application::DispatchPause(true);
  EXPECT_FALSE(Application::HasFocus());
  EXPECT_TRUE(Application::IsPaused());
  EXPECT_THAT(Take(), ElementsAre("on.blur", "on.pause"));
  // Focus and pause are static state that would carry over into later tests. The checks above use
  // EXPECT, so this line is reached even when one of them fails.
  Application::Reset();
}

}  // namespace
}  // namespace stage::testing
