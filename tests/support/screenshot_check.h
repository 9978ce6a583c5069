#pragma once
// Screenshots against committed goldens: a pixel differs when any channel
// is off by more than 16; a check fails when more than 0.5 % of the pixels
// differ, and then writes the actual picture and a diff (differing pixels
// red on a dimmed copy) next to the test's output. With
// FENNIC_UPDATE_GOLDENS=1 in the environment the actual picture becomes the
// golden instead (scripts/update-goldens).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/sdl/png_file.h"

namespace TestSupport {

inline constexpr int kChannelTolerance = 16;
inline constexpr double kMaxDifferingShare = 0.005;

inline ::testing::AssertionResult MatchesGolden(const std::filesystem::path& actualPath,
                                                const std::filesystem::path& goldenPath,
                                                const std::filesystem::path& failureFolder) {
  auto actual = Platform::ReadPng(actualPath.string());
  if (!actual) return ::testing::AssertionFailure() << "no screenshot: " << actual.error();
  const char* update = std::getenv("FENNIC_UPDATE_GOLDENS");
  if (update != nullptr && std::string(update) == "1") {
    std::filesystem::create_directories(goldenPath.parent_path());
    if (auto written = Platform::WritePng(goldenPath.string(), *actual); !written) {
      return ::testing::AssertionFailure() << written.message();
    }
    return ::testing::AssertionSuccess() << "golden written";
  }
  auto golden = Platform::ReadPng(goldenPath.string());
  if (!golden) return ::testing::AssertionFailure() << "no golden " << goldenPath << ": " << golden.error();
  if (golden->width != actual->width || golden->height != actual->height) {
    return ::testing::AssertionFailure() << "size " << actual->width << "x" << actual->height << ", golden "
                                         << golden->width << "x" << golden->height;
  }
  Platform::RgbaImage diff(actual->width, actual->height);
  std::size_t differing = 0;
  const std::size_t pixels = static_cast<std::size_t>(actual->width) * static_cast<std::size_t>(actual->height);
  for (std::size_t i = 0; i < pixels; ++i) {
    bool off = false;
    for (std::size_t c = 0; c < 4; ++c) {
      off = off || std::abs(int(actual->pixels[i * 4 + c]) - int(golden->pixels[i * 4 + c])) > kChannelTolerance;
    }
    differing += off ? 1 : 0;
    for (std::size_t c = 0; c < 3; ++c) {
      diff.pixels[i * 4 + c] = off ? (c == 0 ? 255 : 0) : static_cast<std::uint8_t>(golden->pixels[i * 4 + c] / 4);
    }
    diff.pixels[i * 4 + 3] = 255;
  }
  const double share = static_cast<double>(differing) / static_cast<double>(pixels);
  if (share <= kMaxDifferingShare) return ::testing::AssertionSuccess();
  std::filesystem::create_directories(failureFolder);
  const std::string stem = goldenPath.stem().string();
  (void)Platform::WritePng((failureFolder / (stem + "-actual.png")).string(), *actual);
  (void)Platform::WritePng((failureFolder / (stem + "-diff.png")).string(), diff);
  return ::testing::AssertionFailure() << 100.0 * share << " % of the pixels differ from " << goldenPath
                                       << "; actual and diff written to " << failureFolder;
}

}  // namespace TestSupport
