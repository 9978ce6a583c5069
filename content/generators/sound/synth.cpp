/*
 * Computes clips sample by sample from tone and noise descriptions, adds them together and brings
 * the result to a set loudness. Both renderers follow the same path: a raw wave or filtered noise,
 * times level, times envelope. Mixing doesn't limit the sum, so Finish belongs after the last
 * MixInto.
 */
#include "content/generators/sound/synth.h"

#include <algorithm>
#include <cmath>

namespace SoundGen {
namespace {

constexpr float kTwoPi = 6.28318530718f;

// Phase counts whole cycles, not radians, and only its fraction matters: 2.25 gives the same value
// as 0.25.
float Oscillate(Wave wave, float phase) {
  const float t = phase - std::floor(phase);
  switch (wave) {
    case Wave::Sine: return std::sin(kTwoPi * t);
    case Wave::Triangle: return 4.0f * std::abs(t - 0.5f) - 1.0f;
    case Wave::Square: return t < 0.5f ? 0.8f : -0.8f;
    case Wave::Saw: return 2.0f * t - 1.0f;
  }
  return 0.0f;
}

// With an attack of zero the first test fails at time 0, so nothing is divided by zero.
float Envelope(float time, float attack, float decay) {
  if (time < attack) return time / attack;
  return decay > 0.0f ? std::exp(-decay * (time - attack)) : 1.0f;
}

int SampleCount(float seconds) { return static_cast<int>(seconds * static_cast<float>(kSampleRate)); }

// One-pole low-pass coefficient for a cut-off frequency.
float LowPassAlpha(float hz) {
  const float dt = 1.0f / static_cast<float>(kSampleRate);
  const float rc = 1.0f / (kTwoPi * hz);
  return dt / (rc + dt);
}

// Equal steps of progress give equal pitch ratios: from 400 to 100 Hz, halfway is 200, not 250.
// Both ends must be above zero.
float Glide(float from, float to, float progress) { return from * std::pow(to / from, progress); }

}  // namespace

Samples Render(const Tone& tone) {
  const int n = SampleCount(tone.seconds);
  Samples out(static_cast<std::size_t>(n));
  float phase = 0.0f;
  std::vector<float> partialPhases(tone.overtones.size(), 0.0f);
  for (int i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(kSampleRate);
    const float hz = Glide(tone.startHz, tone.endHz, static_cast<float>(i) / static_cast<float>(n));
    // Phase is summed step by step because the pitch glides; multiplying the current pitch by the
    // time would bend it wrongly.
    phase += hz / static_cast<float>(kSampleRate);
    float v = Oscillate(tone.wave, phase);
    for (std::size_t k = 0; k < tone.overtones.size(); ++k) {
      // Overtone 0 is the second partial, hence k + 2.
      partialPhases[k] += hz * static_cast<float>(k + 2) / static_cast<float>(kSampleRate);
      // Higher partials fade faster, as a struck bell's do.
      v += tone.overtones[k] * std::sin(kTwoPi * partialPhases[k]) * std::exp(-tone.decay * t * static_cast<float>(k + 1));
    }
    out[static_cast<std::size_t>(i)] = v * tone.level * Envelope(t, tone.attack, tone.decay);
  }
  return out;
}

Samples Render(const Noise& noise) {
  const int n = SampleCount(noise.seconds);
  Samples out(static_cast<std::size_t>(n));
  // The added 1 keeps seed 0 from giving a zero state, on which the xorshift below would stick.
  std::uint32_t state = noise.seed * 2654435761u + 1u;
  float low = 0.0f, lowOfLow = 0.0f;
  for (int i = 0; i < n; ++i) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // The low 24 bits map to -1 up to just under 1; 0x800000 gives 0.
    const float white = static_cast<float>(state & 0xffffff) / 8388608.0f - 1.0f;
    const float progress = static_cast<float>(i) / static_cast<float>(n);
    // Band-pass as the difference of two low-passes.
    low += LowPassAlpha(Glide(noise.highHzStart, noise.highHzEnd, progress)) * (white - low);
    lowOfLow += LowPassAlpha(Glide(noise.lowHzStart, noise.lowHzEnd, progress)) * (low - lowOfLow);
    const float t = static_cast<float>(i) / static_cast<float>(kSampleRate);
    out[static_cast<std::size_t>(i)] = (low - lowOfLow) * noise.level * Envelope(t, noise.attack, noise.decay);
  }
  return out;
}

void MixInto(Samples& mix, const Samples& part, float atSeconds) {
  const auto start = static_cast<std::size_t>(SampleCount(atSeconds));
  // The mix grows with silence, so a part may start beyond its present end.
  if (mix.size() < start + part.size()) mix.resize(start + part.size(), 0.0f);
  for (std::size_t i = 0; i < part.size(); ++i) mix[start + i] += part[i];
}

void Finish(Samples& samples, float peak) {
  float loudest = 0.0f;
  for (float s : samples) loudest = std::max(loudest, std::abs(s));
  // A silent clip stays as it is, since scaling would divide by zero.
  if (loudest > 0.0f) {
    for (float& s : samples) s *= peak / loudest;
  }
  // 44100 / 200 is 220 samples, about 5 ms; a shorter clip fades over its whole length.
  const std::size_t fade = std::min<std::size_t>(samples.size(), static_cast<std::size_t>(kSampleRate / 200));
  for (std::size_t i = 0; i < fade; ++i) {
    // Runs backwards from the end: the last sample is multiplied by 0, earlier ones by steadily
    // more.
    samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
  }
}

}  // namespace SoundGen
