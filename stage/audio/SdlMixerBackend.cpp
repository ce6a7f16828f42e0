/*
 * Maps numbered channels onto SDL2_mixer. Open brings up SDL audio, then the mixer and its
 * channels, undoing the earlier steps if the device cannot be opened; the destructor halts
 * playback before taking them down. The output format found by Open is kept as bytes per second,
 * from which LoadClip works out clip lengths. Channel numbers outside the allocated range are
 * ignored.
 */
#include "stage/audio/SdlMixerBackend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "stage/base/Log.h"

namespace stage {

namespace {

constexpr int kFrequency = 44100;
constexpr int kSpeakers = 2;
constexpr int kBufferFrames = 1024;
constexpr int kInitialChannels = 16;

// Sole owner of its chunk, which is freed with the last shared reference; a copy would free it
// twice.
class ChunkClip final : public IClipSamples {
 public:
  ChunkClip(std::filesystem::path file, Mix_Chunk* chunk, double lengthSeconds)
      : file_(std::move(file)), chunk_(chunk), lengthSeconds_(lengthSeconds) {}
  ~ChunkClip() override { Mix_FreeChunk(chunk_); }
  ChunkClip(const ChunkClip&) = delete;
  ChunkClip& operator=(const ChunkClip&) = delete;

  [[nodiscard]] double LengthSeconds() const override { return lengthSeconds_; }
  [[nodiscard]] const std::filesystem::path& File() const override { return file_; }
  [[nodiscard]] Mix_Chunk* Chunk() const { return chunk_; }

 private:
  std::filesystem::path file_;
  Mix_Chunk* chunk_;
  double lengthSeconds_;
};

// Scales 0..1 to SDL2_mixer's 0..255 with rounding: 0.5 gives 127.5, which becomes 128.
Uint8 SpeakerGain(float gain) { return static_cast<Uint8>(std::lround(std::clamp(gain, 0.0F, 1.0F) * 255.0F)); }

}  // namespace

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("No audio device: ") + SDL_GetError());
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kSpeakers, kBufferFrames) != 0) {
    Log::Warning(std::string("No audio device: ") + Mix_GetError());
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  int frequency = 0;
  Uint16 format = 0;
  int speakers = 0;
  // The device may settle on another format than the one requested, so the real one is queried;
  // 44100 Hz, stereo and 16-bit give 176400 bytes per second.
  Mix_QuerySpec(&frequency, &format, &speakers);
  const double bytesPerSecond = static_cast<double>(frequency) * speakers * (SDL_AUDIO_BITSIZE(format) / 8);
  return std::unique_ptr<SdlMixerBackend>(new SdlMixerBackend(Mix_AllocateChannels(kInitialChannels), bytesPerSecond));
}

SdlMixerBackend::SdlMixerBackend(int channels, double bytesPerSecond)
    : channels_(channels), bytesPerSecond_(bytesPerSecond) {}

SdlMixerBackend::~SdlMixerBackend() {
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Result<std::shared_ptr<const IClipSamples>> SdlMixerBackend::LoadClip(const std::filesystem::path& file) {
  using ClipResult = Result<std::shared_ptr<const IClipSamples>>;
  Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
  if (chunk == nullptr) return ClipResult::Fail(Mix_GetError());
  // Mix_LoadWAV has converted the samples to the output format, so alen is divided by the output's
  // byte rate, not the file's.
  const double lengthSeconds = bytesPerSecond_ > 0.0 ? chunk->alen / bytesPerSecond_ : 0.0;
  return ClipResult::Ok(std::make_shared<ChunkClip>(file, chunk, lengthSeconds));
}

void SdlMixerBackend::EnsureChannels(int count) {
  // Takes the count the mixer reports, so Valid follows what was really allocated.
  if (count > channels_) channels_ = Mix_AllocateChannels(count);
}

void SdlMixerBackend::Play(int channel, const std::shared_ptr<const IClipSamples>& clip, bool loop) {
  // A null clip, or one loaded by another backend, fails this cast and leaves the channel as it
  // was.
  const auto* chunk = dynamic_cast<const ChunkClip*>(clip.get());
  if (!Valid(channel) || chunk == nullptr) return;
  // The last argument counts repeats: 0 plays once, -1 loops without end. No reference to the clip
  // is kept here, so the caller must hold it while it sounds.
  if (Mix_PlayChannel(channel, chunk->Chunk(), loop ? -1 : 0) < 0) {
    Log::Warning(std::string("Could not play ") + chunk->File().string() + ": " + Mix_GetError());
  }
}

void SdlMixerBackend::Stop(int channel) {
  if (Valid(channel)) Mix_HaltChannel(channel);
}

void SdlMixerBackend::Pause(int channel) {
  if (Valid(channel)) Mix_Pause(channel);
}

void SdlMixerBackend::Resume(int channel) {
  if (Valid(channel)) Mix_Resume(channel);
}

void SdlMixerBackend::SetVolume(int channel, float volume) {
  if (Valid(channel)) Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME)));
}

void SdlMixerBackend::SetPanning(int channel, float left, float right) {
  if (Valid(channel)) Mix_SetPanning(channel, SpeakerGain(left), SpeakerGain(right));
}

// Mix_Playing also reports paused channels, as the interface asks.
bool SdlMixerBackend::IsBusy(int channel) const { return Valid(channel) && Mix_Playing(channel) != 0; }

}  // namespace stage
