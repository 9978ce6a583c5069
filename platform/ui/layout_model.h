#pragma once
// The checked form of a layout file, shared by the reader and the builder
// (not for use outside platform/ui). Every reference in it was resolved when
// the file was read, so building can only fail in a behaviour's own fields.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/result.h"
#include "platform/ui/content_reader.h"

namespace Platform {

class Component;
class SceneObject;
class UiAssets;
struct LayoutNode;
class LayoutBuild;

struct ComponentSpec {
  std::string kind;
  std::string pointer;  // where it is in the file, for messages
  // Adds the component to `object`. Every component of a tree is added
  // before any is configured, so references reach components on any object.
  std::function<Component&(SceneObject& object)> attach;
  // Sets the component up; fails only for a behaviour's own fields.
  std::function<Status(Component& component, LayoutBuild& build)> configure;
};

struct LayoutNode {
  std::string name;
  std::string pointer;
  std::string path;  // from the file's root object: "", "Body", "Body/Title"
  bool active = true;
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 position;
  Vector2 size{100.0f, 100.0f};
  Vector2 scale{1.0f, 1.0f};
  float rotation = 0.0f;
  std::vector<ComponentSpec> components;
  std::vector<std::unique_ptr<LayoutNode>> children;
  const LayoutNode* parent = nullptr;
  // Component kinds on this node, for reference checks ("Image", "Text", ...).
  std::vector<std::string> kinds;
};

// A path written in a file, from `from`: "A/B" below it, "/A/B" from the
// root object, "" or "." the object itself. Null when a step is missing.
const LayoutNode* ResolveLayoutPath(const LayoutNode& root, const LayoutNode& from, std::string_view path);

// State while one file is read.
class LayoutParse {
 public:
  LayoutParse(ContentReader& reader, const UiAssets& assets) : _reader(reader), _assets(assets) {}
  ContentReader& reader() { return _reader; }
  const UiAssets& assets() const { return _assets; }


  // A path field, checked once the whole tree is known. `kinds` lists the
  // component kinds the target must carry one of (empty: any object).
  // `resolved` is filled with the target node.
  void CheckPath(std::string pointer, const LayoutNode& from, std::string path, std::vector<std::string> kinds,
                 std::shared_ptr<const LayoutNode*> resolved);
  // Runs the checks against the finished tree.
  void RunPathChecks(const LayoutNode& root);

 private:
  struct PathCheck {
    std::string pointer;
    const LayoutNode* from;
    std::string path;
    std::vector<std::string> kinds;
    std::shared_ptr<const LayoutNode*> resolved;
  };
  ContentReader& _reader;
  const UiAssets& _assets;
  std::vector<PathCheck> _checks;
};

// State while one tree is built from a checked file.
class LayoutBuild {
 public:
  LayoutBuild(const std::string& file, const LayoutNode& root, const UiAssets& assets)
      : _file(file), _root(root), _assets(assets) {}
  const std::string& file() const { return _file; }
  const LayoutNode& root() const { return _root; }
  const UiAssets& assets() const { return _assets; }
  void Bind(const LayoutNode& node, SceneObject& object) { _objects[&node] = &object; }
  SceneObject* ObjectFor(const LayoutNode* node) const;

 private:
  const std::string& _file;
  const LayoutNode& _root;
  const UiAssets& _assets;
  std::map<const LayoutNode*, SceneObject*> _objects;
};

// Reads one entry of "components"; false (with the reader failed) when it is
// malformed. Kinds are the widget names, "Animator", "AudioSource" and
// "Behaviour".
bool ReadComponentSpec(LayoutParse& parse, const ContentObject& fields, LayoutNode& node, ComponentSpec& out);

}  // namespace Platform
