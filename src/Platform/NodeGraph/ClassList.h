#pragma once

#include "Platform/Core/Fields.h"

#include <vector>

namespace Tessvane::inline Platform {

/// The node classes that an editor offers, or that a saved graph may name.
using ClassList = std::vector<const ClassInfo*>;

template <class... Classes>
[[nodiscard]] ClassList ClassesOf() {
    return {&ClassOf<Classes>()...};
}

} // namespace Tessvane::inline Platform
