#include "content/generators/sound/hall_sounds.h"

#include <cmath>

namespace SoundGen {
namespace {

float NoteHz(int semitonesFromA4) { return 440.0f * std::pow(2.0f, static_cast<float>(semitonesFromA4) / 12.0f); }

Samples HallMusic() {
  // Four bars of six seconds (I - vi - IV - V in C): a soft pad under a
  // slow arpeggio. Every note has died away before the loop turns, so the
  // end meets the start without a seam.
  constexpr float kBar = kHallMusicSeconds / 4.0f;
  const int chords[4][3] = {{-9, -5, -2}, {-12, -9, -5}, {-16, -12, -9}, {-14, -10, -7}};
  const int arpeggio[8] = {0, 1, 2, 1, 0, 2, 1, 2};
  Samples mix;
  for (int bar = 0; bar < 4; ++bar) {
    const float start = kBar * static_cast<float>(bar);
    for (int note : chords[bar]) {
      const float hz = NoteHz(note);
      MixInto(mix, Render(Tone{hz, hz, kBar - 0.3f, 0.8f, 0.5f, 0.10f, Wave::Sine, {0.2f}}), start);
    }
    for (int step = 0; step < 8; ++step) {
      const float hz = NoteHz(chords[bar][arpeggio[step]] + 12);
      MixInto(mix, Render(Tone{hz, hz, 0.7f, 0.01f, 4.0f, 0.16f, Wave::Triangle, {0.15f}}),
              start + 0.7f * static_cast<float>(step));
    }
  }
  mix.resize(static_cast<std::size_t>(kHallMusicSeconds * kSampleRate), 0.0f);
  Finish(mix, 0.5f);
  return mix;
}

Samples ButtonClick() {
  Samples mix = Render(Tone{1400, 1100, 0.04f, 0.001f, 90, 0.6f, Wave::Sine, {0.2f}});
  MixInto(mix, Render(Noise{0.01f, 0.0005f, 350, 0.25f, 2500, 2500, 9000, 9000, 71}), 0);
  Finish(mix, 0.55f);
  return mix;
}

Samples CreditsAppear() {
  // Coins poured out: quick bright pings over a shimmer.
  Samples mix;
  for (int i = 0; i < 6; ++i) {
    const float hz = NoteHz(22 + (i * 5) % 7);
    MixInto(mix, Render(Tone{hz, hz, 0.18f, 0.002f, 18, 0.3f, Wave::Sine, {0.5f, 0.2f}}), 0.05f * static_cast<float>(i));
  }
  MixInto(mix, Render(Noise{0.35f, 0.02f, 8, 0.08f, 4000, 6000, 12000, 14000, 81}), 0);
  Finish(mix, 0.55f);
  return mix;
}

Samples DiamondsAppear() {
  // A glassy rising sweep with two high bells.
  Samples mix = Render(Tone{NoteHz(15), NoteHz(27), 0.3f, 0.01f, 6, 0.25f, Wave::Sine, {0.3f}});
  MixInto(mix, Render(Tone{NoteHz(27), NoteHz(27), 0.35f, 0.002f, 9, 0.3f, Wave::Sine, {0.4f, 0.15f, 0.05f}}), 0.12f);
  MixInto(mix, Render(Tone{NoteHz(34), NoteHz(34), 0.3f, 0.002f, 10, 0.25f, Wave::Sine, {0.3f}}), 0.2f);
  Finish(mix, 0.55f);
  return mix;
}

Samples AssetsDings() {
  // The counter running up: three quick dings.
  Samples mix;
  for (int i = 0; i < 3; ++i) {
    const float hz = NoteHz(24 + 4 * i);
    MixInto(mix, Render(Tone{hz, hz, 0.2f, 0.002f, 14, 0.3f, Wave::Sine, {0.35f, 0.1f}}), 0.08f * static_cast<float>(i));
  }
  Finish(mix, 0.5f);
  return mix;
}

}  // namespace

std::vector<PackagedSound> HallSounds() {
  return {
      {"HallPackage", "bgm_hall", HallMusic()},
      {"HallPackage", "audio_creditsappear", CreditsAppear()},
      {"HallPackage", "audio_diamondsappear", DiamondsAppear()},
      {"HallPackage", "audio_assetsdings", AssetsDings()},
      {"PrePackage", "sound_click_cmn", ButtonClick()},
  };
}

}  // namespace SoundGen
