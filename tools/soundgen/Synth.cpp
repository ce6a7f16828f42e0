/*
 * Mixes tones and filtered noise into one float buffer. Both Add overloads hand a per-sample
 * source to Render, which finds the sample range, applies the envelope and adds to what is already
 * there. Normalize should come after the last Add, since it scales only what the buffer holds at
 * that time.
 */
#include "tools/soundgen/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

namespace {
// The phase counts whole cycles, not radians, and only its fraction matters. The triangle starts
// at its peak: 1 at cycle 0, -1 at 0.5.
double Oscillator(Wave wave, double phase) {
  const double cycle = phase - std::floor(phase);
  switch (wave) {
    case Wave::Sine:
      return std::sin(2.0 * std::numbers::pi * cycle);
    case Wave::Square:
      return cycle < 0.5 ? 1.0 : -1.0;
    case Wave::Saw:
      return 2.0 * cycle - 1.0;
    case Wave::Triangle:
      return 4.0 * std::abs(cycle - 0.5) - 1.0;
  }
  return 0.0;
}
}  // namespace

Synth::Synth(int sampleRate, double lengthSeconds, std::uint32_t seed)
    : sampleRate_(sampleRate),
      samples_(static_cast<std::size_t>(std::lround(lengthSeconds * sampleRate)), 0.0F),
      random_(seed) {}

// Zero would map to itself for ever, which is why the constructor replaces a zero seed.
double Random::Next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<double>(state_) / 4294967295.0 * 2.0 - 1.0;
}

int Random::Below(int count) {
  // Next can return exactly 1, which would give count itself, so the result is capped. count must
  // be at least 1.
  return std::min(count - 1, static_cast<int>((Next() + 1.0) * 0.5 * count));
}

double Synth::EnvelopeAt(const Envelope& envelope, double t, double duration) {
  if (t < envelope.attackSeconds) return t / envelope.attackSeconds;
  const double releaseStart = duration - envelope.releaseSeconds;
  // Keeps the divisor positive when attack and release fill the whole sound.
  const double body = std::max(releaseStart - envelope.attackSeconds, 1e-9);
  double level = 1.0;
  // At power 1 the level holds until the release; at 2 it falls in a straight line, and at 3 it is
  // 0.25 halfway.
  if (envelope.decayPower > 1.0) {
    level = std::pow(1.0 - std::clamp((t - envelope.attackSeconds) / body, 0.0, 1.0), envelope.decayPower - 1.0);
  }
  if (t > releaseStart) level *= std::max(0.0, (duration - t) / envelope.releaseSeconds);
  return level;
}

// Times outside the buffer are clamped to its ends, so Render cannot write past it.
std::size_t Synth::IndexOf(double seconds) const {
  return std::min(samples_.size(), static_cast<std::size_t>(std::max(0.0, seconds * sampleRate_)));
}

template <typename Source>
void Synth::Render(double startSeconds, double durationSeconds, const Envelope& envelope, Source source) {
  const std::size_t first = IndexOf(startSeconds);
  const std::size_t last = IndexOf(startSeconds + durationSeconds);
  for (std::size_t i = first; i < last; ++i) {
    const double t = static_cast<double>(i - first) / sampleRate_;
    samples_[i] += static_cast<float>(EnvelopeAt(envelope, t, durationSeconds) * source(t / durationSeconds, t));
  }
}

void Synth::Add(const Tone& tone) {
  double phase = 0.0;
  Render(tone.startSeconds, tone.durationSeconds, tone.envelope, [&](double progress, double t) {
    // Sweeps by equal ratios, as pitch is heard: 200 to 800 Hz passes 400 Hz halfway. Both
    // frequencies must be above zero.
    double hz = tone.startHz * std::pow(tone.endHz / tone.startHz, progress);
    if (tone.vibratoHz > 0.0) hz *= 1.0 + tone.vibratoDepth * std::sin(2.0 * std::numbers::pi * tone.vibratoHz * t);
    // Summing the phase sample by sample keeps the wave continuous while the frequency changes;
    // Render has to call this in order.
    phase += hz / sampleRate_;
    return tone.amplitude * Oscillator(tone.wave, phase);
  });
}

void Synth::Add(const Noise& noise) {
  double filtered = 0.0;
  Render(noise.startSeconds, noise.durationSeconds, noise.envelope, [&](double progress, double) {
    const double cutoffHz = noise.lowPassStartHz + (noise.lowPassEndHz - noise.lowPassStartHz) * progress;
    // One-pole low-pass: the smoothing factor follows the swept cut-off.
    const double alpha = 1.0 - std::exp(-2.0 * std::numbers::pi * cutoffHz / sampleRate_);
    // All noises draw from one generator, so the order of Add calls affects the samples.
    filtered += alpha * (random_.Next() - filtered);
    return noise.amplitude * filtered;
  });
}

void Synth::Normalize(double peak) {
  float loudest = 0.0F;
  for (const float sample : samples_) loudest = std::max(loudest, std::abs(sample));
  if (loudest <= 0.0F) return;
  const auto gain = static_cast<float>(peak / loudest);
  for (float& sample : samples_) sample *= gain;
}

}  // namespace soundgen
