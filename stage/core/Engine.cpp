/*
 * Runs the frames of the single engine and owns its scenes and prototypes. A Tick raises platform
 * events, drains posted work, advances the clocks and activates what is pending; then come starts,
 * updates, routines, due tasks, tweens, late updates, destroys, rendering and the end-of-frame
 * routines. Starts and destroys wait in queues of handles that are worked off in batches until
 * none are left, while updates run over a list gathered first. RunRealtime paces the ticks by the
 * frame rate and quit flag of Application.
 */
#include "stage/core/Engine.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "stage/base/Clock.h"
#include "stage/core/Application.h"
#include "stage/core/Object.h"
#include "stage/core/Templates.h"
#include "stage/core/Time.h"
#include "stage/task/RoutineRunner.h"
#include "stage/task/TaskScheduler.h"

namespace stage {

namespace {
Engine* current = nullptr;
}  // namespace

Engine::Engine() {
  if (current != nullptr) throw std::logic_error("An engine is already running");
  // Set ahead of the steps below, so code they run can already reach Engine::Current.
  current = this;
  // The runner and the scheduler outlive an engine, so both are emptied before a new one uses
  // them.
  RoutineRunner::Main().Reset();
  TaskScheduler::Main().Reset();
  Time::Reset(Clocks::Monotonic().NowSeconds());
  scenes_ = std::make_unique<SceneManager>();
}

Engine::~Engine() {
  // Comes first, while routines, scheduler and scenes_ all still exist for the code that the
  // shutdown runs.
  scenes_->Shutdown();
  // Routines and waiting tasks go while their objects' memory is still there.
  RoutineRunner::Main().Reset();
  TaskScheduler::Main().Reset();
  pendingStarts_.clear();
  pendingDestroys_.clear();
  scenes_.reset();
  prototypes_.clear();
  Time::Reset(0.0);
  // Cleared last, so destructors that run during the teardown still find an engine.
  current = nullptr;
}

Engine& Engine::Current() {
  if (current == nullptr) throw std::logic_error("No engine is running");
  return *current;
}

bool Engine::Exists() { return current != nullptr; }

Event<const FrameTime&>& Engine::Phase(FramePhase phase) { return phases_.at(static_cast<std::size_t>(phase)); }

void Engine::Tick(double unscaledDeltaSeconds) {
  const double realSeconds = Clocks::Monotonic().NowSeconds();
  // Input sees the times this frame is about to get; the clocks themselves advance after it.
  FrameTime upcoming = frame_;
  upcoming.realSeconds = realSeconds;
  // A negative step counts as 0 and a long one is capped. With a maximum of 0.1 and a time scale
  // of 2, a step of 0.5 gives 0.1 unscaled and 0.2 scaled seconds.
  upcoming.unscaledDeltaSeconds =
      unscaledDeltaSeconds > 0.0 ? std::min(unscaledDeltaSeconds, Time::MaximumDeltaTime()) : 0.0;
  upcoming.deltaSeconds = upcoming.unscaledDeltaSeconds * Time::TimeScale();
  upcoming.unscaledSeconds += upcoming.unscaledDeltaSeconds;
  upcoming.scaledSeconds += upcoming.deltaSeconds;
  ++upcoming.frameCount;
  Phase(FramePhase::PlatformEvents).Raise(upcoming);

  TaskScheduler& scheduler = TaskScheduler::Main();
  // Posted work runs before Time::Advance, so it still reads the clock values of the previous
  // frame.
  scheduler.DrainPosted();

  Time::Advance(unscaledDeltaSeconds);
  frame_ = FrameTime{realSeconds,
                     Time::UnscaledDeltaTime(),
                     Time::DeltaTime(),
                     Time::UnscaledTimeSinceStart(),
                     Time::TimeSinceStart(),
                     Time::FrameCount()};
  // The scheduler needs the new times before RunDue, or delays would be measured against the last
  // frame.
  scheduler.SetTimes(frame_.realSeconds, frame_.scaledSeconds);

  scenes_->ActivatePending();
  // Starts follow activation and precede updates, so an object activated in this frame can start
  // and update in it.
  RunStarts();
  RunUpdates(false);
  RoutineRunner::Main().Step();
  scheduler.RunDue();
  Phase(FramePhase::Tweens).Raise(frame_);
  RunUpdates(true);
  RunDestroys();
  Phase(FramePhase::Render).Raise(frame_);
  RoutineRunner::Main().StepEndOfFrame();
}

void Engine::RunRealtime(const std::function<bool()>& shouldStop) {
  const IMonotonicClock& clock = Clocks::Monotonic();
  double previousSeconds = clock.NowSeconds();
  while (!shouldStop() && !Application::QuitRequested()) {
    const double frameStartSeconds = clock.NowSeconds();
    Tick(frameStartSeconds - previousSeconds);
    // Steps are measured from frame start to frame start, so the sleep below is part of the next
    // delta.
    previousSeconds = frameStartSeconds;
    const double periodSeconds = 1.0 / Application::TargetFrameRate();
    // At 60 frames per second the period is about 16.7 ms: 5 ms of work leaves 11.7 ms to sleep,
    // while 20 ms leaves a negative rest and the next frame begins at once.
    const double spareSeconds = periodSeconds - (clock.NowSeconds() - frameStartSeconds);
    if (spareSeconds > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(spareSeconds));
  }
  Application::DispatchQuit();
}

void Engine::QueueStart(Component& component) { pendingStarts_.emplace_back(&component); }

void Engine::QueueDestroy(Object& object) { pendingDestroys_.emplace_back(&object); }

void Engine::RunStarts() {
  // Components brought to life by a start hook start in the same phase, before their first update.
  while (!pendingStarts_.empty()) {
    // The queue is moved out because start hooks may append to it, which would invalidate the
    // iterators of the loop below.
    const std::vector<Handle<Component>> batch = std::move(pendingStarts_);
    pendingStarts_.clear();
    for (const Handle<Component>& handle : batch) {
      if (Component* component = handle.Get()) component->RunStart();
    }
  }
}

void Engine::RunUpdates(bool late) {
  // Memory is freed only in the destruction and activation phases, so the gathered pointers hold
  // for the whole phase; each component is checked again right before its call.
  const std::uint8_t phase = late ? 2 : 1;
  std::vector<Component*> components;
  components.reserve(updatedLast_);
  for (Object* object : scenes_->AllObjects(false)) {
    // Bit 1 stands for the update pass and bit 2 for the late pass, so an object with the value 3
    // is skipped in both.
    if ((object->hooklessPhases_ & phase) != 0) continue;
    // The destroy request is a walk up the ancestors: once per object, not once per component.
    if (object->DestroyRequested()) continue;
    bool hooked = false;
    for (const auto& component : object->components_) {
      // Tested before the started and enabled flags: a disabled component that may have a hook
      // keeps its object from being marked hookless.
      if (!component->MayHaveHook(late)) continue;
      hooked = true;
      if (component->started_ && component->enabledLive_) components.push_back(component.get());
    }
    if (!hooked) object->hooklessPhases_ |= phase;
  }
  // Remembered only to reserve room for the next gathering; the update and late passes share the
  // value.
  updatedLast_ = components.size();
  const std::uint64_t gathered = Object::OutgoingEpoch();
  for (Component* component : components) {
    // Every object was asked above; only a destroy request or a move since then asks again.
    const bool stillThere = Object::OutgoingEpoch() == gathered || !component->object_->DestroyRequested();
    if (component->started_ && component->enabledLive_ && stillThere) component->RunUpdate(late);
  }
}

void Engine::RunDestroys() {
  // Destroys requested by destroy hooks run in the same phase.
  while (!pendingDestroys_.empty()) {
    const std::vector<Handle<Object>> batch = std::move(pendingDestroys_);
    pendingDestroys_.clear();
    std::vector<Object*> roots;
    for (const Handle<Object>& handle : batch) {
      Object* object = handle.Get();
      // An object queued twice is marked through its first entry and skipped at the second, so it
      // enters roots once.
      if (object == nullptr || object->destroying_) continue;
      object->MarkDestroying();
      roots.push_back(object);
    }
    // The whole batch is retired before a root is detached, so destroy hooks run while the roots
    // still hang in their hierarchy.
    RetireTrees(roots);
    for (Object* root : roots) {
      Transform* parent = root->GetTransform().Parent();
      if (parent != nullptr) {
        parent->TakeChild(*root);
      } else if (Scene* scene = root->GetScene()) {
        scene->TakeRoot(*root);
      }
    }
  }
}

// Works in full passes over all the trees: every disable hook runs before the first destroy hook,
// and KillAll comes only after the last one. A destroy hook can therefore rely on the gathered
// components being dormant already, whichever tree they belong to.
void Engine::RetireTrees(const std::vector<Object*>& roots) {
  std::vector<Object*> objects;
  for (Object* root : roots) {
    root->MarkDestroying();
    root->CollectBranch(objects, false);
  }
  for (Object* object : objects) {
    // Indexing with the size read at each step copes with a hook that adds a component, where a
    // range loop would hold invalid iterators.
    for (std::size_t i = 0; i < object->components_.size(); ++i) object->components_[i]->GoDormant();
  }
  for (Object* object : objects) {
    for (std::size_t i = 0; i < object->components_.size(); ++i) object->components_[i]->RunDestroyHook();
  }
  for (Object* root : roots) root->KillAll();
}

const Object* Engine::Prototype(std::string_view path) {
  const auto found = prototypes_.find(path);
  if (found != prototypes_.end()) return found->second.get();
  auto built = Templates::Build(path);
  // A failed build is not remembered, so the next request for the path tries again.
  if (built == nullptr) return nullptr;
  // Taken before the move, which hands over ownership without changing the object's address;
  // prototypes_ owns the object, and callers only borrow it.
  const Object* prototype = built.get();
  prototypes_.emplace(std::string(path), std::move(built));
  return prototype;
}

}  // namespace stage
