/*
 * Simulates playback without sound: a clip is reduced to its length, and a channel to a start time
 * plus the time it spent paused. IsBusy compares these with the monotonic clock when asked, so a
 * one-shot ends without any call or background work. Calls on channel numbers out of range do
 * nothing, but Channel throws for them.
 */
#include "stage/audio/NullAudioBackend.h"

#include <SDL2/SDL.h>

#include <string>

#include "stage/base/Clock.h"

namespace stage {

namespace {

class SimulatedClip final : public IClipSamples {
 public:
  SimulatedClip(std::filesystem::path file, double lengthSeconds) : file_(std::move(file)), lengthSeconds_(lengthSeconds) {}
  [[nodiscard]] double LengthSeconds() const override { return lengthSeconds_; }
  [[nodiscard]] const std::filesystem::path& File() const override { return file_; }

 private:
  std::filesystem::path file_;
  double lengthSeconds_;
};

double Now() { return Clocks::Monotonic().NowSeconds(); }

}  // namespace

Result<std::shared_ptr<const IClipSamples>> NullAudioBackend::LoadClip(const std::filesystem::path& file) {
  using ClipResult = Result<std::shared_ptr<const IClipSamples>>;
  // SDL's WAV reader needs no audio device; without a device there is nothing to decode other
  // formats into, so only WAV files have a length here.
  if (file.extension() != ".wav") return ClipResult::Fail("only WAV clips can be read without an audio device");
  SDL_AudioSpec wavFormat{};
  Uint8* buffer = nullptr;
  Uint32 bytes = 0;
  if (SDL_LoadWAV(file.c_str(), &wavFormat, &buffer, &bytes) == nullptr) return ClipResult::Fail(SDL_GetError());
  SDL_FreeWAV(buffer);
  // For 44100 Hz, two channels and 16-bit samples this is 44100 * 2 * 2 = 176400, so 352800 bytes
  // last 2 s.
  const double bytesPerSecond =
      static_cast<double>(wavFormat.freq) * wavFormat.channels * static_cast<double>(SDL_AUDIO_BITSIZE(wavFormat.format) / 8);
  if (bytesPerSecond <= 0.0) return ClipResult::Fail("WAV file without a sample format");
  return ClipResult::Ok(std::make_shared<SimulatedClip>(file, bytes / bytesPerSecond));
}

void NullAudioBackend::EnsureChannels(int count) {
  // Growing may move the states in memory, so a reference taken from Channel does not outlast it.
  if (count > ChannelCount()) channels_.resize(static_cast<std::size_t>(count));
}

NullAudioBackend::ChannelState* NullAudioBackend::Find(int channel) {
  if (channel < 0 || channel >= ChannelCount()) return nullptr;
  return &channels_[static_cast<std::size_t>(channel)];
}

const NullAudioBackend::ChannelState& NullAudioBackend::Channel(int channel) const {
  return channels_.at(static_cast<std::size_t>(channel));
}

void NullAudioBackend::Play(int channel, const std::shared_ptr<const IClipSamples>& clip, bool loop) {
  if (auto* state = Find(channel)) {
    // A null clip leaves the channel idle, because IsBusy tests the clip first. Volume and panning
    // carry over from the previous clip.
    state->clip = clip;
    state->loop = loop;
    state->paused = false;
    state->startedSeconds = Now();
    state->pausedTotalSeconds = 0.0;
  }
}

void NullAudioBackend::Stop(int channel) {
  if (auto* state = Find(channel)) {
    state->clip.reset();
    state->paused = false;
  }
}

void NullAudioBackend::Pause(int channel) {
  // A second Pause must not move pausedAtSeconds, or the time already spent paused would count as
  // played.
  if (auto* state = Find(channel); state != nullptr && state->clip && !state->paused) {
    state->paused = true;
    state->pausedAtSeconds = Now();
  }
}

void NullAudioBackend::Resume(int channel) {
  if (auto* state = Find(channel); state != nullptr && state->paused) {
    state->paused = false;
    state->pausedTotalSeconds += Now() - state->pausedAtSeconds;
  }
}

void NullAudioBackend::SetVolume(int channel, float volume) {
  if (auto* state = Find(channel)) state->volume = volume;
}

void NullAudioBackend::SetPanning(int channel, float left, float right) {
  if (auto* state = Find(channel)) {
    state->left = left;
    state->right = right;
  }
}

bool NullAudioBackend::IsBusy(int channel) const {
  if (channel < 0 || channel >= ChannelCount()) return false;
  const auto& state = channels_[static_cast<std::size_t>(channel)];
  if (!state.clip) return false;
  // The current pause joins the total only in Resume, so a paused channel is answered before the
  // subtraction below.
  if (state.loop || state.paused) return true;
  // A 2 s clip started at 10 and paused from 11 to 14 has a total of 3, so it is busy until 15.
  return Now() - state.startedSeconds - state.pausedTotalSeconds < state.clip->LengthSeconds();
}

}  // namespace stage
