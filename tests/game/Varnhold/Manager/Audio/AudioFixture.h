// The game's audio over the recording backend: an engine on a virtual clock with tweens attached,
// the audio player object, and the audio service over an in-memory second data store.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Varnhold/Manager/Audio/AudioPlayer.h"
#include "Varnhold/Manager/Audio/DefaultAudioManager.h"
#include "Varnhold/Manager/Storage/DefaultDataManager.h"
#include "Varnhold/Manager/Storage/LocalSecondDataStorage.h"
#include "Varnhold/Manager/Storage/PlayerPrefs.h"
#include "stage/audio/AudioTestKit.h"
#include "stage/base/Log.h"
#include "stage/base/Random.h"
#include "stage/core/Engine.h"
#include "stage/core/Object.h"
#include "stage/task/TaskScheduler.h"
#include "stage/tween/TweenManager.h"

namespace Varnhold::Manager::Testing {

[[nodiscard]] inline stage::AudioClip FakeClip(const std::string& name, double lengthSeconds) {
  return stage::testing::MakeClip(name, lengthSeconds);
}

class AudioFixture : public ::testing::Test {
 protected:
  static constexpr double kFrameSeconds = 0.05;

  AudioFixture() {
    Manager::PlayerPrefs::Use(stage::PreferenceStore::OpenInMemory());
    stage::TaskScheduler::Main().Reset();
    stage::TweenManager::Main().KillAll();
    stage::TweenManager::Main().AttachTo(engine_);
    stage::TweenManager::Main().SetDefaultIgnoreTimeScale(false);
    player_ = &AudioPlayer::Create();
  }
  ~AudioFixture() override {
    stage::TweenManager::Main().KillAll();
    Manager::PlayerPrefs::Use(nullptr);
  }

  void Frame(double seconds = kFrameSeconds) {
    audio_.Clock().Advance(seconds);
    engine_.Tick(seconds);
  }
  void Run(double seconds) {
    for (double passed = 0.0; passed + 1e-9 < seconds; passed += kFrameSeconds) Frame();
  }
  // Loads every clip of the table (decoded on the loader thread) and finishes the start.
  void StartAudio() {
    auto started = manager_.Initialize();
    for (int frame = 0; frame < 10 && !started.IsDone(); ++frame) {
      audio_.System().WaitForLoads();
      Frame();
    }
    ASSERT_TRUE(started.IsDone());
    ASSERT_TRUE(started.Result());
  }

  [[nodiscard]] stage::RecordingAudioBackend& Recorder() { return audio_.Recorder(); }
  [[nodiscard]] static std::string Stem(const stage::AudioClip& clip) {
    const auto& name = clip.Name();
    return name.substr(name.find_last_of('/') + 1);
  }
  // The clips started since the last call, in order.
  std::vector<std::string> TakePlays() {
    std::vector<std::string> plays;
    const auto calls = Recorder().Calls(stage::AudioCallKind::Play);
    for (std::size_t i = playsSeen_; i < calls.size(); ++i) plays.push_back(calls[i].clip);
    playsSeen_ = calls.size();
    return plays;
  }

  stage::testing::RecordingAudio audio_;
  stage::ScopedLogCapture log_;
  stage::ScopedRandom random_{7};
  stage::Engine engine_;
  DefaultDataManager data_{std::make_unique<LocalSecondDataStorage>()};
  DefaultAudioManager manager_{data_};
  AudioPlayer* player_ = nullptr;
  std::size_t playsSeen_ = 0;
};

}  // namespace Varnhold::Manager::Testing
