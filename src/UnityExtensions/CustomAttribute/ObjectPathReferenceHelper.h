#pragma once

#include <optional>
#include <string>

namespace Tessvane::Unity::Extension::ObjectPathReferenceHelper {

/// Cuts the last extension, and its dot, off the last element of a path: "Items/Sword.dat" gives "Items/Sword". None
/// gives none. A NUL, the one character that no path can hold, is an `ArgumentError`.
[[nodiscard]] std::optional<std::string> GetPathWithoutExt(std::optional<std::string> fullPath);

} // namespace Tessvane::Unity::Extension::ObjectPathReferenceHelper
