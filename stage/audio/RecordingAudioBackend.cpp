/*
 * Writes calls into a shared list and lets the null backend carry them out, so both the history
 * and the resulting channel state can be examined. Channel calls are recorded before they are
 * forwarded, even when the channel number is out of range and the null backend ignores it. The
 * list is guarded by a mutex, and Calls returns copies that later recording does not change.
 */
#include "stage/audio/RecordingAudioBackend.h"

#include <algorithm>
#include <iterator>

#include "stage/base/Clock.h"

namespace stage {

namespace {
AudioCall Call(AudioCallKind kind, int channel) {
  AudioCall call;
  // The time is read before Record takes the lock, so entries from two threads can stand slightly
  // out of time order.
  call.timeSeconds = Clocks::Monotonic().NowSeconds();
  call.kind = kind;
  call.channel = channel;
  return call;
}
}  // namespace

void RecordingAudioBackend::Record(AudioCall call) {
  const std::lock_guard lock(mutex_);
  calls_.push_back(std::move(call));
}

std::vector<AudioCall> RecordingAudioBackend::Calls() const {
  const std::lock_guard lock(mutex_);
  return calls_;
}

std::vector<AudioCall> RecordingAudioBackend::Calls(AudioCallKind kind) const {
  const std::lock_guard lock(mutex_);
  std::vector<AudioCall> matching;
  std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(matching),
               [kind](const AudioCall& call) { return call.kind == kind; });
  return matching;
}

void RecordingAudioBackend::Clear() {
  const std::lock_guard lock(mutex_);
  calls_.clear();
}

Result<std::shared_ptr<const IClipSamples>> RecordingAudioBackend::LoadClip(const std::filesystem::path& file) {
  // Loading comes first because the entry needs its outcome; the recorded time is therefore when
  // decoding ended. The lock is not held meanwhile, so other calls can still be recorded.
  auto loaded = NullAudioBackend::LoadClip(file);
  auto call = Call(AudioCallKind::Load, -1);
  call.clip = file.stem().string();
  call.ok = loaded.HasValue();
  Record(std::move(call));
  return loaded;
}

void RecordingAudioBackend::EnsureChannels(int count) {
  // Only real growth is recorded: with 16 channels, asking for 8 leaves no entry, while asking for
  // 24 leaves one whose channel is 24.
  if (count > ChannelCount()) Record(Call(AudioCallKind::EnsureChannels, count));
  NullAudioBackend::EnsureChannels(count);
}

void RecordingAudioBackend::Play(int channel, const std::shared_ptr<const IClipSamples>& clip, bool loop) {
  auto call = Call(AudioCallKind::Play, channel);
  call.clip = clip ? clip->File().stem().string() : std::string();
  call.loop = loop;
  Record(std::move(call));
  NullAudioBackend::Play(channel, clip, loop);
}

void RecordingAudioBackend::Stop(int channel) {
  Record(Call(AudioCallKind::Stop, channel));
  NullAudioBackend::Stop(channel);
}

void RecordingAudioBackend::Pause(int channel) {
  Record(Call(AudioCallKind::Pause, channel));
  NullAudioBackend::Pause(channel);
}

void RecordingAudioBackend::Resume(int channel) {
  Record(Call(AudioCallKind::Resume, channel));
  NullAudioBackend::Resume(channel);
}

void RecordingAudioBackend::SetVolume(int channel, float volume) {
  auto call = Call(AudioCallKind::Volume, channel);
  call.volume = volume;
  Record(std::move(call));
  NullAudioBackend::SetVolume(channel, volume);
}

void RecordingAudioBackend::SetPanning(int channel, float left, float right) {
  auto call = Call(AudioCallKind::Panning, channel);
  call.left = left;
  call.right = right;
  Record(std::move(call));
  NullAudioBackend::SetPanning(channel, left, right);
}

}  // namespace stage
