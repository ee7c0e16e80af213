/*
 * Starts the load of one configured prefab and lists the fields that are saved with it.
 */
#include "UnityExtensions/UnityPoolManager/PreloadObjectConfig.h"

#include "Platform/Core/Errors.h"
#include "Platform/Editor/Inspector.h"

namespace Tessvane::Unity::Extension {

FireAndForget PreloadObjectConfig::PreloadAsync(std::function<Task<Ref<Transform>>(AssetPath)> loadFunc) const {
    if (!loadFunc) throw NullReferenceError("PreloadAsync needs a function to load with.");
    // No member is read after this copy, so the entry may change or go away while the load is
    // pending.
    const std::optional<std::string> path = PrefabPath;
    const Task<Ref<Transform>> load = loadFunc(path);
    co_await load;
}

void PreloadObjectConfig::Describe(Fields<PreloadObjectConfig>& fields) {
    fields.Saved("PrefabPath", &PreloadObjectConfig::PrefabPath);
    fields.Saved("PreloadAmount", &PreloadObjectConfig::PreloadAmount, Range{1, 100});
}

} // namespace Tessvane::Unity::Extension
