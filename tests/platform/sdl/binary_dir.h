#pragma once
// The build folder of the tests: FENNIC_BINARY_DIR when CTest sets it, else
// the folder this test was built in (FENNIC_TEST_BINARY_DIR, a compile
// definition), so the test also runs when started by hand.

#include <cstdlib>
#include <string>

namespace Platform::Testing {

inline std::string BinaryDir() {
  if (const char* dir = std::getenv("FENNIC_BINARY_DIR"); dir != nullptr && *dir != '\0') return dir;
#ifdef FENNIC_TEST_BINARY_DIR
  return FENNIC_TEST_BINARY_DIR;
#else
  return ".";
#endif
}

inline std::string GeneratedContentDir() { return BinaryDir() + "/generated-content"; }

}  // namespace Platform::Testing
