#pragma once
// The scene tree as JSON, for scripts and the tests that read what a person
// would see. One entry per object, depth first in drawing order:
//   { "frame": 120, "time": 2.0,
//     "screen": { "width": 621, "height": 1104, "scale": 0.5 },
//     "objects": [ { "path": "UIRoot/PopLayer/UIPatching/MessgeBox",
//                    "active": true,        // the object's own flag
//                    "visible": false,      // active in the hierarchy
//                    "rect": [x, y, w, h],  // design units from the top left
//                    "text": "...",         // when it has a label
//                    "sprite": "set/name"   // when its image shows a sprite
//                  }, ... ] }

#include <string>

#include "platform/core/result.h"
#include "platform/core/scene.h"

namespace Platform {

std::string DumpSceneTree(const Scene& scene);
// Writes the dump to `path` (through a temporary file, so a reader never
// sees half of it).
Status WriteSceneDump(const Scene& scene, const std::string& path);

}  // namespace Platform
