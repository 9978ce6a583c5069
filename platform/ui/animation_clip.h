#pragma once
// Animation clips as data: they stand in for skeletal animations and
// animator controllers. A clip set file (content/README.md) holds named clips
// with durations, tracks that move properties of the objects they name,
// timed events, the triggers that start clips, and skins (sprite swaps by
// name). The animator component turns a clip's tracks into tweens.
//   { "clips": [ { "name": "Appear", "duration": 0.42,
//                  "tracks": [ { "target": "Content", "property": "scale",
//                                "keys": [ { "time": 0, "value": [0, 0] },
//                                          { "time": 0.2, "value": [1, 1], "ease": "OutBack" } ] } ],
//                  "events": [ { "time": 0.2, "name": "Shown" } ] } ],
//     "triggers": { "Appear": "Appear" },
//     "defaultClip": "Idle",
//     "skins": { "yello": { "Box": "events/box_yellow" } } }
// The set's name is the file's name without ".clips.json".

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ease.h"
#include "platform/core/result.h"
#include "platform/ui/sprite_set.h"

namespace Platform {

class UiAssets;

enum class ClipProperty {
  Position,  // anchored position [x, y]
  Scale,     // local scale [x, y]
  Rotation,  // z angle in degrees
  Alpha,     // the target's canvas group alpha, else its graphic's colour alpha
  Color,     // the target's graphic colour [r, g, b, a]
  Fill,      // the target image's fill amount
  Active,    // the target's active flag (a step, no tween)
  Sprite,    // the target image's sprite (a step, no tween)
};

const char* ClipPropertyName(ClipProperty property);
// "OutBack" -> Ease::OutBack; false for a name that is no easing.
bool ParseEaseName(std::string_view name, Ease& out);

struct ClipKey {
  float time = 0;  // seconds from the clip's start
  std::array<float, 4> value{};
  bool flag = false;    // Active
  SpritePtr sprite;     // Sprite
  Ease ease = Ease::Linear;  // easing of the segment that ends at this key
};

struct ClipTrack {
  // Path of the animated object below the animator's object; "" is the object itself.
  std::string target;
  ClipProperty property = ClipProperty::Position;
  std::vector<ClipKey> keys;  // at least one, times ascending
};

struct ClipEvent {
  float time = 0;
  std::string name;
};

struct AnimationClip {
  std::string name;
  float duration = 0;  // seconds; completion fires on the first frame at or past it
  bool loop = false;
  std::vector<ClipTrack> tracks;
  std::vector<ClipEvent> events;  // ordered by time
};

// A skin: for each target path, the sprite its image shows.
using ClipSkin = std::map<std::string, SpritePtr, std::less<>>;

class AnimationClipSet {
 public:
  static constexpr std::string_view kFileSuffix = ".clips.json";

  // Sprite references ("set/name") are checked against `assets`.
  static Result<std::shared_ptr<const AnimationClipSet>> LoadFile(const std::string& path, const UiAssets& assets);
  static Result<std::shared_ptr<const AnimationClipSet>> Parse(std::string name, std::string_view fileName,
                                                               std::string_view text, const UiAssets& assets);
  // "windows.clips.json" -> "windows"; empty when the name lacks the suffix.
  static std::string NameFromFile(std::string_view fileName);

  const std::string& Name() const { return _name; }
  const AnimationClip* FindClip(std::string_view clipName) const;
  // The clip a trigger starts; nullptr for a trigger the set does not know.
  const AnimationClip* ClipForTrigger(std::string_view trigger) const;
  const ClipSkin* FindSkin(std::string_view skinName) const;
  // The clip played when the animator is enabled; nullptr for none.
  const AnimationClip* DefaultClip() const { return _defaultClip.empty() ? nullptr : FindClip(_defaultClip); }
  const std::vector<AnimationClip>& Clips() const { return _clips; }

 private:
  static Result<std::shared_ptr<const AnimationClipSet>> Read(ContentReader& reader, const ContentJson& json,
                                                              std::string name, const UiAssets& assets);

  std::string _name;
  std::vector<AnimationClip> _clips;
  std::map<std::string, std::string, std::less<>> _triggers;
  std::map<std::string, ClipSkin, std::less<>> _skins;
  std::string _defaultClip;
};

using ClipSetPtr = std::shared_ptr<const AnimationClipSet>;

}  // namespace Platform
