/*
 * Finds the folders the program reads its resources from. It gathers the inputs (the command-line
 * folder, the environment, the executable's location and paths fixed at build time), turns them
 * into an ordered list of candidate places, and takes the first place that holds the resource
 * asked for. The list is rebuilt on each lookup, so a changed flag or variable is seen at once.
 * The steps that build and search the list take their inputs as arguments, apart from the
 * process's own state.
 */
#include "platform/core/resources.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <mutex>
#include <system_error>
#include <utility>

#include "fennic_build_paths.h"

namespace Platform {

namespace fs = std::filesystem;

namespace {

fs::path& ResourceDirFlag() {
  static fs::path folder;
  return folder;
}

std::mutex& FlagMutex() {
  static std::mutex mutex;
  return mutex;
}

// Linux's link to the running program, resolved to its real file. On failure the path is empty,
// which rules out the install place.
fs::path Executable() {
  std::error_code error;
  fs::path executable = fs::canonical("/proc/self/exe", error);
  return error ? fs::path() : executable;
}

// True when `path` is `folder` or lies below it (both made absolute and
// normal, without touching the disk).
bool LiesInside(const fs::path& path, const fs::path& folder) {
  std::error_code error;
  // weakly_canonical follows links in the part of the path that exists, so a folder and a link to
  // it compare equal.
  const fs::path inner = fs::weakly_canonical(path, error);
  const fs::path outer = fs::weakly_canonical(folder, error);
  if (error || outer.empty()) return false;
  // Compares whole path parts rather than text: /a/build holds /a/build/app but not
  // /a/build-2/app.
  const auto outerEnd = std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end()).first;
  // The second test accepts a folder written with a trailing slash, which iterates with one extra,
  // empty last part.
  return outerEnd == outer.end() || (std::next(outerEnd) == outer.end() && outerEnd->empty());
}

bool Holds(const ResourcePlace& place, Resource resource) {
  std::error_code error;
  const fs::path path = place.PathOf(resource);
  if (!fs::is_directory(path, error)) return false;
  // A build folder's content/ is where CMake builds the generators, not content.
  return resource != Resource::Content || !fs::exists(path / "CMakeFiles", error);
}

}  // namespace

std::string_view ResourceName(Resource resource) {
  switch (resource) {
    case Resource::Content: return "the authored content";
    case Resource::GeneratedContent: return "the generated art and sounds";
    case Resource::Shipped: return "the shipped package copy";
    case Resource::ServedContent: return "the content-server folder";
  }
  return "a resource";
}

// Content has a path of its own, since it may lie outside the folder that holds the other three.
fs::path ResourcePlace::PathOf(Resource resource) const {
  switch (resource) {
    case Resource::Content: return content;
    case Resource::GeneratedContent: return siblings / "generated-content";
    case Resource::Shipped: return siblings / "shipped";
    case Resource::ServedContent: return siblings / "content-server";
  }
  return {};
}

// The order here is the priority, because FindResource stops at the first match: flag,
// environment, install, build tree.
std::vector<ResourcePlace> ResourcePlaces(const ResourceInputs& inputs) {
  std::vector<ResourcePlace> places;
  if (!inputs.resourceDir.empty())
    places.push_back({"--resource-dir", inputs.resourceDir / "content", inputs.resourceDir});
  // The other resources are sought beside the named folder: /srv/set/content gives
  // /srv/set/generated-content.
  if (!inputs.contentEnvironment.empty())
    places.push_back({"FENNIC_CONTENT_DIR", inputs.contentEnvironment, inputs.contentEnvironment.parent_path()});
  if (!inputs.executable.empty() && !inputs.installDataFromBin.empty()) {
    // With /opt/app/bin/run and "../share/app" this gives /opt/app/share/app.
    const fs::path data = (inputs.executable.parent_path() / inputs.installDataFromBin).lexically_normal();
    places.push_back({"the install", data / "content", data});
  }
  // An installed copy must never read the checkout it was built from.
  if (!inputs.buildDir.empty() && !inputs.sourceContent.empty() && LiesInside(inputs.executable, inputs.buildDir))
    places.push_back({"the build tree", inputs.sourceContent, inputs.buildDir});
  return places;
}

// Each resource is searched for separately, so two resources may come from different places. A
// failure lists every path tried with the source that suggested it.
Result<fs::path> FindResource(const std::vector<ResourcePlace>& places, Resource resource) {
  for (const ResourcePlace& place : places)
    if (Holds(place, resource)) return place.PathOf(resource);
  std::string looked;
  for (const ResourcePlace& place : places)
    looked += (looked.empty() ? "" : ", ") + place.PathOf(resource).string() + " (" + place.source + ")";
  if (looked.empty()) looked = "nowhere (no place is known)";
  return Result<fs::path>::Fail("cannot find " + std::string(ResourceName(resource)) + "; looked in " + looked +
                                "; pass --resource-dir DIR or set FENNIC_CONTENT_DIR");
}

// An empty folder takes the flag's place out of the list again.
void Resources::SetResourceDir(fs::path folder) {
  std::lock_guard lock(FlagMutex());
  ResourceDirFlag() = std::move(folder);
}

std::vector<ResourcePlace> Resources::Places() {
  ResourceInputs inputs;
  {
    // The lock covers only the copy of the flag, not the environment and disk reads that follow.
    std::lock_guard lock(FlagMutex());
    inputs.resourceDir = ResourceDirFlag();
  }
  if (const char* value = std::getenv("FENNIC_CONTENT_DIR"); value != nullptr && *value != '\0')
    inputs.contentEnvironment = value;
  inputs.executable = Executable();
  inputs.installDataFromBin = FENNIC_INSTALL_DATA_FROM_BIN;
  inputs.sourceContent = FENNIC_SOURCE_CONTENT_DIR;
  inputs.buildDir = FENNIC_BUILD_DIR;
  return ResourcePlaces(inputs);
}

Result<fs::path> Resources::Find(Resource resource) { return FindResource(Places(), resource); }

fs::path Resources::PathOr(Resource resource) {
  const std::vector<ResourcePlace> places = Places();
  if (auto found = FindResource(places, resource)) return *found;
  // Nothing was found, so the top-priority path is returned although the resource is not there;
  // the result is empty only when there are no places.
  return places.empty() ? fs::path() : places.front().PathOf(resource);
}

fs::path Resources::DefaultServerDataDir() {
  // A program run from the build tree keeps its server data there, apart from the user's own data
  // folders.
  if (LiesInside(Executable(), FENNIC_BUILD_DIR)) return fs::path(FENNIC_BUILD_DIR) / "server-data";
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && fs::path(xdg).is_absolute())
    return fs::path(xdg) / "fennic-server";
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
    return fs::path(home) / ".local/share/fennic-server";
  return fs::current_path() / "fennic-server-data";
}

Status Resources::Require(std::initializer_list<Resource> resources) {
  // One list serves all the resources. The first one missing ends the check and supplies the
  // error; an empty request succeeds.
  const std::vector<ResourcePlace> places = Places();
  for (Resource resource : resources)
    if (auto found = FindResource(places, resource); !found) return found.status();
  return Status::Ok();
}

}  // namespace Platform
