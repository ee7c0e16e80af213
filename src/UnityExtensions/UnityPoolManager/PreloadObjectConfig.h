#pragma once

#include "Platform/Scene/Transform.h"
#include "Platform/Tasks/Task.h"
#include "UnityExtensions/BaseInterface/AssetPath.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Tessvane::Unity::Extension {

/// One entry of a container's `PreloadConfigs`.
struct PreloadObjectConfig {
    std::optional<std::string> PrefabPath = std::nullopt;
    std::int32_t PreloadAmount = 1; ///< How many clones the pool should hold ready.

    /// Calls `loadFunc` once with `PrefabPath` and drops what it yields; `PreloadAmount` plays no part. The path and
    /// the function stay valid until its task ends.
    FireAndForget PreloadAsync(std::function<Task<Ref<Transform>>(AssetPath)> loadFunc) const;

    static void Describe(Fields<PreloadObjectConfig>& fields);
};

} // namespace Tessvane::Unity::Extension
