/*
 * Queues scene loads and carries them out one at a time, from the front, as ActivatePending is
 * called. A load that is due tears down the active scene, runs the registered builder on a fresh
 * one, brings its roots alive and then finishes its operation. Kept objects sit in a second scene
 * that loads leave standing until shutdown.
 */
#include "stage/core/SceneManager.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "stage/base/Log.h"
#include "stage/core/Engine.h"
#include "stage/core/SceneRegistry.h"

namespace stage {

namespace {

std::string UnknownSceneMessage(const std::string& name) {
  return "Scene '" + name + "' couldn't be loaded because it has not been registered";
}

}  // namespace

SceneManager::SceneManager()
    : active_(std::make_unique<Scene>("Untitled")), kept_(std::make_unique<Scene>("DontDestroyOnLoad")) {}

SceneManager::~SceneManager() = default;

SceneManager& SceneManager::Main() { return Engine::Current().Scenes(); }

std::vector<Scene*> SceneManager::LoadedScenes() const { return {active_.get(), kept_.get()}; }

std::vector<Object*> SceneManager::AllObjects(bool includeInactive) const {
  std::vector<Object*> objects;
  for (const Scene* scene : LoadedScenes()) {
    for (std::size_t i = 0; i < scene->RootCount(); ++i) {
      const Object& root = scene->RootAt(i);
      if (!includeInactive && !root.ActiveSelf()) continue;
      root.CollectBranch(objects, !includeInactive);
    }
  }
  return objects;
}

void SceneManager::LoadScene(const std::string& name) { Enqueue(name, true, true); }

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(const std::string& name, bool holdActivation) {
  return Enqueue(name, !holdActivation, false);
}

std::shared_ptr<SceneLoadOperation> SceneManager::Enqueue(const std::string& name, bool allowActivation,
                                                          bool immediate) {
  auto operation = std::make_shared<SceneLoadOperation>(name, allowActivation);
  if (!SceneRegistry::Contains(name)) {
    operation->Fail(UnknownSceneMessage(name));
    return operation;
  }
  pending_.push_back(PendingLoad{operation, 0, immediate});
  return operation;
}

// Only the head advances, so a held load also holds up those queued behind it. With kLoadFrames at
// 3, an asynchronous load reports 0.3, 0.6 and 0.9 and can activate in that third call; an
// immediate one is due in its first.
void SceneManager::ActivatePending() {
  if (pending_.empty()) return;
  PendingLoad& head = pending_.front();
  ++head.framesLoaded;
  const float loaded = head.immediate ? 1.0F : static_cast<float>(head.framesLoaded) / kLoadFrames;
  head.operation->Advance(std::min(loaded, 1.0F) * 0.9F);
  if (loaded < 1.0F || !head.operation->ActivationAllowed()) return;
  // Popping destroys the entry that head refers to, so the operation is moved out first and
  // outlives the activation below.
  const std::shared_ptr<SceneLoadOperation> operation = std::move(head.operation);
  pending_.pop_front();
  // The name was registered when queued but may have been unregistered during the wait, and
  // Activate dereferences its lookup unchecked.
  if (!SceneRegistry::Contains(operation->SceneName())) {
    operation->Fail(UnknownSceneMessage(operation->SceneName()));
    return;
  }
  Activate(operation->SceneName());
  operation->Finish();
}

void SceneManager::Activate(const std::string& name) {
  // A copy: the builder may register scenes itself.
  const SceneBuilder builder = *SceneRegistry::Find(name);
  // Hooks run by the teardown still find the old scene as the active one.
  TearDown(*active_, true);
  active_ = std::make_unique<Scene>(name);
  active_->live_ = false;
  try {
    builder(*active_);
  } catch (const std::exception& error) {
    // What was built before the exception stays and comes alive, and the load still finishes as
    // done.
    Log::Error("Building scene '" + name + "' failed: " + error.what());
  }
  active_->live_ = true;
  // A snapshot: a root that keeps itself across loads when it comes alive leaves the scene's list.
  std::vector<Object*> roots;
  for (std::size_t i = 0; i < active_->RootCount(); ++i) roots.push_back(&active_->RootAt(i));
  for (Object* root : roots) {
    if (!root->live_) root->GoLive();
  }
  // Objects the builder kept across loads moved out of the scene before it came alive.
  for (std::size_t i = 0; i < kept_->RootCount(); ++i) {
    Object& root = kept_->RootAt(i);
    if (!root.live_) root.GoLive();
  }
}

// Hooks may add roots at the end of the list while a pass runs, so passes repeat until no new ones
// appear: 3 roots whose hooks make 1 more take a pass over indices 0 to 2 and another over 3.
void SceneManager::TearDown(Scene& scene, bool free) {
  std::size_t retired = 0;
  while (retired < scene.RootCount()) {
    const std::size_t end = scene.RootCount();
    std::vector<Object*> roots;
    for (std::size_t i = retired; i < end; ++i) roots.push_back(&scene.RootAt(i));
    Engine::RetireTrees(roots);
    retired = end;
  }
  if (free) scene.roots_.clear();
}

void SceneManager::Shutdown() {
  for (PendingLoad& load : pending_) load.operation->Cancel();
  pending_.clear();
  TearDown(*active_, false);
  TearDown(*kept_, false);
}

}  // namespace stage
