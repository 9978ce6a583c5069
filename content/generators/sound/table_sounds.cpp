#include "content/generators/sound/table_sounds.h"

#include <cmath>

namespace SoundGen {
namespace {

float NoteHz(int semitonesFromA4) { return 440.0f * std::pow(2.0f, static_cast<float>(semitonesFromA4) / 12.0f); }

Samples ButtonClick() {
  Samples mix;
  MixInto(mix, Render(Tone{1900, 1500, 0.035f, 0.001f, 110, 0.6f, Wave::Sine, {}}), 0);
  MixInto(mix, Render(Noise{0.012f, 0.0005f, 300, 0.3f, 2000, 2000, 9000, 9000, 11}), 0);
  Finish(mix, 0.6f);
  return mix;
}

Samples Error() {
  // Two low buzzes, the second lower: "no".
  Samples mix;
  MixInto(mix, Render(Tone{233, 220, 0.13f, 0.005f, 6, 0.4f, Wave::Square, {}}), 0);
  MixInto(mix, Render(Tone{185, 175, 0.2f, 0.005f, 7, 0.4f, Wave::Square, {}}), 0.14f);
  Finish(mix, 0.55f);
  return mix;
}

Samples Move() {
  // A card slid and set down: a short brush of noise and a soft knock.
  Samples mix;
  MixInto(mix, Render(Noise{0.09f, 0.01f, 35, 0.5f, 900, 1500, 5000, 7000, 21}), 0);
  MixInto(mix, Render(Tone{180, 110, 0.06f, 0.002f, 60, 0.5f, Wave::Sine, {}}), 0.05f);
  Finish(mix, 0.6f);
  return mix;
}

Samples MoveToWaste() {
  // A lighter flick as a card turns over from the stock.
  Samples mix;
  MixInto(mix, Render(Noise{0.07f, 0.004f, 50, 0.5f, 1800, 2500, 8000, 9000, 33}), 0);
  MixInto(mix, Render(Tone{320, 260, 0.04f, 0.002f, 80, 0.25f, Wave::Sine, {}}), 0.02f);
  Finish(mix, 0.5f);
  return mix;
}

Samples MoveToPack() {
  // The waste gathered back onto the stock: a short riffle of flicks.
  Samples mix;
  for (int i = 0; i < 6; ++i) {
    MixInto(mix, Render(Noise{0.05f, 0.003f, 60, 0.4f, 1500, 2200, 7000, 8000, 40u + static_cast<std::uint32_t>(i)}),
            0.028f * static_cast<float>(i));
  }
  MixInto(mix, Render(Tone{150, 100, 0.08f, 0.002f, 40, 0.4f, Wave::Sine, {}}), 0.17f);
  Finish(mix, 0.55f);
  return mix;
}

Samples MoveToAce(int step) {
  // Bell tones up the major scale from C5, so quick foundation moves climb.
  static const int kScale[kMoveToAceSteps] = {3, 5, 7, 8, 10, 12, 14, 15};
  const float hz = NoteHz(kScale[step]);
  Samples mix = Render(Tone{hz, hz, 0.45f, 0.003f, 7, 0.45f, Wave::Sine, {0.35f, 0.12f, 0.06f}});
  MixInto(mix, Render(Tone{hz * 2, hz * 2, 0.2f, 0.002f, 14, 0.12f, Wave::Triangle, {}}), 0);
  Finish(mix, 0.55f);
  return mix;
}

Samples Win() {
  // A bright arpeggio up a C major chord, then the chord held.
  Samples mix;
  const int notes[] = {3, 7, 10, 15, 19};
  for (int i = 0; i < 5; ++i) {
    const float hz = NoteHz(notes[i]);
    MixInto(mix, Render(Tone{hz, hz, 0.5f, 0.004f, 5, 0.35f, Wave::Triangle, {0.25f}}), 0.11f * static_cast<float>(i));
  }
  for (int note : {3, 7, 10, 15}) {
    const float hz = NoteHz(note);
    MixInto(mix, Render(Tone{hz, hz, 1.1f, 0.02f, 2.2f, 0.22f, Wave::Sine, {0.3f, 0.1f}}), 0.6f);
  }
  Finish(mix, 0.65f);
  return mix;
}

Samples Hint() {
  // Two soft high pings: "look here".
  Samples mix;
  MixInto(mix, Render(Tone{NoteHz(19), NoteHz(19), 0.25f, 0.003f, 12, 0.35f, Wave::Sine, {0.2f}}), 0);
  MixInto(mix, Render(Tone{NoteHz(26), NoteHz(26), 0.3f, 0.003f, 10, 0.3f, Wave::Sine, {0.2f}}), 0.09f);
  Finish(mix, 0.45f);
  return mix;
}

Samples WindowOpen() {
  Samples mix;
  MixInto(mix, Render(Tone{420, 900, 0.14f, 0.01f, 14, 0.4f, Wave::Sine, {0.15f}}), 0);
  MixInto(mix, Render(Noise{0.12f, 0.02f, 20, 0.15f, 1200, 3000, 4000, 9000, 55}), 0);
  Finish(mix, 0.45f);
  return mix;
}

Samples WindowClose() {
  Samples mix;
  MixInto(mix, Render(Tone{900, 380, 0.14f, 0.005f, 16, 0.4f, Wave::Sine, {0.15f}}), 0);
  MixInto(mix, Render(Noise{0.12f, 0.005f, 25, 0.15f, 3000, 1200, 9000, 4000, 66}), 0);
  Finish(mix, 0.45f);
  return mix;
}

}  // namespace

std::vector<NamedSound> TableSounds() {
  std::vector<NamedSound> sounds = {
      {"ButtonClick", ButtonClick()}, {"Error", Error()},   {"Move", Move()},
      {"MoveToWaste", MoveToWaste()}, {"MoveToPack", MoveToPack()}, {"Win", Win()},
      {"Hint", Hint()},               {"WindowClose", WindowClose()}, {"WindowOpen", WindowOpen()},
  };
  for (int step = 0; step < kMoveToAceSteps; ++step) {
    sounds.push_back({"MoveToAce_" + std::to_string(step), MoveToAce(step)});
  }
  return sounds;
}

}  // namespace SoundGen
