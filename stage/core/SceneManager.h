// The loaded scenes of the running engine: the active scene and the scene of objects kept across
// loads. Loads are single mode and take effect in the frame's activation phase.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "stage/core/Handle.h"
#include "stage/core/Object.h"
#include "stage/core/Scene.h"
#include "stage/core/SceneLoadOperation.h"
#include "stage/task/Task.h"

namespace stage {

class SceneManager final {
 public:
  SceneManager();
  ~SceneManager();
  SceneManager(const SceneManager&) = delete;
  SceneManager& operator=(const SceneManager&) = delete;

  // The running engine's scene manager.
  [[nodiscard]] static SceneManager& Main();

  [[nodiscard]] Scene& ActiveScene() const { return *active_; }
  [[nodiscard]] Scene& KeptScene() const { return *kept_; }
  // The active scene, then the scene of kept objects.
  [[nodiscard]] std::vector<Scene*> LoadedScenes() const;

  // Replaces the scene at the next frame's activation phase. An unknown name is logged.
  void LoadScene(const std::string& name);
  // Loads over the next frames; a held load waits at 0.9 until AllowActivation. An unknown name
  // gives an operation that has already failed (logged, task faulted).
  std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name, bool holdActivation = false);
  // Loads the scene and gives the first T of it, before T's start hook runs (empty if none).
  template <typename T>
  [[nodiscard]] static Task<Handle<T>> LoadSceneTask(std::string name) {
    auto operation = Main().LoadSceneAsync(name, false);
    co_await operation->GetTask();
    co_return Handle<T>(Main().FindFirstObjectOfType<T>());
  }

  template <typename T>
  [[nodiscard]] T* FindFirstObjectOfType(bool includeInactive = false) const {
    for (Object* object : AllObjects(includeInactive)) {
      if (auto* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
  }
  template <typename T>
  [[nodiscard]] std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> found;
    for (Object* object : AllObjects(includeInactive)) {
      for (T* match : object->GetComponents<T>()) found.push_back(match);
    }
    return found;
  }
  // Every object of the loaded scenes, depth first, roots in order.
  [[nodiscard]] std::vector<Object*> AllObjects(bool includeInactive = false) const;

  // Frames a load takes to reach 0.9.
  static constexpr int kLoadFrames = 3;

 private:
  friend class Engine;
  friend class Object;

  struct PendingLoad {
    std::shared_ptr<SceneLoadOperation> operation;
    int framesLoaded = 0;
    bool immediate = false;
  };

  std::shared_ptr<SceneLoadOperation> Enqueue(const std::string& name, bool allowActivation, bool immediate);
  // Frame phase "pending scene activation".
  void ActivatePending();
  void Activate(const std::string& name);
  // Runs the disable and destroy hooks of every object of the scene; with free, the objects go
  // too (and so do those made by the hooks meanwhile).
  static void TearDown(Scene& scene, bool free);
  // Engine shutdown, before routines and tasks are dropped: pending loads end cancelled and the
  // hooks of every object run. The objects go with the scene manager.
  void Shutdown();

  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> kept_;
  std::deque<PendingLoad> pending_;
};

}  // namespace stage
