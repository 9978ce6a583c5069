/*
 * Turns the live scene into JSON text: a header with frame, time and screen, then one flat list of
 * objects gathered by a recursive walk. Each object hands its path down to its children, and all
 * rectangles are divided by the same root scale. Writing to a file just passes the finished text
 * on.
 */
#include "platform/ui/script/scene_dump.h"

#include <cmath>

#include "platform/core/atomic_file.h"
#include "platform/core/time.h"
#include "platform/ui/content_reader.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Platform {

namespace {

// Two decimals are plenty for design units and keep the dump readable.
double Rounded(float value) { return std::round(static_cast<double>(value) * 100.0) / 100.0; }

// Adds the object before its children, so the list keeps tree order; inactive objects are listed
// too.
void DumpObject(const SceneObject& object, const std::string& parentPath, float scale, ContentJson& out) {
  const std::string path = parentPath.empty() ? object.name() : parentPath + "/" + object.name();
  const Rect screen = object.transform().ScreenRect();
  ContentJson entry;
  entry["path"] = path;
  entry["active"] = object.activeSelf();
  entry["visible"] = object.activeInHierarchy();
  // Screen pixels over the scale give design units: 310.5 at scale 0.5 becomes 621.
  entry["rect"] = ContentJson::array({Rounded(screen.x / scale), Rounded(screen.y / scale), Rounded(screen.width / scale),
                               Rounded(screen.height / scale)});
  if (const Text* text = object.GetComponent<Text>()) entry["text"] = text->text();
  if (const Image* image = object.GetComponent<Image>(); image != nullptr && image->activeSprite()) {
    entry["sprite"] = image->activeSprite()->Reference();
  }
  out.push_back(std::move(entry));
  for (int i = 0; i < object.childCount(); ++i) DumpObject(object.GetChild(i), path, scale, out);
}

}  // namespace

std::string DumpSceneTree(const Scene& scene) {
  // A root scale of zero or less would spoil the divisions, so 1 is used and the rectangles stay
  // in pixels.
  const float scale = scene.rootScale() > 0.0f ? scene.rootScale() : 1.0f;
  ContentJson dump;
  dump["frame"] = Time::frameCount();
  dump["time"] = Time::unscaledTime();
  dump["screen"] = {{"width", scene.screenSize().x}, {"height", scene.screenSize().y}, {"scale", scale}};
  ContentJson objects = ContentJson::array();
  const SceneObject& root = scene.root();
  // The root is left out, and the empty parent path keeps paths from starting with a slash.
  for (int i = 0; i < root.childCount(); ++i) DumpObject(root.GetChild(i), {}, scale, objects);
  dump["objects"] = std::move(objects);
  // Invalid UTF-8 in a text is written as the replacement character, not refused.
  return dump.dump(1, ' ', false, ContentJson::error_handler_t::replace) + "\n";
}

Status WriteSceneDump(const Scene& scene, const std::string& path) {
  return WriteFileAtomically(path, DumpSceneTree(scene), 0644);
}

}  // namespace Platform
