// One asynchronous scene load, shared by the scene manager and whoever asked for it.
#pragma once

#include <string>

#include "stage/base/Event.h"
#include "stage/task/CompletionSource.h"
#include "stage/task/Task.h"

namespace stage {

class SceneLoadOperation final {
 public:
  SceneLoadOperation(std::string sceneName, bool allowActivation);

  [[nodiscard]] const std::string& SceneName() const { return sceneName_; }
  // 0 to 0.9 while loading, over a few frames; it stays at 0.9 while activation is held, and
  // reaches 1 when the scene has been activated.
  [[nodiscard]] float Progress() const { return progress_; }
  [[nodiscard]] bool IsDone() const { return done_; }
  [[nodiscard]] bool Failed() const { return failed_; }
  [[nodiscard]] bool ActivationAllowed() const { return allowActivation_; }
  // Lets a held load activate, at the next frame's activation phase at the earliest.
  void AllowActivation() { allowActivation_ = true; }

  // Raised once the new scene is active, after its created hooks and before its start hooks.
  [[nodiscard]] Event<>& Completed() { return completed_; }
  // Completes at the same moment; faults when the scene cannot be loaded.
  [[nodiscard]] Task<void> GetTask() const { return source_.GetTask(); }

 private:
  friend class SceneManager;

  void Advance(float progress) { progress_ = progress; }
  void Finish();
  void Fail(const std::string& message);
  // The engine went away first.
  void Cancel();

  std::string sceneName_;
  bool allowActivation_;
  float progress_ = 0.0F;
  bool done_ = false;
  bool failed_ = false;
  Event<> completed_;
  CompletionSource<void> source_;
};

}  // namespace stage
