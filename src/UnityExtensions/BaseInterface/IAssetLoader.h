#pragma once

#include "Platform/Scene/SceneObject.h"
#include "Platform/Tasks/Task.h"

#include <functional>
#include <string>
#include <utility>

namespace Tessvane::Unity::Extension {

/// Loads assets by path. The game implements it by overriding `LoadObjectAsync`.
///
/// A pool container clones a template whenever its pool runs empty, so the template has to stay usable until that
/// container gives the loader back. Nothing ever asks for a single asset to be released.
class IAssetLoader {
public:
    virtual ~IAssetLoader() = default;

    /// Yields none when the path names nothing, or nothing of type `T`. `callback` gets the same result, just before
    /// the task completes.
    template <std::derived_from<Object> T>
    Task<Ref<T>> LoadAsync(std::string assetPath, std::function<void(Ref<T>)> callback = {}) {
        const Task<Ref<Object>> load = LoadObjectAsync(assetPath, ClassOf<T>());
        const Ref<Object> loaded = co_await load;
        const Ref<T> asset = loaded.As<T>();
        if (callback) callback(asset);
        co_return asset;
    }

    virtual Task<Ref<SceneObject>> LoadGameObjectAsync(std::string assetPath,
                                                       std::function<void(Ref<SceneObject>)> callback = {}) {
        return LoadAsync<SceneObject>(std::move(assetPath), std::move(callback));
    }

protected:
    /// Answer at once, or later through a `CompletionSource`. A fault passes to the request that asked.
    virtual Task<Ref<Object>> LoadObjectAsync(std::string assetPath, const ClassInfo& type) = 0;
};

} // namespace Tessvane::Unity::Extension
