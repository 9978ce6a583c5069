#pragma once
// Asset-package patching events on the event bus (ids 2000-2008).

namespace ClientFramework {

enum class PatchEventType : int {
  Start = 2000,
  PatchingProgressVisible = 2001,
  UpdatePatchingTitle = 2002,
  UpdatePatchingProgress = 2003,
  LastestVersionInfo = 2004,
  InitializeSuccess = 2005,
  InitializeFailed = 2006,
  PackageLoaded = 2007,
  DestoryPackage = 2008,
};

}  // namespace ClientFramework
