// Analytics and audio services that write what the dialogs send to a test's journal.
#pragma once

#include <functional>
#include <string>

#include "Omberlyn/Runtime/Manager/IAnalyticsManager.h"
#include "Varnhold/Analytics/AnalyticParameter.h"
#include "Varnhold/Manager/Analytics/AnalyticsManager.h"
#include "Varnhold/Manager/Audio/AudioManager.h"
#include "stage/core/EngineFixture.h"
#include "stage/core/Object.h"
#include "stage/ui/Canvas.h"
#include "stage/ui/RectTransform.h"

namespace Varnhold::Dialog::Testing {

using stage::testing::Journal;

// Events as "name key=value ...", conversions as "conversion name".
class RecordingAnalytics final : public Manager::AnalyticsManager {
 public:
  // The journal is kept by reference, so it has to outlive the service that writes to it.
  explicit RecordingAnalytics(Journal& journal) : journal_(journal) {}
  // Returns a finished task, so start-up does not wait for a real analytics backend.
  stage::Task<bool> Initialize() override { return stage::Task<bool>::FromResult(true); }
  void TrackEvent(const std::string& action, const Analytics::AnalyticParameters& parameters) override;
  void TrackConversion(const std::string& eventName) override { journal_.push_back("conversion " + eventName); }

 private:
  Journal& journal_;
};

// One-shot sounds as "sound <id>", the music pauses as "pause music" / "resume music", and the
// switches as "music on|off" / "sound on|off"; the rest is inert.
class RecordingAudio final : public Manager::AudioManager {
 public:
  explicit RecordingAudio(Journal& journal) : journal_(journal) {}
  stage::Task<bool> Initialize() override { return stage::Task<bool>::FromResult(true); }
  // Both change events are the same object, and nothing in this class raises it. Code that listens
  // to it hears nothing when a switch is set.
  stage::Event<bool>& EventMusicChanged() override { return changed_; }
  stage::Event<bool>& EventSFXChanged() override { return changed_; }
  bool MusicEnabled() const override { return music_; }
  void SetMusicEnabled(bool value) override { Switch(music_, value, "music"); }
  bool SoundEnabled() const override { return sound_; }
  void SetSoundEnabled(bool value) override { Switch(sound_, value, "sound"); }
  void PlayMusic(Manager::Audio) override {}
  void StopMusic(std::function<void()>) override {}
  void ChangeMusic(Manager::Audio) override {}
  void PauseMusic() override { journal_.push_back("pause music"); }
  void ResumeMusic() override { journal_.push_back("resume music"); }
  // Written as the number of the enum value, so tests compare text such as "sound 7". The sound
  // switch is not consulted: a sound requested while sound is off is recorded too, which lets a
  // test see whether the caller held it back.
  void PlaySound(Manager::Audio audio, const stage::Transform*) override {
    journal_.push_back("sound " + std::to_string(static_cast<int>(audio)));
  }
  // The overload for entities writes nothing, so a test cannot count on seeing those sounds.
  void PlaySound(Manager::Audio, Engine::Entities::EntityType, const stage::Transform*) override {}
  // The same -1 comes back for each loop, and StopLoopSound ignores what it is given.
  int PlayLoopSound(Manager::Audio, const stage::Transform*) override { return -1; }
  void StopLoopSound(int) override {}

 private:
  // Writes a line even if the value does not change, so a repeated set shows up as a repeated
  // line.
  void Switch(bool& state, bool value, const std::string& name) {
    state = value;
    journal_.push_back(name + (value ? " on" : " off"));
  }

  Journal& journal_;
  stage::Event<bool> changed_;
  // Both switches start on, so the first tap on a sound button gives "sound off".
  bool music_ = true;
  bool sound_ = true;
};

// The library side of screen tracking, as "push <screen>" and "pop".
class ScreenJournal final : public Omberlyn::IAnalyticsManager {
 public:
  explicit ScreenJournal(Journal& journal) : journal_(journal) {}
  stage::Task<void> Initialize(float) override { return stage::Task<void>::Completed(); }
  void PushScreen(const std::string& screenName) override { journal_.push_back("push " + screenName); }
  // Reports success without checking for an earlier push. An unbalanced pop is visible only as an
  // extra "pop" in the journal.
  bool PopScreen() override {
    journal_.push_back("pop");
    return true;
  }
  // Parameters and events sent through this interface are dropped; the click lines in the tests
  // come from RecordingAnalytics.
  void PushParameter(const std::string&, Omberlyn::Value) override {}
  bool PopParameter(const std::string&) override { return true; }
  void LogEvent(const std::string&) override {}
  void LogEvent(const std::string&, Omberlyn::Parameters&) override {}
  void LogEvent(const Omberlyn::IAnalyticsEvent&) override {}
  void LogAdRevenue(Omberlyn::AdNetwork, const std::string&, double, const std::string&, Omberlyn::AdFormat,
                    const std::string&) override {}

 private:
  Journal& journal_;
};

// A root canvas for the dialogs under test to show on.
inline stage::Canvas& CreateDialogCanvas() {
  // Each call creates a new object. The caller gets a reference to the canvas and does not own it.
  stage::Object& canvasObject = stage::Object::Create("DialogCanvas");
  canvasObject.AddComponent<stage::RectTransform>();
  return canvasObject.AddComponent<stage::Canvas>();
}

}  // namespace Varnhold::Dialog::Testing
