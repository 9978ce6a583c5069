/*
 * Builds small WAV files in memory and checks what AudioClip reads from them, or which error it
 * gives for input it can't use. The byte helpers append fields to a vector, and Wav strings them
 * into a header, an optional extra chunk and silent data, which the tests use whole or cut short.
 */
#include "platform/core/audio_clip.h"

#include <gtest/gtest.h>


namespace Platform {
namespace {

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  // Lowest byte first, as WAV stores numbers; shifting gives that order on any host.
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void PutId(std::vector<std::uint8_t>& out, const char* id) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(id[i]));
}

// A 16-bit PCM WAV with `dataBytes` of silence, optionally with an odd-sized
// chunk before the data (which RIFF pads to an even size).
std::vector<std::uint8_t> Wav(int rate, int channels, std::uint32_t dataBytes, bool extraChunk = false) {
  std::vector<std::uint8_t> out;
  PutId(out, "RIFF");
  // The overall size stays 0, so the reader has to go by the chunks and not by this field.
  Put32(out, 0);
  PutId(out, "WAVE");
  PutId(out, "fmt ");
  Put32(out, 16);
  Put16(out, 1);
  Put16(out, static_cast<std::uint16_t>(channels));
  Put32(out, static_cast<std::uint32_t>(rate));
  Put32(out, static_cast<std::uint32_t>(rate * channels * 2));
  Put16(out, static_cast<std::uint16_t>(channels * 2));
  Put16(out, 16);
  if (extraChunk) {
    PutId(out, "LIST");
    // The size leaves out the pad byte. A reader that skips 3 bytes instead of 4 would land on the
    // pad and miss the data chunk.
    Put32(out, 3);
    PutId(out, "abc");  // three bytes and the pad byte
  }
  PutId(out, "data");
  Put32(out, dataBytes);
  out.resize(out.size() + dataBytes, 0);
  return out;
}

TEST(AudioClipTest, LengthComesFromTheWavHeader) {
  // One 16-bit channel at 22050 Hz takes 44100 bytes a second, so 22050 bytes last 0.5 s.
  auto clip = AudioClip::FromWavBytes("move", Wav(22050, 1, 22050));
  ASSERT_TRUE(clip) << clip.error();
  EXPECT_DOUBLE_EQ((*clip)->length, 0.5);
  EXPECT_EQ((*clip)->frequency, 22050);
  EXPECT_EQ((*clip)->channels, 1);
  EXPECT_EQ((*clip)->name, "move");

  auto stereo = AudioClip::FromWavBytes("win", Wav(44100, 2, 44100 * 4 * 2, /*extraChunk=*/true));
  ASSERT_TRUE(stereo) << stereo.error();
  EXPECT_DOUBLE_EQ((*stereo)->length, 2.0);
}

TEST(AudioClipTest, TruncatedAndForeignFilesAreHandled) {
  std::vector<std::uint8_t> cut = Wav(8000, 1, 16000);
  // The header still declares 16000 bytes, which is 1 s; the 8000 left give 0.5 s.
  cut.resize(cut.size() - 8000);  // half the samples missing: the clip is as long as what is there
  auto clip = AudioClip::FromWavBytes("cut", cut);
  ASSERT_TRUE(clip);
  EXPECT_DOUBLE_EQ((*clip)->length, 0.5);

  std::vector<std::uint8_t> ogg = {'O', 'g', 'g', 'S', 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(AudioClip::FromWavBytes("x", ogg).error(), "x: not a WAV file");
  std::vector<std::uint8_t> noData = Wav(8000, 1, 0);
  // 12 bytes of RIFF header and 24 of format chunk: the cut falls right before the data chunk.
  noData.resize(36);
  EXPECT_EQ(AudioClip::FromWavBytes("y", noData).error(), "y: WAV file has no data chunk");
  EXPECT_FALSE(AudioClip::FromWavFile("/nonexistent/clip.wav"));
}

}  // namespace
}  // namespace Platform
