/*
 * Turns WAV data into clips whose length, sample rate and channel count come from the header; no
 * sample is decoded. Both WAV entry points run ReadWav over the whole file in memory, then
 * MakeClip copies the facts into a new clip. They differ in what the clip keeps for playback: the
 * path of the file, or the bytes themselves. A clip is filled in while still mutable and handed
 * out as a pointer to const.
 */
#include "platform/core/audio_clip.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace Platform {
namespace {

// WAV numbers are little-endian. Each byte is widened to unsigned before its shift, because p[3]
// << 24 as an int would reach the sign bit from 0x80 up. The bytes 44 AC 00 00 give 0xAC44, which
// is 44100.
std::uint32_t Little32(const std::uint8_t* p) {
  return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[3]} << 24);
}
std::uint16_t Little16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

bool ChunkIs(const std::uint8_t* p, const char* id) {
  return p[0] == id[0] && p[1] == id[1] && p[2] == id[2] && p[3] == id[3];
}

struct WavFacts {
  int frequency = 0;
  int channels = 0;
  double length = 0.0;
};

// Walks the RIFF chunks for "fmt " and "data". A data chunk cut short (a
// truncated file) counts only the bytes that are there.
Result<WavFacts> ReadWav(const std::vector<std::uint8_t>& bytes) {
  const std::size_t size = bytes.size();
  if (size < 12 || !ChunkIs(bytes.data(), "RIFF") || !ChunkIs(bytes.data() + 8, "WAVE")) {
    return Result<WavFacts>::Fail("not a WAV file");
  }
  std::uint32_t byteRate = 0;
  WavFacts facts;
  bool haveFormat = false;
  // Chunks start after the 12 bytes of RIFF, size and WAVE; the size stated there is not used.
  std::size_t at = 12;
  while (at + 8 <= size) {
    const std::uint8_t* chunk = bytes.data() + at;
    const std::uint32_t chunkSize = Little32(chunk + 4);
    const std::size_t body = at + 8;
    if (ChunkIs(chunk, "fmt ")) {
      // Both the stated size and the bytes really present must cover the 16 basic format bytes.
      if (chunkSize < 16 || body + 16 > size) return Result<WavFacts>::Fail("WAV format chunk is too short");
      facts.channels = Little16(bytes.data() + body + 2);
      facts.frequency = static_cast<int>(Little32(bytes.data() + body + 4));
      byteRate = Little32(bytes.data() + body + 8);
      // byteRate divides the data size below, so a zero must not get through.
      if (facts.channels == 0 || facts.frequency == 0 || byteRate == 0) {
        return Result<WavFacts>::Fail("WAV format states no channels, rate or bytes per second");
      }
      haveFormat = true;
    } else if (ChunkIs(chunk, "data")) {
      if (!haveFormat) return Result<WavFacts>::Fail("WAV data comes before its format");
      // The loop condition guarantees body <= size, so the subtraction cannot wrap. With 1000
      // bytes stated and 600 left, 600 count; at 300 bytes per second that is 2 s.
      const std::size_t present = std::min<std::size_t>(chunkSize, size - body);
      facts.length = static_cast<double>(present) / byteRate;
      return facts;
    }
    // Chunks are padded to an even size.
    at = body + chunkSize + (chunkSize & 1u);
  }
  return Result<WavFacts>::Fail("WAV file has no data chunk");
}

std::shared_ptr<AudioClip> MakeClip(std::string name, const WavFacts& facts) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  clip->length = facts.length;
  clip->frequency = facts.frequency;
  clip->channels = facts.channels;
  return clip;
}

}  // namespace

AudioClipPtr AudioClip::Silent(std::string name, double lengthSeconds) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  // A negative length or NaN fails the comparison and becomes 0.
  clip->length = lengthSeconds > 0 ? lengthSeconds : 0;
  return clip;
}

Result<AudioClipPtr> AudioClip::FromWavFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return Result<AudioClipPtr>::Fail(path + ": cannot be read");
  // The streambuf iterator reads raw bytes; an istream_iterator would skip those that look like
  // white space.
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  Result<WavFacts> facts = ReadWav(bytes);
  if (!facts) return Result<AudioClipPtr>::Fail(path + ": " + facts.error());
  auto clip = MakeClip(std::filesystem::path(path).stem().string(), *facts);
  clip->source = path;
  return AudioClipPtr(std::move(clip));
}

Result<AudioClipPtr> AudioClip::FromWavBytes(std::string name, std::vector<std::uint8_t> bytes) {
  Result<WavFacts> facts = ReadWav(bytes);
  if (!facts) return Result<AudioClipPtr>::Fail(name + ": " + facts.error());
  auto clip = MakeClip(std::move(name), *facts);
  // Moved only after ReadWav has used them. The clip keeps the whole file, header included.
  clip->encoded = std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
  return AudioClipPtr(std::move(clip));
}

}  // namespace Platform
