// Test helpers: clips of a chosen length that need no file, and a recording audio system on a
// virtual clock, installed for a test's lifetime.
#pragma once

#include <memory>
#include <string>

#include "stage/audio/AudioClip.h"
#include "stage/audio/AudioSystem.h"
#include "stage/audio/RecordingAudioBackend.h"
#include "stage/base/Clock.h"

namespace stage::testing {

class FakeClip final : public IClipSamples {
 public:
  FakeClip(const std::string& name, double lengthSeconds) : file_(name + ".wav"), lengthSeconds_(lengthSeconds) {}
  [[nodiscard]] double LengthSeconds() const override { return lengthSeconds_; }
  [[nodiscard]] const std::filesystem::path& File() const override { return file_; }

 private:
  std::filesystem::path file_;
  double lengthSeconds_;
};

[[nodiscard]] inline AudioClip MakeClip(const std::string& name, double lengthSeconds) {
  return AudioClip("Audio/" + name, std::make_shared<FakeClip>(name, lengthSeconds));
}

class RecordingAudio final {
 public:
  RecordingAudio() {
    auto backend = std::make_unique<RecordingAudioBackend>();
    recorder_ = backend.get();
    system_ = std::make_unique<ScopedAudioSystem>(std::move(backend));
  }

  [[nodiscard]] RecordingAudioBackend& Recorder() { return *recorder_; }
  [[nodiscard]] AudioSystem& System() { return system_->System(); }
  [[nodiscard]] VirtualClock& Clock() { return time_.Clock(); }
  // Ends the system early, as when objects outlive it.
  void Shutdown() {
    system_.reset();
    recorder_ = nullptr;
  }

 private:
  ScopedVirtualClock time_;
  RecordingAudioBackend* recorder_ = nullptr;
  std::unique_ptr<ScopedAudioSystem> system_;
};

}  // namespace stage::testing
