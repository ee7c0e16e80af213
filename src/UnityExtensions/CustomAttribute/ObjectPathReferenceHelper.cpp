/*
 * Strips a path's extension by editing the by-value argument and returning it.
 */
#include "UnityExtensions/CustomAttribute/ObjectPathReferenceHelper.h"

#include "Platform/Core/Errors.h"

namespace Tessvane::Unity::Extension::ObjectPathReferenceHelper {

std::optional<std::string> GetPathWithoutExt(std::optional<std::string> fullPath) {
    if (!fullPath.has_value()) return fullPath;
    std::string& path = *fullPath;
    if (path.find('\0') != std::string::npos) throw ArgumentError("fullPath", "A path cannot hold a NUL character");

    // Searching for both characters at once finds whichever comes last: in "v1.2/Sword" that is
    // the slash, so the folder's dot stays.
    const std::size_t last = path.find_last_of("./");
    if (last != std::string::npos && path[last] == '.') path.erase(last);
    return fullPath;
}

} // namespace Tessvane::Unity::Extension::ObjectPathReferenceHelper
