// A fresh engine on a virtual clock per test, and a component that writes its hooks to a journal.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "stage/base/Clock.h"
#include "stage/base/Log.h"
#include "stage/core/Engine.h"
#include "stage/core/Object.h"

namespace stage::testing {

using Journal = std::vector<std::string>;

// Writes each hook as tag and name, such as "p.enable", so one journal shows the order of hooks
// across several components.
class Probe final : public ComponentOf<Probe> {
 public:
  // The journal is borrowed and must outlive the component. A copied Probe keeps both the tag and
  // the pointer, so it writes to the same journal under the same name.
  Probe(std::string tag, Journal* journal) : tag_(std::move(tag)), journal_(journal) {}

  [[nodiscard]] const std::string& Tag() const { return tag_; }

 protected:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override { Note("update"); }
  void OnLateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnApplicationFocus(bool hasFocus) override { Note(hasFocus ? "focus" : "blur"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
  void OnApplicationQuit() override { Note("quit"); }

 private:
  void Note(const char* hook) const { journal_->push_back(tag_ + "." + hook); }

  std::string tag_;
  Journal* journal_;
};

class EngineTest : public ::testing::Test {
 protected:
  static constexpr double kFrameSeconds = 1.0 / 60.0;

  // The clock moves first and by the same amount, so code that reads the clock during the tick
  // agrees with the frame time.
  void Frame(double seconds = kFrameSeconds) {
    clock_.Clock().Advance(seconds);
    engine_->Tick(seconds);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  // The entries of the journal written since the last call.
  Journal Take() { return std::exchange(journal_, {}); }

  ScopedVirtualClock clock_;
  ScopedLogCapture log_;
  Journal journal_;
  // Declared last and so destroyed first: hooks that run while the engine shuts down still find
  // the journal, the log and the clock.
  std::unique_ptr<Engine> engine_ = std::make_unique<Engine>();
};

}  // namespace stage::testing
