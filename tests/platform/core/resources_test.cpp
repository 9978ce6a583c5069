#include "platform/core/resources.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/core/scratch_folder.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

// Four places laid out as they are on disk: a --resource-dir folder, a
// FENNIC_CONTENT_DIR content folder, an install (prefix/bin + share/fennic)
// and a checkout with its build folder.
class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    flag = scratch.path() / "flag";
    environment = scratch.path() / "env" / "content";
    prefix = scratch.path() / "prefix";
    checkout = scratch.path() / "checkout";
    build = checkout / "build" / "release";
  }

  // Every resource in every place.
  void MakeAll() {
    for (const fs::path& root : {flag, environment.parent_path(), prefix / "share/fennic", build}) {
      for (const char* sibling : {"generated-content", "shipped", "content-server"})
        fs::create_directories(root / sibling);
    }
    fs::create_directories(flag / "content");
    fs::create_directories(environment);
    fs::create_directories(prefix / "share/fennic/content");
    fs::create_directories(checkout / "content");
    // CMake's own folder for the content generators: never authored content.
    fs::create_directories(build / "content" / "CMakeFiles");
  }

  ResourceInputs Inputs(const fs::path& executable) const {
    ResourceInputs inputs;
    inputs.resourceDir = flag;
    inputs.contentEnvironment = environment;
    inputs.executable = executable;
    inputs.installDataFromBin = "../share/fennic";
    inputs.sourceContent = checkout / "content";
    inputs.buildDir = build;
    return inputs;
  }

  ScratchFolder scratch;
  fs::path flag, environment, prefix, checkout, build;
};

TEST_F(ResourcesTest, EachResourceComesFromTheFirstPlaceThatHoldsIt) {
  // Installed into its own build folder, so one program sees all four places.
  prefix = build;
  MakeAll();
  // Removing the place in front, in turn, hands every resource to the next one.
  struct Case {
    const char* removed;  // what is taken away before the lookup
    fs::path content, generated, shipped, served;
  };
  const fs::path share = prefix / "share/fennic";
  const Case cases[] = {
      {"nothing", flag / "content", flag / "generated-content", flag / "shipped", flag / "content-server"},
      {"the flag's folder", environment, environment.parent_path() / "generated-content",
       environment.parent_path() / "shipped", environment.parent_path() / "content-server"},
      {"the environment's folder", share / "content", share / "generated-content", share / "shipped",
       share / "content-server"},
      {"the install", checkout / "content", build / "generated-content", build / "shipped", build / "content-server"},
  };
  const fs::path removals[] = {fs::path(), flag, environment.parent_path(), prefix / "share"};
  const fs::path executable = build / "bin" / "fennic";
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    if (!removals[i].empty()) fs::remove_all(removals[i]);
    const std::vector<ResourcePlace> places = ResourcePlaces(Inputs(executable));
    const Case& c = cases[i];
    SCOPED_TRACE(c.removed);
    EXPECT_EQ(FindResource(places, Resource::Content).value_or({}), c.content);
    EXPECT_EQ(FindResource(places, Resource::GeneratedContent).value_or({}), c.generated);
    EXPECT_EQ(FindResource(places, Resource::Shipped).value_or({}), c.shipped);
    EXPECT_EQ(FindResource(places, Resource::ServedContent).value_or({}), c.served);
  }
}

TEST_F(ResourcesTest, TheEnvironmentNamesOnlyContentTheRestIsLookedForBesideIt) {
  MakeAll();
  fs::remove_all(flag);
  fs::remove_all(environment.parent_path() / "generated-content");
  const auto places = ResourcePlaces(Inputs(prefix / "bin" / "fennic"));
  EXPECT_EQ(FindResource(places, Resource::Content).value_or({}), environment);
  EXPECT_EQ(FindResource(places, Resource::GeneratedContent).value_or({}), prefix / "share/fennic/generated-content");
}

TEST_F(ResourcesTest, AnInstalledProgramNeverReadsTheCheckout) {
  MakeAll();
  ResourceInputs inputs = Inputs(prefix / "bin" / "fennic");
  inputs.resourceDir.clear();
  inputs.contentEnvironment.clear();
  fs::remove_all(prefix / "share");
  const auto places = ResourcePlaces(inputs);
  ASSERT_EQ(places.size(), 1u);
  EXPECT_EQ(places[0].source, "the install");
  auto found = FindResource(places, Resource::Content);
  ASSERT_FALSE(found.ok());
  // The install moved with its prefix: the place is worked out from the executable.
  EXPECT_NE(found.error().find((prefix / "share/fennic/content").string()), std::string::npos) << found.error();
  EXPECT_EQ(found.error().find(checkout.string() + "/content "), std::string::npos) << found.error();
}

TEST_F(ResourcesTest, NothingFoundNamesEveryPlaceLookedAt) {
  // Nothing exists at all; build/content has CMake's folder, which does not count.
  fs::create_directories(build / "content" / "CMakeFiles");
  const auto places = ResourcePlaces(Inputs(build / "bin" / "fennic-table"));
  ASSERT_EQ(places.size(), 4u);
  for (Resource resource :
       {Resource::Content, Resource::GeneratedContent, Resource::Shipped, Resource::ServedContent}) {
    auto found = FindResource(places, resource);
    ASSERT_FALSE(found.ok());
    const std::string& error = found.error();
    EXPECT_NE(error.find(std::string(ResourceName(resource))), std::string::npos) << error;
    for (const ResourcePlace& place : places) {
      EXPECT_NE(error.find(place.PathOf(resource).string()), std::string::npos) << error;
      EXPECT_NE(error.find(place.source), std::string::npos) << error;
    }
  }
}

}  // namespace
}  // namespace Platform
