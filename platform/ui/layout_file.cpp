/*
 * Reads a JSON layout into a tree of LayoutNode once, and builds scene objects from it on each
 * Instantiate. Reading is depth-first through ReadNode; object paths queued by CheckPath are
 * checked by RunPathChecks once the whole tree exists, since a path may lead to a node further
 * down the file. Instantiate also goes in stages: it makes all objects, attaches all components,
 * then configures them, so that any part can refer to any other. The node tree is shared by all
 * instances, while a LayoutBuild maps nodes to the objects of a single one.
 */
#include "platform/ui/layout_file.h"

#include <algorithm>
#include <vector>
#include <set>

#include "platform/ui/behaviour_registry.h"
#include "platform/ui/layout_decoders.h"
#include "platform/ui/layout_model.h"

namespace Platform {
namespace {

// Stops at the first field of the wrong type; absent fields keep the node's defaults.
bool ReadRect(const ContentObject& rect, LayoutNode& node) {
  return rect.Optional("anchorMin", node.anchorMin) && rect.Optional("anchorMax", node.anchorMax) &&
         rect.Optional("pivot", node.pivot) && rect.Optional("position", node.position) &&
         rect.Optional("size", node.size) && rect.Optional("scale", node.scale) &&
         rect.Optional("rotation", node.rotation);
}

// Returns null once a failure is recorded in the reader. Nodes live on the heap, so the raw
// `parent` pointers, and those kept by CheckPath, stay good when the owning unique_ptr is moved.
std::unique_ptr<LayoutNode> ReadNode(LayoutParse& parse, const ContentValue& value, const LayoutNode* parent) {
  ContentObject object(parse.reader(), value);
  auto node = std::make_unique<LayoutNode>();
  node->pointer = value.pointer;
  node->parent = parent;
  if (!object.Required("name", node->name)) return nullptr;
  // ResolveLayoutPath splits at "/" and reads "." as the starting node, so such names could not be
  // reached by a path.
  if (node->name.empty() || node->name.find('/') != std::string::npos || node->name == ".") {
    object.Fail("name", "an object's name is not empty, \".\" or containing \"/\"");
    return nullptr;
  }
  // The root's path is empty and its name appears in no path: its child "Menu" is "Menu", and a
  // child "Play" of that is "Menu/Play".
  node->path = parent == nullptr ? std::string() : (parent->path.empty() ? node->name : parent->path + "/" + node->name);
  if (!object.Optional("active", node->active)) return nullptr;
  if (std::optional<ContentObject> rect = object.OptionalObject("rect")) {
    if (!ReadRect(*rect, *node)) return nullptr;
    rect->WarnUnknownFields();
  }
  // An empty optional does not say why it is empty, so the reader is asked before going on.
  if (parse.reader().Failed()) return nullptr;

  for (const ContentValue& componentValue : object.List("components", /*required=*/false)) {
    ContentObject fields(parse.reader(), componentValue);
    ComponentSpec authored;
    if (!fields.Valid() || !ReadComponentSpec(parse, fields, *node, authored)) return nullptr;
    // Copied before the spec is moved away on the next line; RunPathChecks matches wanted kinds
    // against this list.
    node->kinds.push_back(authored.kind);
    node->components.push_back(std::move(authored));
  }

  std::set<std::string, std::less<>> childNames;
  for (const ContentValue& childValue : object.List("children", /*required=*/false)) {
    std::unique_ptr<LayoutNode> child = ReadNode(parse, childValue, node.get());
    if (!child) return nullptr;
    // Names need to be unique among siblings only. That is enough for a path to lead to one node.
    if (!childNames.insert(child->name).second) {
      parse.reader().Fail(JsonPointerChild(childValue.pointer, "name"), "duplicate child path \"" + child->path + "\"");
      return nullptr;
    }
    node->children.push_back(std::move(child));
  }
  object.WarnUnknownFields();
  // The loops see just the items of a list, so a failure recorded by List itself is caught here.
  return parse.reader().Failed() ? nullptr : std::move(node);
}

void ApplyRect(const LayoutNode& node, RectTransform& t) {
  t.SetAnchorMin(node.anchorMin);
  t.SetAnchorMax(node.anchorMax);
  t.SetPivot(node.pivot);
  t.SetAnchoredPosition(node.position);
  t.SetSizeDelta(node.size);
  t.SetLocalScale({node.scale.x, node.scale.y, 1.0f});
  t.SetLocalEulerAngles({0, 0, node.rotation});
}

// Creates objects in file order, each parent before its children, and binds every node. No
// components are added yet.
void MakeChildren(const LayoutNode& node, SceneObject& object, LayoutBuild& build) {
  for (const auto& child : node.children) {
    SceneObject& made = SceneObject::Create(child->name, &object);
    if (!child->active) made.SetActive(false);
    ApplyRect(*child, made.transform());
    build.Bind(*child, made);
    MakeChildren(*child, made, build);
  }
}

// Ties a component to the spec it came from between attaching and configuring. It owns neither.
struct Attached {
  const ComponentSpec* authored;
  Component* component;
};

void AttachComponents(const LayoutNode& node, LayoutBuild& build, std::vector<Attached>& out) {
  // Not null here, because the root and everything MakeChildren made were bound beforehand.
  SceneObject* object = build.ObjectFor(&node);
  for (const ComponentSpec& authored : node.components) out.push_back(Attached{&authored, &authored.attach(*object)});
  for (const auto& child : node.children) AttachComponents(*child, build, out);
}

}  // namespace

// Walks down by child name, from `from` or, with a leading "/", from the root; "/" alone is the
// root. A trailing slash is harmless ("A/" is A), but "A//B" gives null because no name is empty.
// There is no step upward, and "." has its meaning only as the whole remaining path.
const LayoutNode* ResolveLayoutPath(const LayoutNode& root, const LayoutNode& from, std::string_view path) {
  const LayoutNode* at = &from;
  if (!path.empty() && path.front() == '/') {
    at = &root;
    path.remove_prefix(1);
  }
  if (path.empty() || path == ".") return at;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    const auto it = std::find_if(at->children.begin(), at->children.end(),
                                 [&](const auto& child) { return child->name == step; });
    if (it == at->children.end()) return nullptr;
    at = it->get();
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return at;
}

void LayoutParse::CheckPath(std::string pointer, const LayoutNode& from, std::string path,
                            std::vector<std::string> kinds, std::shared_ptr<const LayoutNode*> resolved) {
  // Keeps the address of `from`, so that node must live until RunPathChecks. `resolved` is a
  // shared slot through which the holder later receives the target.
  _checks.push_back(PathCheck{std::move(pointer), &from, std::move(path), std::move(kinds), std::move(resolved)});
}

// Stops at the first check that fails and fills a slot only when its check passes.
void LayoutParse::RunPathChecks(const LayoutNode& root) {
  for (const PathCheck& check : _checks) {
    const LayoutNode* target = ResolveLayoutPath(root, *check.from, check.path);
    if (target == nullptr) {
      _reader.Fail(check.pointer, "object \"" + check.path + "\" does not exist");
      return;
    }
    // One matching kind is enough, and an empty list asks only that the object exists.
    if (!check.kinds.empty() &&
        std::none_of(check.kinds.begin(), check.kinds.end(), [&](const std::string& kind) {
          return std::find(target->kinds.begin(), target->kinds.end(), kind) != target->kinds.end();
        })) {
      std::string wanted;
      for (const std::string& kind : check.kinds) wanted += (wanted.empty() ? "" : " or ") + kind;
      _reader.Fail(check.pointer, "object \"" + check.path + "\" has no " + wanted);
      return;
    }
    *check.resolved = target;
  }
}

// Gives null for a node that was never bound in this build.
SceneObject* LayoutBuild::ObjectFor(const LayoutNode* node) const {
  const auto it = _objects.find(node);
  return it == _objects.end() ? nullptr : it->second;
}

LayoutFile::LayoutFile(std::string fileName, const UiAssets& assets)
    : _fileName(std::move(fileName)), _assets(assets) {}

// Defined here, where LayoutNode is a complete type, as the unique_ptr needs it to delete the
// tree.
LayoutFile::~LayoutFile() = default;

const std::string& LayoutFile::RootName() const { return _root->name; }

Result<LayoutFilePtr> LayoutFile::LoadFile(const std::string& path, const UiAssets& assets) {
  ContentReader reader{path};
  ContentJson json;
  if (!reader.ParseFile(json)) return reader.ToStatus();
  return Read(reader, json, assets);
}

Result<LayoutFilePtr> LayoutFile::Parse(std::string fileName, std::string_view text, const UiAssets& assets) {
  ContentReader reader{fileName};
  ContentJson json;
  if (!reader.Parse(text, json)) return reader.ToStatus();
  return Read(reader, json, assets);
}

Result<LayoutFilePtr> LayoutFile::Read(ContentReader& reader, const ContentJson& json, const UiAssets& assets) {
  ContentObject top(reader, ContentValue{&json, ""});
  // A file without a version counts as version 1. The check comes before the tree is read, so
  // another version is reported as such and not as a string of odd fields.
  int version = 1;
  if (!top.Optional("version", version)) return reader.ToStatus();
  if (version != 1) {
    top.Fail("version", "layout version " + std::to_string(version) + " is not supported (1 is)");
    return reader.ToStatus();
  }
  LayoutParse parse(reader, assets);
  std::optional<ContentValue> root = top.Member("root");
  if (!root) {
    top.MissingField("root");
    return reader.ToStatus();
  }
  std::unique_ptr<LayoutNode> node = ReadNode(parse, *root, nullptr);
  if (!node) return reader.ToStatus();
  parse.RunPathChecks(*node);
  top.WarnUnknownFields();
  // RunPathChecks returns nothing and reports through the reader alone, so its failures surface
  // here.
  if (reader.Failed()) return reader.ToStatus();
  // The constructor is private, which rules out std::make_shared.
  auto file = std::shared_ptr<LayoutFile>(new LayoutFile(reader.File(), assets));
  file->_root = std::move(node);
  return LayoutFilePtr(std::move(file));
}

Result<SceneObject*> LayoutFile::Instantiate(SceneObject* parent) const {
  SceneObject& root = SceneObject::Create(_root->name, parent);
  // Inactive while it is put together: nothing wakes before every part is there.
  root.SetActive(false);
  BehaviourRegistry::InstallCloner(root.scene());
  ApplyRect(*_root, root.transform());
  LayoutBuild build(_fileName, *_root, _assets);
  build.Bind(*_root, root);
  MakeChildren(*_root, root, build);
  std::vector<Attached> attached;
  AttachComponents(*_root, build, attached);
  // Runs only after every component is attached, so a field may refer to a component that comes
  // later in the file.
  for (const Attached& entry : attached) {
    Status configured = entry.authored->configure(*entry.component, build);
    if (!configured.ok()) {
      // Destroying the root takes the partial tree with it, and the error of the component that
      // refused is returned.
      Destroy(&root);
      return configured;
    }
  }
  // The authored flag is applied last; a root written as inactive simply stays asleep.
  root.SetActive(_root->active);
  return &root;
}

}  // namespace Platform
