#pragma once
// A sound as the audio sources know it: a name, its length and where its
// samples come from. Playing the samples is the mixer backend's job; the
// length, which sources and callers need (a one-shot object lives as long as
// its clip), comes from the WAV header.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/result.h"

namespace Platform {

struct AudioClip {
  std::string name;
  double length = 0.0;  // seconds
  int frequency = 0;    // samples per second
  int channels = 0;
  // The file the samples come from, or empty for a clip held in memory.
  std::string source;
  // The encoded file bytes of a clip held in memory.
  std::shared_ptr<const std::vector<std::uint8_t>> encoded;

  // A clip with a known length and no samples (generated tones, tests).
  static std::shared_ptr<const AudioClip> Silent(std::string name, double lengthSeconds);
  // A PCM WAV file; the name is the file name without its extension.
  static Result<std::shared_ptr<const AudioClip>> FromWavFile(const std::string& path);
  static Result<std::shared_ptr<const AudioClip>> FromWavBytes(std::string name, std::vector<std::uint8_t> bytes);
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace Platform
