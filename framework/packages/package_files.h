#pragma once
// File helpers of the package code: whole-file reads with a size cap and
// writes that land under a temporary name and are renamed into place, so a
// reader never sees half a file.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/result.h"

namespace ClientFramework {

Platform::Result<std::string> ReadWholeFile(const std::filesystem::path& path, std::uint64_t maxBytes);

// Creates the parent folders, writes `<path>.tmp`, flushes it and renames it
// over `path`.
Platform::Status WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// The temporary name a file is written under before it is renamed into place.
std::filesystem::path TemporaryNameFor(const std::filesystem::path& path);

}  // namespace ClientFramework
