// A tiny additive/subtractive synthesiser for placeholder clips: tones, sweeps and filtered noise
// mixed into one mono float buffer.
#pragma once

#include <cstdint>
#include <vector>

namespace soundgen {

// xorshift32: deterministic, so every build writes identical clips.
class Random final {
 public:
  explicit Random(std::uint32_t seed) : state_(seed == 0 ? 0x9E3779B9U : seed) {}
  // Uniform in [-1, 1].
  [[nodiscard]] double Next();
  // Uniform integer in [0, count).
  [[nodiscard]] int Below(int count);

 private:
  std::uint32_t state_;
};

enum class Wave { Sine, Square, Saw, Triangle };

// Linear attack, then exponential-ish decay to silence at the end of the note.
struct Envelope {
  double attackSeconds = 0.005;
  double releaseSeconds = 0.05;
  double decayPower = 1.0;  // 1 linear fall after the attack, higher falls faster
};

struct Tone {
  double startSeconds = 0.0;
  double durationSeconds = 0.1;
  double startHz = 440.0;
  double endHz = 440.0;  // a sweep when different from startHz
  double amplitude = 0.5;
  Wave wave = Wave::Sine;
  Envelope envelope{};
  double vibratoHz = 0.0;
  double vibratoDepth = 0.0;  // fraction of the frequency
};

struct Noise {
  double startSeconds = 0.0;
  double durationSeconds = 0.1;
  double amplitude = 0.5;
  double lowPassStartHz = 4000.0;
  double lowPassEndHz = 4000.0;
  Envelope envelope{};
};

class Synth final {
 public:
  Synth(int sampleRate, double lengthSeconds, std::uint32_t seed);

  void Add(const Tone& tone);
  void Add(const Noise& noise);
  // Scales the whole buffer so that its peak is `peak` (no-op on silence).
  void Normalize(double peak);

  [[nodiscard]] const std::vector<float>& Samples() const { return samples_; }
  [[nodiscard]] int SampleRate() const { return sampleRate_; }

 private:
  [[nodiscard]] static double EnvelopeAt(const Envelope& envelope, double t, double duration);
  [[nodiscard]] std::size_t IndexOf(double seconds) const;
  // Adds envelope x source(progress 0..1, seconds into the sound) over the sound's samples.
  template <typename Source>
  void Render(double startSeconds, double durationSeconds, const Envelope& envelope, Source source);

  int sampleRate_;
  std::vector<float> samples_;
  Random random_;
};

}  // namespace soundgen
