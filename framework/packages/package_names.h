#pragma once
// Names that arrive from a manifest, a version file or a server answer become
// parts of file paths and URLs. Only these shapes are accepted, so no such
// name can leave the cache folder or change the shape of an address.

#include <string_view>

namespace ClientFramework {

// A package name or a package version: letters, digits, '_', '-', '.', not
// starting with '.', at most 128 characters.
bool IsSafePackageName(std::string_view name);
bool IsSafePackageVersion(std::string_view version);

// Whether version `a` is newer than `b`: by number when both are whole
// numbers ("10" after "9"), else by text.
bool IsNewerPackageVersion(std::string_view a, std::string_view b);

// A file name inside a package: one or more segments separated by '/', each
// made of letters, digits, '_', '-', '.', none empty, none starting with '.'
// (so never "." or ".."), at most 512 characters in all.
bool IsSafePackageFileName(std::string_view name);

}  // namespace ClientFramework
