#pragma once
// Layout files: one JSON format for scene trees (documented in
// content/README.md), read and checked once, instantiated any number of
// times. A file that does not read names itself, the path inside it and what
// was wrong: not JSON, an unknown component kind, a missing required field, a
// field of the wrong type, an unknown behaviour type name, two children with
// the same path, a reference to a sprite set, sprite, clip set, sound or
// object that does not exist. Nothing half-built is ever returned: a tree is
// built inactive and woken only once every part of it is in place.

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/result.h"
#include "platform/core/scene_object.h"
#include "platform/ui/content_reader.h"
#include "platform/ui/ui_assets.h"

namespace Platform {

struct LayoutNode;

class LayoutFile {
 public:
  static constexpr std::string_view kFileSuffix = ".layout.json";

  // `assets` must outlive the file (instantiation resolves behaviour fields against it).
  static Result<std::shared_ptr<const LayoutFile>> LoadFile(const std::string& path, const UiAssets& assets);
  static Result<std::shared_ptr<const LayoutFile>> Parse(std::string fileName, std::string_view text,
                                                         const UiAssets& assets);

  LayoutFile(const LayoutFile&) = delete;
  LayoutFile& operator=(const LayoutFile&) = delete;
  ~LayoutFile();

  const std::string& FileName() const { return _fileName; }
  const std::string& RootName() const;

  // Builds the tree as the last child of `parent` (the top of the current
  // engine's scene when null) and wakes it. Fails only when a behaviour
  // refuses its fields; the partial tree is then destroyed, never woken.
  Result<SceneObject*> Instantiate(SceneObject* parent = nullptr) const;

 private:
  LayoutFile(std::string fileName, const UiAssets& assets);
  static Result<std::shared_ptr<const LayoutFile>> Read(ContentReader& reader, const ContentJson& json,
                                                        const UiAssets& assets);

  std::string _fileName;
  const UiAssets& _assets;
  std::unique_ptr<LayoutNode> _root;
};

using LayoutFilePtr = std::shared_ptr<const LayoutFile>;

}  // namespace Platform
