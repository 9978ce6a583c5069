#pragma once
// Helpers shared by the widget tests: the repository's content folder and
// scratch files for the malformed-file cases.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace Platform::Testing {

inline std::string ContentDir() {
  const char* source = std::getenv("FENNIC_SOURCE_DIR");
  return std::string(source != nullptr ? source : ".") + "/content";
}

inline std::string DemoDir() { return ContentDir() + "/demo"; }

// A folder of its own below the system's temp folder, removed afterwards.
class ScratchDir {
 public:
  ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "fennic-ui-XXXXXX").string();
    _path = ::mkdtemp(pattern.data());
  }
  ~ScratchDir() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  std::string Write(const std::string& name, const std::string& text) const {
    const std::string path = (_path / name).string();
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  std::string Copy(const std::string& from, const std::string& name) const {
    const std::string path = (_path / name).string();
    std::filesystem::copy_file(from, path, std::filesystem::copy_options::overwrite_existing);
    return path;
  }
  std::string Path() const { return _path.string(); }

 private:
  std::filesystem::path _path;
};

}  // namespace Platform::Testing
