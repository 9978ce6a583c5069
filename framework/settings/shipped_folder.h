#pragma once
// The shipped folder: the built-in package copy ("yoo" and its
// BuildinFileManifest) that the client carries. By default it is the one the
// resource lookup finds (platform/core/resources.h): the install's
// share/fennic/shipped, or the build's packing output.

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
