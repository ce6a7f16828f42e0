/*
 * Plays one clip on a voice of its own and overlapping one-shots on leased channels, all on the
 * audio system the source is bound to. Play and PlayOneShot bind it when needed; the setters and
 * the late update only push volume, mute and spatial mix to what already exists. Since channels
 * are reused, a one-shot is touched only while its lease still holds.
 */
#include "stage/audio/AudioSource.h"

#include <algorithm>

#include "stage/audio/AudioListener.h"
#include "stage/core/Object.h"

namespace stage {

namespace {
float Clamp01(float value) { return std::clamp(value, 0.0F, 1.0F); }
}  // namespace

AudioSource::AudioSource(const AudioSource& other)
    : ComponentOf(other),
      clip_(other.clip_),
      volume_(other.volume_),
      mute_(other.mute_),
      loop_(other.loop_),
      spatial_(other.spatial_) {}

AudioSource::~AudioSource() { StopAll(); }

bool AudioSource::Bound() const { return system_ != nullptr && systemLife_.Alive(); }

AudioSystem& AudioSource::System() {
  // Bound on first use to the system current at that time; a source that outlived its system
  // starts afresh with the current one.
  if (!Bound()) {
    // Leases of the old system must go before the new one is bound, since their channel numbers
    // would refer to unrelated channels there.
    voice_.reset();
    oneShots_.clear();
    system_ = &AudioSystem::Current();
    systemLife_ = system_->Life();
  }
  return *system_;
}

AudioVoice& AudioSource::Voice() {
  auto& system = System();
  if (!voice_) voice_ = std::make_unique<AudioVoice>(system);
  return *voice_;
}

void AudioSource::SetVolume(float volume) {
  volume_ = Clamp01(volume);
  Refresh();
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  Refresh();
}

void AudioSource::SetSpatialBlend(float blend) {
  spatial_.spatialBlend = Clamp01(blend);
  Refresh();
}

void AudioSource::SetMinDistance(float distance) {
  spatial_.minDistance = std::max(distance, 0.0F);
  // Raising the minimum pushes the maximum up: 1 to 10 with a new minimum of 15 becomes 15 to 15.
  // SetMaxDistance instead stops at the minimum.
  spatial_.maxDistance = std::max(spatial_.maxDistance, spatial_.minDistance);
  Refresh();
}

void AudioSource::SetMaxDistance(float distance) {
  spatial_.maxDistance = std::max(distance, spatial_.minDistance);
  Refresh();
}

SpatialMix AudioSource::CurrentMix() const {
  const AudioListener* listener = AudioListener::Active();
  if (spatial_.spatialBlend <= 0.0F || listener == nullptr) return {};
  const Vector3 offset = GetTransform().Position() - listener->Position();
  return Spatializer::Compute(spatial_, offset.x, offset.y, offset.z);
}

bool AudioSource::Sounding(const OneShot& shot) const {
  // The order matters: the system pointer may be used only while bound, and a busy channel counts
  // only if the lease still owns it, as it may be playing another owner's clip.
  return Bound() && system_->Owns(shot.lease) && system_->Backend().IsBusy(shot.lease.channel);
}

void AudioSource::Refresh() {
  // Runs before the bound check so that leases of a system that has gone are dropped too.
  std::erase_if(oneShots_, [this](const OneShot& shot) { return !Sounding(shot); });
  if (!Bound()) return;
  const SpatialMix mix = CurrentMix();
  if (voice_) {
    voice_->SetGain(BaseGain(mix));
    voice_->SetPan(mix.pan);
  }
  const auto speakers = Spatializer::Balance(mix.pan);
  for (const auto& shot : oneShots_) {
    // Volume 0.5, mix gain 0.8 and a one-shot scale of 0.5 give 0.2.
    system_->Backend().SetVolume(shot.lease.channel, BaseGain(mix) * shot.volumeScale);
    system_->Backend().SetPanning(shot.lease.channel, speakers.left, speakers.right);
  }
}

void AudioSource::Play() {
  auto& voice = Voice();
  // Comes after Voice(), which may have just created the voice, and before playing, so the clip
  // starts with the current gain and pan.
  Refresh();
  voice.Play(clip_, loop_);
}

void AudioSource::Stop() {
  if (voice_) voice_->Stop();
}

void AudioSource::Pause() {
  if (voice_) voice_->Pause();
}

void AudioSource::UnPause() {
  if (voice_) voice_->UnPause();
}

bool AudioSource::IsPlaying() const { return voice_ && voice_->IsPlaying(); }

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
  if (clip.Empty()) return;
  // System() has to run first: it binds system_, which the lines below use directly.
  const ChannelLease lease = System().AcquireOneShot();
  const SpatialMix mix = CurrentMix();
  const auto speakers = Spatializer::Balance(mix.pan);
  const float scale = Clamp01(volumeScale);
  auto& mixer = system_->Backend();
  mixer.SetVolume(lease.channel, BaseGain(mix) * scale);
  mixer.SetPanning(lease.channel, speakers.left, speakers.right);
  mixer.Play(lease.channel, clip.Samples(), false);
  oneShots_.push_back({lease, scale});
}

int AudioSource::OneShotsPlaying() const {
  // Ended one-shots stay in the list until the next Refresh, so they are filtered here, not
  // removed.
  return static_cast<int>(std::count_if(oneShots_.begin(), oneShots_.end(), [this](const OneShot& shot) { return Sounding(shot); }));
}

void AudioSource::OnLateUpdate() { Refresh(); }

// A disabled source (or one on a deactivated object) falls silent, one-shots included.
void AudioSource::OnDisable() { StopAll(); }

void AudioSource::StopAll() {
  if (voice_) voice_->Stop();
  for (const auto& shot : oneShots_) {
    if (Sounding(shot)) system_->Backend().Stop(shot.lease.channel);
  }
  oneShots_.clear();
}

}  // namespace stage
