// fennic-soundgen: synthesises the table's sounds as WAV files, and with
// --packages the hall's sounds into DIR/<package folder>/. Run by the build.
//   fennic-soundgen --out DIR [--packages DIR]

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "content/generators/sound/hall_sounds.h"
#include "content/generators/sound/table_sounds.h"
#include "content/generators/sound/wav_file.h"

// Reads the options, writes the table sounds into the output directory, then the hall sounds if a
// packages directory was given. It stops at the first failure, leaving files already written in
// place. Returns 2 for bad usage, 1 for a failed directory or write, 0 on success.
int main(int argc, char** argv) {
  std::string out;
  std::string packages;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else if (arg == "--packages" && i + 1 < argc) {
      packages = argv[++i];
    } else {
      // An unknown argument, or an option with no value after it, discards even an earlier valid
      // --out, so the check below prints the usage.
      out.clear();
      break;
    }
  }
  if (out.empty()) {
    std::fprintf(stderr, "usage: fennic-soundgen --out DIR [--packages DIR]\n");
    return 2;
  }
  // With an error code the call reports failure instead of throwing; a directory that already
  // exists is no error.
  std::error_code error;
  std::filesystem::create_directories(out, error);
  if (error) {
    std::fprintf(stderr, "fennic-soundgen: cannot create %s: %s\n", out.c_str(), error.message().c_str());
    return 1;
  }
  for (const SoundGen::NamedSound& sound : SoundGen::TableSounds()) {
    if (auto written = SoundGen::WriteWav(out + "/" + sound.name + ".wav", sound.samples); !written) {
      std::fprintf(stderr, "fennic-soundgen: %s\n", written.message().c_str());
      return 1;
    }
  }
  if (packages.empty()) return 0;
  for (const SoundGen::PackagedSound& sound : SoundGen::HallSounds()) {
    const std::string folder = packages + "/" + sound.folder;
    // Several sounds share a folder, so this often finds it already made, which succeeds.
    std::filesystem::create_directories(folder, error);
    if (error) {
      std::fprintf(stderr, "fennic-soundgen: cannot create %s: %s\n", folder.c_str(), error.message().c_str());
      return 1;
    }
    if (auto written = SoundGen::WriteWav(folder + "/" + sound.name + ".wav", sound.samples); !written) {
      std::fprintf(stderr, "fennic-soundgen: %s\n", written.message().c_str());
      return 1;
    }
  }
  return 0;
}
