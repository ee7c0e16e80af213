#pragma once

#include "UnityExtensions/BaseInterface/IAssetLoaderAllocator.h"
#include "UnityExtensions/UnityPoolManager/ContainerSlots.h"
#include "UnityExtensions/UnityPoolManager/UnityObjectPoolContainer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace Tessvane::Unity::Extension {

/// The process-wide registry of pool containers. It names them, hands each a loader, and forwards requests to its
/// default target: the container that registered last or, once any has left, the last in the registry's order.
///
///     UnityPoolManager& pools = UnityPoolManager::Instance();
///     pools.SetAssetLoaderAllocator(allocator);  // before the first container starts
///     ...
///     const Ref<Transform> arrow = co_await pools.SpawnGameObjectFromPoolAsync("Fx/Arrow");
///     pools.ReturnGameObjectToLastPool(arrow);
///
/// It owns no container; those come and go with their scenes.
class UnityPoolManager {
public:
    /// An independent registry. Containers only ever register with `Instance()` by themselves.
    UnityPoolManager() = default;
    UnityPoolManager(const UnityPoolManager&) = delete;
    UnityPoolManager& operator=(const UnityPoolManager&) = delete;

    [[nodiscard]] static UnityPoolManager& Instance();

    /// A loader goes back to the allocator that is set when its container leaves; with none set, it is just dropped.
    [[nodiscard]] const std::shared_ptr<IAssetLoaderAllocator>& AssetLoaderAllocator() const noexcept {
        return _assetLoaderAllocator;
    }
    void SetAssetLoaderAllocator(std::shared_ptr<IAssetLoaderAllocator> allocator) noexcept {
        _assetLoaderAllocator = std::move(allocator);
    }

    /// For the container's start hook. An empty `PoolName` becomes the name of its scene object, or a random GUID if
    /// that is taken. Refused with an `InvalidOperationError` when no allocator is set, and with a `DuplicateKeyError`
    /// when an explicit `PoolName` is taken.
    void OnPoolContainerCreated(Ref<UnityObjectPoolContainer> poolContainer);

    /// For the container's destruction hook. It goes by the present `PoolName`, so a renamed container stays listed.
    void OnPoolContainerDestroyed(Ref<UnityObjectPoolContainer> poolContainer);

    /// A live view, not a copy.
    [[nodiscard]] const ContainerSlots& UnityObjectPoolContainers() const noexcept { return _poolContainerDict; }

    /// By position in the registry's order, which need not be the container's `PoolIndex`. Out of range, it logs an
    /// error line and yields none.
    [[nodiscard]] Ref<UnityObjectPoolContainer> GetPool(std::int32_t poolIndex) const;

    /// None for an unknown name, and always for the empty one.
    [[nodiscard]] Ref<UnityObjectPoolContainer> GetPool(const std::string& poolName) const;

    // The container's operations, on the default target. Without a live one a spawn yields none within the call, and a
    // return does nothing. A return goes to the default target too, whichever container the object came from.
    Task<Ref<Transform>> SpawnGameObjectFromPoolAsync(AssetPath assetPath);
    Task<Ref<Transform>> SpawnGameObjectFromPoolAsync(AssetPath assetPath, float scale);
    Task<Ref<Transform>> SpawnGameObjectFromPoolAsync(AssetPath assetPath, Vector3 position, Vector3 scale);
    FireAndForget SpawnGameObjectFromPoolAsync(AssetPath assetPath, SpawnCallback<Transform> onSpawnedCallback);
    void ReturnGameObjectToLastPool(const Ref<Transform>& spawnedObject);

    template <std::derived_from<APoolableComponent> T>
    Task<Ref<T>> SpawnFromPoolAsync(AssetPath assetPath) {
        return IsAlive(_lastPool) ? _lastPool->SpawnFromPoolAsync<T>(assetPath) : None<T>();
    }

    template <std::derived_from<APoolableComponent> T>
    FireAndForget SpawnFromPoolAsync(AssetPath assetPath, SpawnCallback<T> onSpawnedCallback) {
        if (!IsAlive(_lastPool)) return CallWithNone(std::move(onSpawnedCallback));
        return _lastPool->SpawnFromPoolAsync<T>(assetPath, std::move(onSpawnedCallback));
    }

    template <std::derived_from<APoolableComponent> T>
    void ReturnObjectToLastPool(const Ref<T>& spawnedObject) {
        if (IsAlive(_lastPool)) _lastPool->ReturnObjectToPool(spawnedObject);
    }

private:
    template <class T>
    static Task<Ref<T>> None() {
        co_return nullptr;
    }

    template <class T>
    static FireAndForget CallWithNone(SpawnCallback<T> callback) {
        if (callback) callback(nullptr);
        co_return;
    }

    [[nodiscard]] std::string ChooseName(const UnityObjectPoolContainer& poolContainer) const;
    void GiveBack(std::shared_ptr<IAssetLoader> loader) const;

    ContainerSlots _poolContainerDict;
    Ref<UnityObjectPoolContainer> _lastPool;
    std::shared_ptr<IAssetLoaderAllocator> _assetLoaderAllocator;
};

} // namespace Tessvane::Unity::Extension
