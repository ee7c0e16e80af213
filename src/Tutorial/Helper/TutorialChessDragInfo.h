#pragma once

#include "Platform/Core/Fields.h"

#include <cstdint>

namespace Tessvane::Tutorial {

/// Where the drag of a piece begins or ends: on the board or in the backpack.
struct TutorialChessDragInfo {
    std::int32_t GridIndex = -1;
    std::int32_t BackPackIndex = -1;

    static void Describe(Fields<TutorialChessDragInfo>& fields) {
        fields.Saved("GridIndex", &TutorialChessDragInfo::GridIndex);
        fields.Saved("BackPackIndex", &TutorialChessDragInfo::BackPackIndex);
    }
};

} // namespace Tessvane::Tutorial
