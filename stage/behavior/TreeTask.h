// One leaf of a tree instance, as its task method sees it: whether this is the first call of a
// run, how to end the run, a per-task data slot and a debug text. The reference is valid only
// during the call; keep Handle() to finish the run later.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "stage/behavior/BehaviorStatus.h"
#include "stage/behavior/TreeTaskHandle.h"

namespace stage {

class TreeTask final {
 public:
  explicit TreeTask(const std::string& name) : name_(&name) {}

  [[nodiscard]] const std::string& Name() const { return *name_; }
  // True during the first call of a run; false on the calls that follow while it keeps running.
  [[nodiscard]] bool IsStarting() const { return starting_; }
  [[nodiscard]] bool IsRunning() const { return running_ && !outcome_.has_value(); }
  void Succeed() { Complete(true); }
  void Fail() { Complete(false); }
  [[nodiscard]] TreeTaskHandle Handle() const { return {self_, run_}; }

  // Data attached to this task, made on first use; it lives as long as the tree and is kept
  // across runs (reset it when IsStarting if a run needs fresh data).
  template <typename T>
  [[nodiscard]] T& Data() {
    if (T* data = std::any_cast<T>(&data_)) return *data;
    return data_.emplace<T>();
  }

  void SetDebugInfo(std::string text) { debugInfo_ = std::move(text); }
  [[nodiscard]] const std::string& DebugInfo() const { return debugInfo_; }

  // Succeeds or fails by a condition's result.
  void Complete(bool success);

 private:
  friend class BehaviorTree;
  friend class TreeTaskHandle;

  void Begin();
  void Abort();
  void EndCall() { starting_ = false; }
  // The outcome once the run has one; the run is then over.
  [[nodiscard]] std::optional<BehaviorStatus> TakeOutcome();
  [[nodiscard]] bool Running() const { return running_; }
  void SetSelf(std::weak_ptr<TreeTask> self) { self_ = std::move(self); }
  [[nodiscard]] std::uint32_t Run() const { return run_; }

  const std::string* name_;
  std::weak_ptr<TreeTask> self_;
  std::uint32_t run_ = 0;
  bool running_ = false;
  bool starting_ = false;
  std::optional<bool> outcome_;
  std::any data_;
  std::string debugInfo_;
};

}  // namespace stage
