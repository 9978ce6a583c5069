#pragma once
// The shipped folder: the built-in package copy ("yoo" and its
// BuildinFileManifest) that an installed client carries next to its
// executable. By default it is "shipped" beside the executable's bin folder,
// where the build's packing step puts it.

#include <filesystem>

namespace ClientFramework {

class ShippedFolder {
 public:
  static std::filesystem::path Path();
  // Points the client at another shipped folder (tests, a relocated
  // install); an empty path goes back to the default.
  static void SetPath(std::filesystem::path path);
};

}  // namespace ClientFramework
