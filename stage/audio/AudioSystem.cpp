/*
 * Hands out the backend's channels, turns resource paths into clips and drives the music. A
 * channel is either held until released or lent to a one-shot and reclaimed when a later request
 * finds it idle; a generation number per slot tells an old lease from the present one. Loading
 * first resolves the file on the calling thread, then decodes it there or on the loader. Current()
 * falls back to a silent system, so callers need no null check.
 */
#include "stage/audio/AudioSystem.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <string>

#include "stage/audio/ClipLoader.h"
#include "stage/audio/Music.h"
#include "stage/audio/NullAudioBackend.h"
#include "stage/audio/SdlMixerBackend.h"
#include "stage/base/Log.h"
#include "stage/core/Engine.h"
#include "stage/res/Resources.h"

namespace stage {

namespace {

constexpr int kMinimumChannels = 8;

constexpr std::array<std::string_view, 2> kClipExtensions{".ogg", ".wav"};

std::filesystem::path& GeneratedRootStorage() {
#ifdef VARNHOLD_GENERATED_AUDIO_ROOT
  static std::filesystem::path root = VARNHOLD_GENERATED_AUDIO_ROOT;
#else
  static std::filesystem::path root;
#endif
  return root;
}

// A hand-made clip under the asset root wins over a generated placeholder of that name; an asset
// folder installed with its generated clips beside it ("generated/Audio/...") is read before the
// build's own folder.
Result<std::filesystem::path> ResolveClipFile(const std::string& path) {
  auto file = Resources::Resolve(path, kClipExtensions);
  if (file) return file;
  if (auto installed = Resources::Resolve("generated/" + path, kClipExtensions)) return installed;
  if (GeneratedRootStorage().empty()) return file;
  auto generated = Resources::ResolveIn(GeneratedRootStorage(), path, kClipExtensions);
  // When every lookup fails the caller gets the error of the first one, for the path as it was
  // asked for.
  return generated ? generated : file;
}

// The shared ending of a failed load: the warning names only the path, while the reason goes to
// the debug log.
AudioClip NotLoaded(const std::string& path, const std::string& reason) {
  Log::Warning("Could not load " + path);
  Log::Debug(reason);
  return {};
}

// A pointer without ownership; whoever installs a system keeps it alive.
AudioSystem*& Installed() {
  static AudioSystem* installed = nullptr;
  return installed;
}

AudioSystem& Silent() {
  static AudioSystem silent(std::make_unique<NullAudioBackend>());
  return silent;
}

}  // namespace

AudioSystem::AudioSystem(std::unique_ptr<IAudioBackend> backend) : backend_(std::move(backend)) {
  // Built in the body, when all other members exist, because Music receives a reference to this
  // system.
  music_ = std::make_unique<Music>(*this);
}

AudioSystem::~AudioSystem() {
  // The loader decodes through the backend, and the music's voice gives its channel back to this
  // system: both go before the rest.
  loader_.reset();
  music_.reset();
  // Must follow the music's end: a voice releases its channel only while this life is alive.
  life_.Kill();
  // Destroying a system that is not the installed one leaves the installed one in place.
  if (Installed() == this) Installed() = nullptr;
}

AudioSystem& AudioSystem::Current() {
  AudioSystem* installed = Installed();
  return installed != nullptr ? *installed : Silent();
}

void AudioSystem::Use(AudioSystem* system) { Installed() = system; }

void AudioSystem::SetGeneratedRoot(std::filesystem::path root) { GeneratedRootStorage() = std::move(root); }
const std::filesystem::path& AudioSystem::GeneratedRoot() { return GeneratedRootStorage(); }

std::unique_ptr<IAudioBackend> AudioSystem::CreateBackend(bool headless) {
  if (!headless) {
    if (auto device = SdlMixerBackend::Open()) return device;
    Log::Warning("Audio falls back to silence");
  }
  return std::make_unique<NullAudioBackend>();
}

// Also runs on the loader thread, so it must not touch slots_ or other state of the main thread.
AudioClip AudioSystem::Decode(const std::string& name, const std::filesystem::path& file) {
  auto samples = backend_->LoadClip(file);
  if (!samples) return NotLoaded(name, samples.Error());
  return AudioClip(name, std::move(samples).Value());
}

AudioClip AudioSystem::LoadClip(std::string_view resourcePath) {
  const std::string path(resourcePath);
  auto file = ResolveClipFile(path);
  if (!file) return NotLoaded(path, file.Error());
  return Decode(path, file.Value());
}

Task<AudioClip> AudioSystem::LoadClipAsync(std::string_view resourcePath) {
  std::string path(resourcePath);
  auto file = ResolveClipFile(path);
  // A path that cannot be resolved gives an already completed task and does not start the loader.
  if (!file) return Task<AudioClip>::FromResult(NotLoaded(path, file.Error()));
  if (!loader_) {
    // Created by the first load that needs it. The callback holds a raw this, which is valid
    // because the destructor resets the loader first.
    loader_ = std::make_unique<ClipLoader>(
        [this](const std::string& name, const std::filesystem::path& resolved) { return Decode(name, resolved); });
  }
  return loader_->Load(std::move(path), std::move(file).Value());
}

void AudioSystem::WaitForLoads() {
  if (loader_) loader_->WaitIdle();
}

int AudioSystem::Take(bool oneShot) {
  // Finished one-shots hand their channels back here, lazily, when a channel is wanted.
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    auto& slot = slots_[i];
    // Only one-shots are reclaimed when idle; a voice's channel stays taken even while it is
    // silent.
    if (slot.taken && slot.oneShot && !backend_->IsBusy(static_cast<int>(i))) slot.taken = false;
  }
  auto free = std::find_if(slots_.begin(), slots_.end(), [](const Slot& slot) { return !slot.taken; });
  if (free == slots_.end()) {
    // Growth doubles from a floor of 8: 0 slots ask for 8, 8 ask for 16.
    const int wanted = std::max(kMinimumChannels, static_cast<int>(slots_.size()) * 2);
    backend_->EnsureChannels(wanted);
    const auto before = slots_.size();
    // The table follows the count the backend reports but grows by at least one slot, so the index
    // `before` is valid even if the backend added nothing.
    slots_.resize(static_cast<std::size_t>(std::max(backend_->ChannelCount(), static_cast<int>(before) + 1)));
    free = slots_.begin() + static_cast<std::ptrdiff_t>(before);
  }
  free->taken = true;
  free->oneShot = oneShot;
  // Raised on every hand-out: a lease of channel 3 at generation 5 goes stale once the channel is
  // given out again at 6.
  ++free->generation;
  return static_cast<int>(free - slots_.begin());
}

int AudioSystem::AcquireChannel() { return Take(false); }

void AudioSystem::ReleaseChannel(int channel) {
  // An index outside the table, such as -1, is ignored.
  if (channel >= 0 && channel < static_cast<int>(slots_.size())) slots_[static_cast<std::size_t>(channel)].taken = false;
}

ChannelLease AudioSystem::AcquireOneShot() {
  const int channel = Take(true);
  return {channel, slots_[static_cast<std::size_t>(channel)].generation};
}

bool AudioSystem::Owns(const ChannelLease& lease) const {
  if (lease.channel < 0 || lease.channel >= static_cast<int>(slots_.size())) return false;
  const auto& slot = slots_[static_cast<std::size_t>(lease.channel)];
  // The taken test catches a one-shot whose channel was reclaimed but not yet handed out again,
  // when the generations still match.
  return slot.taken && slot.generation == lease.generation;
}

void AudioSystem::Update(double dtSeconds) { music_->Update(dtSeconds); }

Connection AudioSystem::AttachTo(Engine& engine) {
  return engine.Phase(FramePhase::Tweens).Connect([this](const FrameTime& frame) { Update(frame.unscaledDeltaSeconds); }, Life());
}

ScopedAudioSystem::ScopedAudioSystem(std::unique_ptr<IAudioBackend> backend) : system_(std::move(backend)) {
  AudioSystem::Use(&system_);
}

// Uninstalls before system_ is destroyed, so Current() does not return it during its teardown.
ScopedAudioSystem::~ScopedAudioSystem() { AudioSystem::Use(nullptr); }

}  // namespace stage
