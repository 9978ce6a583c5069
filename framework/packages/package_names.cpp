/*
 * Checks the shape of package names, versions and file names, and orders versions. The three shape
 * checks share IsSafeSegment and differ in length limit and in whether '/' may separate segments.
 */
#include "framework/packages/package_names.h"

#include <algorithm>

namespace ClientFramework {

namespace {

bool IsNameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
         c == '.';
}

bool IsSafeSegment(std::string_view segment, std::size_t maxLength) {
  // Refusing a leading dot rules out "." and ".." as well as hidden names.
  if (segment.empty() || segment.size() > maxLength || segment.front() == '.') return false;
  for (char c : segment) {
    if (!IsNameCharacter(c)) return false;
  }
  return true;
}

}  // namespace

bool IsSafePackageName(std::string_view name) { return IsSafeSegment(name, 128); }

bool IsSafePackageVersion(std::string_view version) { return IsSafeSegment(version, 128); }

bool IsNewerPackageVersion(std::string_view a, std::string_view b) {
  auto digits = [](std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
  };
  if (digits(a) && digits(b)) {
    // Leading zeros go first, so the longer number is the larger: "0010" becomes "10" and beats
    // "9" by length. Equal lengths fall through to the text comparison, which then matches numeric
    // order. An all-zero text becomes empty.
    a.remove_prefix(std::min(a.find_first_not_of('0'), a.size()));
    b.remove_prefix(std::min(b.find_first_not_of('0'), b.size()));
    if (a.size() != b.size()) return a.size() > b.size();
  }
  return a > b;
}

bool IsSafePackageFileName(std::string_view name) {
  if (name.empty() || name.size() > 512) return false;
  std::size_t start = 0;
  while (true) {
    const std::size_t slash = name.find('/', start);
    const std::string_view segment =
        name.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    // Empty segments fail here, which refuses a leading, trailing or doubled slash.
    if (!IsSafeSegment(segment, 255)) return false;
    if (slash == std::string_view::npos) return true;
    start = slash + 1;
  }
}

}  // namespace ClientFramework
