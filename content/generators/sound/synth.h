#pragma once
// A very small synthesiser: mono float samples at one rate, tones with
// envelopes, shaped noise, and mixing. Every sound of the tables is made from
// these pieces, so the build needs no recorded audio.

#include <cstdint>
#include <vector>

namespace SoundGen {

inline constexpr int kSampleRate = 44100;

using Samples = std::vector<float>;

enum class Wave { Sine, Triangle, Square, Saw };

struct Tone {
  float startHz = 440.0f;
  float endHz = 440.0f;   // glides exponentially from startHz
  float seconds = 0.2f;
  float attack = 0.005f;  // seconds to full level
  float decay = 8.0f;     // exponential decay rate per second after the attack (0: hold)
  float level = 0.5f;
  Wave wave = Wave::Sine;
  // Partials over the fundamental (2x, 3x, ...) with their levels, for bells.
  std::vector<float> overtones;
};

Samples Render(const Tone& tone);

struct Noise {
  float seconds = 0.1f;
  float attack = 0.002f;
  float decay = 30.0f;
  float level = 0.5f;
  // A band of the noise: the low cut and high cut, gliding from start to end.
  float lowHzStart = 200.0f, lowHzEnd = 200.0f;
  float highHzStart = 6000.0f, highHzEnd = 6000.0f;
  std::uint32_t seed = 1;
};

Samples Render(const Noise& noise);

// Adds `part` into `mix` starting `atSeconds` in, growing `mix` as needed.
void MixInto(Samples& mix, const Samples& part, float atSeconds);
// Scales so the loudest sample reaches `peak`, and fades the last few
// milliseconds so a clip never ends in a click.
void Finish(Samples& samples, float peak);

}  // namespace SoundGen
