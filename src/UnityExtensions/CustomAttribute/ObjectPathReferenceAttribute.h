#pragma once

#include "Platform/Core/ClassInfo.h"

#include <optional>
#include <string>

namespace Tessvane::Unity::Extension {

/// An annotation for a text field that holds an asset path picked in the editor. Player builds leave its uses out.
///
///     fields.Saved("Icon", &Item::Icon, ObjectPathReferenceAttribute{.ParentFolder = "Icons"});
struct ObjectPathReferenceAttribute {
    static constexpr bool EditorOnly = true;

    const ClassInfo* ObjType = nullptr; ///< The class of the asset.
    std::optional<std::string> ObjLabel = std::nullopt;
    std::optional<std::string> ParentFolder = std::nullopt; ///< What the path is relative to.
    bool OnlySaveChildPath = false;                         ///< Store only the part below `ParentFolder`.
};

} // namespace Tessvane::Unity::Extension
