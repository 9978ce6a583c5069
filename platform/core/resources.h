#pragma once
// Where the programs find what they read at run time. A resource folder is
// laid out as the install's data folder (share/fennic):
//   content/             the authored content (settings, scenes, layouts, tables)
//   generated-content/   the art and sounds drawn and synthesised at build time
//   shipped/             the built-in package copy the client starts from
//   content-server/      the packed packages fennic-server serves
// Each resource is looked up in these places, first hit wins:
//   1. `--resource-dir DIR` (a resource folder);
//   2. $FENNIC_CONTENT_DIR (a content folder; the rest is looked for beside it);
//   3. the install's data folder, found relative to the executable;
//   4. the build tree the executable was built in: the checkout's content/
//      and the build folder (only for programs run from inside that build).
// When no place holds a resource, one error names every place looked at.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/result.h"

namespace Platform {

enum class Resource { Content, GeneratedContent, Shipped, ServedContent };

// What a resource is called in messages ("the authored content").
std::string_view ResourceName(Resource resource);

// One place to look: a content folder and the folder its siblings sit in.
struct ResourcePlace {
  std::string source;  // "--resource-dir", "FENNIC_CONTENT_DIR", "the install", "the build tree"
  std::filesystem::path content;
  std::filesystem::path siblings;

  std::filesystem::path PathOf(Resource resource) const;
};

// The inputs the places are worked out from; empty members are left out.
struct ResourceInputs {
  std::filesystem::path resourceDir;
  std::filesystem::path contentEnvironment;
  std::filesystem::path executable;
  std::filesystem::path installDataFromBin;  // relative to the executable's folder
  std::filesystem::path sourceContent;
  std::filesystem::path buildDir;  // used only when `executable` lies inside it
};

std::vector<ResourcePlace> ResourcePlaces(const ResourceInputs& inputs);

// The first place that holds `resource`, or an error naming every place.
Result<std::filesystem::path> FindResource(const std::vector<ResourcePlace>& places, Resource resource);

class Resources {
 public:
  // `--resource-dir DIR`, looked in before any other place.
  static void SetResourceDir(std::filesystem::path folder);

  // The places for this process: the flag, the environment, this
  // executable's install and the build it was configured in.
  static std::vector<ResourcePlace> Places();

  static Result<std::filesystem::path> Find(Resource resource);
  // The found folder, or where it would be in the first place when none
  // holds it (so a file that then fails to load names a real path).
  static std::filesystem::path PathOr(Resource resource);
  // The server's data folder when none is given: server-data in the build
  // folder for a program run from its build tree, else
  // $XDG_DATA_HOME/fennic-server (~/.local/share/fennic-server).
  static std::filesystem::path DefaultServerDataDir();

  // Every listed resource is found, or the first missing one's error.
  static Status Require(std::initializer_list<Resource> resources);
};

}  // namespace Platform
