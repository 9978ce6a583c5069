#pragma once
// Whole-file writes that a crash or a full disk cannot leave half done: the
// bytes go to a temporary file in the same folder, are flushed to disk, and
// the temporary file then takes the target's name in one step.

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/result.h"

namespace Platform {

enum class ExistingFile { Replace, Keep };

// `mode` is the new file's permission bits (0600 for secrets). With
// ExistingFile::Keep an existing target is left alone and the call fails with
// code kFileExists, so two writers racing to create a file agree on one.
Status WriteFileAtomically(const std::filesystem::path& path, std::string_view contents, mode_t mode,
                           ExistingFile existing = ExistingFile::Replace);

inline constexpr int kFileExists = 17;

// The whole file; fails when it cannot be read (missing, unreadable).
Result<std::string> ReadWholeFile(const std::filesystem::path& path);

}  // namespace Platform
