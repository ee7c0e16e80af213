#pragma once

#include "Platform/Core/Log.h"
#include "Platform/Core/Recycler.h"
#include "Platform/Core/ScopeExit.h"
#include "Platform/Tasks/Task.h"
#include "UnityExtensions/BaseInterface/AssetPath.h"
#include "UnityExtensions/BaseInterface/IAssetLoader.h"
#include "UnityExtensions/UnityPoolManager/PoolsByPath.h"
#include "UnityExtensions/UnityPoolManager/PreloadObjectConfig.h"
#include "UnityExtensions/UnityPoolManager/UnityGameObjectPool.h"
#include "UnityExtensions/UnityPoolManager/UnityPoolableObjectPool.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Tessvane::Unity::Extension {

/// Gets what a spawn yields, also when that is none.
template <class T>
using SpawnCallback = std::function<void(const Ref<T>&)>;

/// A set of pools by asset path, all rooted at this component's scene object. The first request for a path loads the
/// template and builds its pool; every later one is served within the call.
///
///     const Ref<Transform> arrow = co_await container->SpawnGameObjectFromPoolAsync("Fx/Arrow", position, 1.0f);
///     container->ReturnGameObjectToPool(arrow);
///
/// The container registers with `UnityPoolManager` when it starts, and gets its loader there. It owns its pools and
/// their inactive clones, and destroys those with itself; a spawned clone belongs to the caller until it is returned.
///
/// A spawn yields none, after an error line, when the path names nothing, and without a line when the container is
/// destroyed during the load or its object is being destroyed. It faults with the loader's error, with an
/// `ArgumentError` for an absent path, and with an `InvalidOperationError` when there is no loader, as from the
/// container's destruction hook on.
class UnityObjectPoolContainer : public Component {
public:
    std::string PoolName;       ///< Its name in the registry, filled in at registration when empty.
    std::int32_t PoolIndex = 0; ///< Given at registration. Not its position, and not always unique.
    std::vector<PreloadObjectConfig> PreloadConfigs;

    [[nodiscard]] const std::shared_ptr<IAssetLoader>& AssetLoader() const noexcept { return _assetLoader; }
    void SetAssetLoader(std::shared_ptr<IAssetLoader> loader) noexcept { _assetLoader = std::move(loader); }

    // Positions and rotations are in world space; scales are local, so relative to the parent. Without a live parent
    // the clone stays under the container. What a form does not set stays as the clone's last use left it.
    Task<Ref<Transform>> SpawnGameObjectFromPoolAsync(AssetPath assetPath);
    Task<Ref<Transform>> SpawnGameObjectFromPoolAsync(AssetPath assetPath, float scale, Ref<Transform> parent = {});
    Task<Ref<Transform>> SpawnGameObjectFromPoolAsync(AssetPath assetPath, Vector3 position, Quaternion rotation,
                                                      float scale, Ref<Transform> parent = {});
    Task<Ref<Transform>> SpawnGameObjectFromPoolAsync(AssetPath assetPath, Vector3 position, float scale,
                                                      Ref<Transform> parent = {});
    Task<Ref<Transform>> SpawnGameObjectFromPoolAsync(AssetPath assetPath, Vector3 position, Vector3 scale,
                                                      Ref<Transform> parent = {});

    /// After a fault the callback is not called.
    FireAndForget SpawnGameObjectFromPoolAsync(AssetPath assetPath, SpawnCallback<Transform> onSpawnedCallback,
                                               Ref<Transform> parent = {});

    /// Logs an error line, and leaves the object alone, unless this container has it out. None is ignored.
    void ReturnGameObjectToPool(const Ref<Transform>& spawnedObject);

    /// The `T` on the root of a clone, which stays under the container. A path has one typed pool, apart from its
    /// scene-object pool, and asking it for another `T` than the first time is an `InvalidCastError`.
    template <std::derived_from<APoolableComponent> T>
    Task<Ref<T>> SpawnFromPoolAsync(AssetPath assetPath);

    template <std::derived_from<APoolableComponent> T>
    FireAndForget SpawnFromPoolAsync(AssetPath assetPath, SpawnCallback<T> onSpawnedCallback);

    /// As `ReturnGameObjectToPool`. `T` need not be the one it was spawned with.
    template <std::derived_from<APoolableComponent> T>
    void ReturnObjectToPool(const Ref<T>& spawnedObject);

    /// Preloads all of `PreloadConfigs` side by side, and faults as soon as one of them does. Acts once: any later call
    /// completes at once, even while the first is still loading.
    Task<> PreloadAssets();

    /// Sees to it that the path's pool holds at least `amount` inactive clones, each of which is switched on and off
    /// once. A path that names nothing is an error line, not a fault.
    Task<> PreloadGameObjectFromPoolAsync(AssetPath assetPath, std::int32_t amount);

    static void Describe(Fields<UnityObjectPoolContainer, Component>& fields);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    friend class AutoDespawnBase;
    friend class UnityPoolManager;

    template <class T, class Record>
    using Records = std::unordered_map<Ref<T>, Record, std::hash<Ref<T>>, std::equal_to<>,
                                       RecyclingAllocator<std::pair<const Ref<T>, Record>>>;

    struct CustomRecord {
        std::shared_ptr<IUnityCustomComponentPool> Pool;
        /// Knows the pool's `T`, which whoever returns the component may not.
        void (*ReturnToPool)(IUnityCustomComponentPool& pool, const Ref<APoolableComponent>& component);
    };

    struct SpawnPose {
        std::optional<Vector3> Position;
        std::optional<Quaternion> Rotation;
        std::optional<Vector3> LocalScale;
    };

    /// What all the public forms come down to.
    Task<Ref<Transform>> SpawnGameObjectFromPoolAsync(AssetPath assetPath, Ref<Transform> parent, SpawnPose pose);

    /// Creates and lists the path's pool, or logs that `request` has failed and yields none. Like the three below, it
    /// counts on its caller to hold the container.
    Task<std::shared_ptr<UnityGameObjectPool>> AddGameObjectPool(std::string assetPath, const char* request);

    /// Both yield the path's pool if another request has built it meanwhile, and leave the adding to their caller.
    Task<std::shared_ptr<UnityGameObjectPool>> CreateGameObjectPool(std::string assetPath);
    template <class T>
    Task<std::shared_ptr<UnityPoolableObjectPool<T>>> CreateCustomObjectPool(std::string assetPath);

    Task<Ref<SceneObject>> LoadTemplate(std::string assetPath);
    void CheckAutoDespawn(const Ref<Transform>& trans);
    void PlaceUnder(const Ref<Transform>& clone, const Ref<Transform>& parent);

    /// Both say whether there was a record.
    bool ReturnRecorded(const Ref<Transform>& clone);
    bool ReturnRecorded(const Ref<APoolableComponent>& component);

    /// The way back for an auto-despawn component, which does not know how its object was spawned.
    void ReturnAutoDespawned(const Ref<Transform>& trans);

    /// Every take and return goes through here, since it runs hooks that may come back to the container or destroy it.
    template <class Use>
    void UsePool(IUnityCustomComponentPool& pool, Use use);

    /// True from the start of the destruction hook.
    [[nodiscard]] bool IsClosed() const noexcept { return GetLife() >= Life::Dying; }

    /// True already while its object dies, and so takes no children: a new clone would be left at the scene's root.
    [[nodiscard]] bool IsEnding() const noexcept {
        return IsClosed() || (!IsNull(_trans) && !IsAliveAndNotDying(_trans));
    }

    void LogLoadFailure(const char* request, const std::string& assetPath) const;

    PoolsByPath<IUnityCustomComponentPool> _customObjectPools;
    Records<APoolableComponent, CustomRecord> _spawnedCustomObjects;
    PoolsByPath<UnityGameObjectPool> _gameObjectPools;
    Records<Transform, std::shared_ptr<UnityGameObjectPool>> _spawnedObjects;
    std::shared_ptr<IAssetLoader> _assetLoader;
    Ref<Transform> _trans;
    bool _isPreloadAssetsLoaded = false;

    std::size_t _poolCallDepth = 0;
    std::vector<Ref<Transform>> _beingPlaced;               ///< The clones that a spawn is moving under their parents.
    std::weak_ptr<IAssetLoader> _refusedRegistrationLoader; ///< Kept for the registry.
};

template <class Use>
void UnityObjectPoolContainer::UsePool(IUnityCustomComponentPool& pool, Use use) {
    const Ref<UnityObjectPoolContainer> self(this);
    ++_poolCallDepth;
    const ScopeExit leave([this] { --_poolCallDepth; });
    use();
    // What reached the pool after the destruction hook had emptied it would lie there for ever.
    if (IsClosed()) pool.Dispose();
}

template <std::derived_from<APoolableComponent> T>
Task<Ref<T>> UnityObjectPoolContainer::SpawnFromPoolAsync(AssetPath assetPath) {
    using TypedPool = UnityPoolableObjectPool<T>;
    const Ref<UnityObjectPoolContainer> self(this);

    std::shared_ptr<IUnityCustomComponentPool> pool = _customObjectPools.Find(assetPath.Text());
    if (pool == nullptr) {
        const std::string path(assetPath.Text());
        const auto creation = CreateCustomObjectPool<T>(path);
        pool = co_await creation;
        if (pool == nullptr) {
            LogLoadFailure("Spawn CustomObject", path);
            co_return nullptr;
        }
        _customObjectPools.AddIfFree(path, pool);
    }
    if (IsEnding()) co_return nullptr;

    // Only a pool that was there before can fail this, so the caller's path is still valid.
    auto* typedPool = dynamic_cast<TypedPool*>(pool.get());
    if (typedPool == nullptr) {
        throw InvalidCastError("The pool of '" + std::string(assetPath.Text()) + "' is not one of " +
                               ClassOf<T>().Name() + ".");
    }

    Ref<T> component;
    UsePool(*pool, [&] { component = typedPool->GetFromPool(); });
    if (IsClosed()) co_return component;

    const auto returnToPool = [](IUnityCustomComponentPool& home, const Ref<APoolableComponent>& returned) {
        static_cast<TypedPool&>(home).ReturnToPool(Ref<T>(static_cast<T*>(&*returned)));
    };
    _spawnedCustomObjects.emplace(component, CustomRecord{std::move(pool), returnToPool});
    CheckAutoDespawn(component->GetTransform());
    co_return component;
}

template <std::derived_from<APoolableComponent> T>
FireAndForget UnityObjectPoolContainer::SpawnFromPoolAsync(AssetPath assetPath, SpawnCallback<T> onSpawnedCallback) {
    const Task<Ref<T>> spawn = SpawnFromPoolAsync<T>(assetPath);
    const Ref<T> component = co_await spawn;
    if (onSpawnedCallback) onSpawnedCallback(component);
}

template <std::derived_from<APoolableComponent> T>
void UnityObjectPoolContainer::ReturnObjectToPool(const Ref<T>& spawnedObject) {
    if (IsNull(spawnedObject) || ReturnRecorded(Ref<APoolableComponent>(spawnedObject))) return;
    Log::Error("Type = " + ClassOf<T>().Name() + ", GameObject " + spawnedObject->Name() +
               " is not spawned from pool !");
}

template <class T>
Task<std::shared_ptr<UnityPoolableObjectPool<T>>>
UnityObjectPoolContainer::CreateCustomObjectPool(std::string assetPath) {
    const Task<Ref<SceneObject>> load = LoadTemplate(assetPath);
    const Ref<SceneObject> prefab = co_await load;

    if (IsEnding()) co_return nullptr;
    if (const auto built = _customObjectPools.Find(assetPath)) {
        co_return std::dynamic_pointer_cast<UnityPoolableObjectPool<T>>(built);
    }
    if (IsNull(prefab)) co_return nullptr;

    const Ref<T> component = prefab->GetComponent<T>();
    if (IsNull(component)) {
        Log::Error("There is no " + ClassOf<T>().Name() + " component on the GameObject " + assetPath + " !");
        co_return nullptr;
    }
    const auto pool = std::make_shared<UnityPoolableObjectPool<T>>();
    pool->InitializePool(component, _trans, 10, 0, PoolType::Stack);
    co_return pool;
}

} // namespace Tessvane::Unity::Extension
