// The engine: owns the scenes and runs the frame. One engine exists at a time; its destructor
// tears everything down (hooks of every object, routines and task waits).
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "stage/base/Event.h"
#include "stage/core/FrameTime.h"
#include "stage/core/Handle.h"
#include "stage/core/SceneManager.h"

namespace stage {

class Component;
class Object;

class Engine final {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Throws std::logic_error when no engine exists.
  [[nodiscard]] static Engine& Current();
  [[nodiscard]] static bool Exists();

  // One frame, in this order: platform events, posted work, clocks, pending scene activation,
  // starts of new components, update hooks, step routines, due task continuations, tweens, late
  // update hooks, deferred destruction, render, end-of-frame routines.
  void Tick(double unscaledDeltaSeconds);
  // Frames timed by Clocks::Monotonic(), paced to the target frame rate, until shouldStop returns
  // true or a quit is requested; then the quit hooks run.
  void RunRealtime(const std::function<bool()>& shouldStop);

  [[nodiscard]] Event<const FrameTime&>& Phase(FramePhase phase);
  [[nodiscard]] const FrameTime& LastFrame() const { return frame_; }
  [[nodiscard]] SceneManager& Scenes() { return *scenes_; }

 private:
  friend class Component;
  friend class Object;
  friend class Templates;
  friend class SceneManager;

  void QueueStart(Component& component);
  void QueueDestroy(Object& object);
  void RunStarts();
  void RunUpdates(bool late);
  void RunDestroys();
  // The disable hooks of every subtree, then the destroy hooks of all of them; then their
  // handles read empty. The caller frees them.
  static void RetireTrees(const std::vector<Object*>& roots);
  [[nodiscard]] const Object* Prototype(std::string_view path);

  std::unique_ptr<SceneManager> scenes_;
  std::array<Event<const FrameTime&>, 3> phases_;
  std::vector<Handle<Component>> pendingStarts_;
  std::vector<Handle<Object>> pendingDestroys_;
  // How many components the last update phase called: the next one reserves as many.
  std::size_t updatedLast_ = 0;
  std::map<std::string, std::unique_ptr<Object>, std::less<>> prototypes_;
  FrameTime frame_;
};

}  // namespace stage
