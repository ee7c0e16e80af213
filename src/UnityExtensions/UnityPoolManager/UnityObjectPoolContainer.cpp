#include "UnityExtensions/UnityPoolManager/UnityObjectPoolContainer.h"

#include "Platform/Tasks/WhenAll.h"
#include "UnityExtensions/UnityPoolManager/AutoDespawnBase.h"
#include "UnityExtensions/UnityPoolManager/UnityPoolManager.h"

#include <algorithm>
#include <utility>

namespace Tessvane::Unity::Extension {
namespace {

Vector3 Even(float scale) {
    return {scale, scale, scale};
}

/// For the steps of the destruction hook, where a fault in the game's code must not keep the rest from being freed.
template <class Step>
bool Succeeds(Step step) {
    try {
        step();
        return true;
    } catch (...) {
        Log::Unhandled(std::current_exception());
        return false;
    }
}

} // namespace

void UnityObjectPoolContainer::Describe(Fields<UnityObjectPoolContainer, Component>& fields) {
    fields.Saved("PoolName", &UnityObjectPoolContainer::PoolName);
    fields.Saved("PreloadConfigs", &UnityObjectPoolContainer::PreloadConfigs);
}

void UnityObjectPoolContainer::OnCreate() {
    _trans = GetTransform();
}

void UnityObjectPoolContainer::OnStart() {
    UnityPoolManager::Instance().OnPoolContainerCreated(Ref<UnityObjectPoolContainer>(this));
}

void UnityObjectPoolContainer::OnDestroy() {
    Succeeds([this] { UnityPoolManager::Instance().OnPoolContainerDestroyed(Ref<UnityObjectPoolContainer>(this)); });

    const auto close = [](IUnityCustomComponentPool& pool) {
        pool.TolerateDestroyedRoot();
        // Each fault uses up the object that raised it.
        while (!Succeeds([&pool] { pool.Dispose(); })) continue;
    };

    // The records are taken out before they are freed: the last reference to a component may be among them, and its
    // destructor may return something.
    for (const auto& pool : _gameObjectPools.InOrder()) close(*pool);
    _gameObjectPools.Clear();
    std::exchange(_spawnedObjects, {});

    for (const auto& pool : _customObjectPools.InOrder()) close(*pool);
    _customObjectPools.Clear();
    std::exchange(_spawnedCustomObjects, {});

    _assetLoader = nullptr;
}

Task<Ref<Transform>> UnityObjectPoolContainer::SpawnGameObjectFromPoolAsync(AssetPath assetPath) {
    return SpawnGameObjectFromPoolAsync(assetPath, nullptr, SpawnPose{});
}

Task<Ref<Transform>> UnityObjectPoolContainer::SpawnGameObjectFromPoolAsync(AssetPath assetPath, float scale,
                                                                            Ref<Transform> parent) {
    return SpawnGameObjectFromPoolAsync(assetPath, std::move(parent), SpawnPose{{}, {}, Even(scale)});
}

Task<Ref<Transform>> UnityObjectPoolContainer::SpawnGameObjectFromPoolAsync(AssetPath assetPath, Vector3 position,
                                                                            Quaternion rotation, float scale,
                                                                            Ref<Transform> parent) {
    return SpawnGameObjectFromPoolAsync(assetPath, std::move(parent), SpawnPose{position, rotation, Even(scale)});
}

Task<Ref<Transform>> UnityObjectPoolContainer::SpawnGameObjectFromPoolAsync(AssetPath assetPath, Vector3 position,
                                                                            float scale, Ref<Transform> parent) {
    return SpawnGameObjectFromPoolAsync(assetPath, std::move(parent), SpawnPose{position, {}, Even(scale)});
}

Task<Ref<Transform>> UnityObjectPoolContainer::SpawnGameObjectFromPoolAsync(AssetPath assetPath, Vector3 position,
                                                                            Vector3 scale, Ref<Transform> parent) {
    return SpawnGameObjectFromPoolAsync(assetPath, std::move(parent), SpawnPose{position, {}, scale});
}

FireAndForget UnityObjectPoolContainer::SpawnGameObjectFromPoolAsync(AssetPath assetPath,
                                                                     SpawnCallback<Transform> onSpawnedCallback,
                                                                     Ref<Transform> parent) {
    const Task<Ref<Transform>> spawn = SpawnGameObjectFromPoolAsync(assetPath, std::move(parent), SpawnPose{});
    const Ref<Transform> clone = co_await spawn;
    if (onSpawnedCallback) onSpawnedCallback(clone);
}

Task<Ref<Transform>> UnityObjectPoolContainer::SpawnGameObjectFromPoolAsync(AssetPath assetPath, Ref<Transform> parent,
                                                                            SpawnPose pose) {
    const Ref<UnityObjectPoolContainer> self(this);

    std::shared_ptr<UnityGameObjectPool> pool = _gameObjectPools.Find(assetPath.Text());
    if (pool == nullptr) {
        const auto adding = AddGameObjectPool(std::string(assetPath.Text()), "Spawn GameObject");
        pool = co_await adding;
    }
    if (pool == nullptr || IsEnding()) co_return nullptr;

    Ref<Transform> clone;
    UsePool(*pool, [&] { clone = pool->GetFromPool(); });
    // If a hook of the clone has destroyed the container, the clone is forgotten like the others that are out.
    if (!IsClosed()) {
        _spawnedObjects.emplace(clone, std::move(pool));
        CheckAutoDespawn(clone);
    }
    if (IsAliveAndNotDying(parent)) PlaceUnder(clone, parent);

    if (!IsAlive(clone)) co_return clone;
    if (pose.Position.has_value()) clone->SetPosition(*pose.Position);
    // The scale before the rotation, since its signs have a say in where the clone faces.
    if (pose.LocalScale.has_value()) clone->SetLocalScale(*pose.LocalScale);
    if (pose.Rotation.has_value()) clone->SetRotation(*pose.Rotation);
    co_return clone;
}

Task<std::shared_ptr<UnityGameObjectPool>> UnityObjectPoolContainer::AddGameObjectPool(std::string assetPath,
                                                                                       const char* request) {
    const auto creation = CreateGameObjectPool(assetPath);
    const std::shared_ptr<UnityGameObjectPool> pool = co_await creation;
    // Nothing runs between the end of the creation and here, so overlapping first requests end up with one pool.
    if (pool != nullptr) {
        _gameObjectPools.AddIfFree(assetPath, pool);
    } else {
        LogLoadFailure(request, assetPath);
    }
    co_return pool;
}

Task<std::shared_ptr<UnityGameObjectPool>> UnityObjectPoolContainer::CreateGameObjectPool(std::string assetPath) {
    const Task<Ref<SceneObject>> load = LoadTemplate(assetPath);
    const Ref<SceneObject> prefab = co_await load;

    if (IsEnding()) co_return nullptr;
    if (const auto built = _gameObjectPools.Find(assetPath)) co_return built;
    if (IsNull(prefab)) co_return nullptr;

    const auto pool = std::make_shared<UnityGameObjectPool>();
    pool->InitializePool(prefab->GetTransform(), _trans, 10, 0, PoolType::Stack);
    co_return pool;
}

Task<Ref<SceneObject>> UnityObjectPoolContainer::LoadTemplate(std::string assetPath) {
    // A copy, so that the loader outlives its load even if the container gives it back meanwhile.
    const std::shared_ptr<IAssetLoader> loader = _assetLoader;
    if (IsClosed()) {
        throw InvalidOperationError("The pool container '" + Name() + "' has been destroyed and has no asset loader.");
    }
    if (IsEnding()) co_return nullptr;
    if (loader == nullptr) {
        throw InvalidOperationError("The pool container '" + Name() + "' has no asset loader: set its AssetLoader, " +
                                    "or let it start with the registry's AssetLoaderAllocator set.");
    }
    const Task<Ref<SceneObject>> load = loader->LoadAsync<SceneObject>(std::move(assetPath));
    co_return co_await load;
}

void UnityObjectPoolContainer::LogLoadFailure(const char* request, const std::string& assetPath) const {
    // A scene that is unloaded with requests under way has done nothing wrong.
    if (!IsEnding()) Log::Error(std::string(request) + ' ' + assetPath + " failed !");
}

void UnityObjectPoolContainer::CheckAutoDespawn(const Ref<Transform>& trans) {
    const Ref<AutoDespawnBase> autoDespawn = trans->Owner()->GetComponent<AutoDespawnBase>();
    if (!IsNull(autoDespawn)) autoDespawn->SetPoolContainer(Ref<UnityObjectPoolContainer>(this));
}

void UnityObjectPoolContainer::PlaceUnder(const Ref<Transform>& clone, const Ref<Transform>& parent) {
    try {
        // An inactive parent runs the clone's disable hooks. If one of them could give the clone back, the caller would
        // get an object that the next spawn gets too.
        _beingPlaced.push_back(clone);
        const ScopeExit placed([this] { _beingPlaced.pop_back(); });
        clone->SetParent(parent, KeepPose::World);
    } catch (...) {
        // The parent was refused, being a template or this very clone from an earlier use. Nobody will get the clone.
        ReturnRecorded(clone);
        throw;
    }
}

void UnityObjectPoolContainer::ReturnGameObjectToPool(const Ref<Transform>& spawnedObject) {
    if (IsNull(spawnedObject) || ReturnRecorded(spawnedObject)) return;
    Log::Error("GameObject " + spawnedObject->Name() + " is not spawned from pool !");
}

void UnityObjectPoolContainer::ReturnAutoDespawned(const Ref<Transform>& trans) {
    if (ReturnRecorded(trans)) return;
    for (const Ref<Component>& component : trans->Owner()->Components()) {
        if (ReturnRecorded(component.As<APoolableComponent>())) return;
    }
    // It is no mistake of the game's that there is no record inside a take or a return, or once the records are gone.
    if (_poolCallDepth == 0 && !IsClosed()) ReturnGameObjectToPool(trans);
}

bool UnityObjectPoolContainer::ReturnRecorded(const Ref<Transform>& clone) {
    if (std::ranges::find(_beingPlaced, clone) != _beingPlaced.end()) return true;

    // Drop the record first: deactivation runs the clone's disable hook, which may try to return it again.
    const auto record = _spawnedObjects.extract(clone);
    if (record.empty()) return false;
    UsePool(*record.mapped(), [&] { record.mapped()->ReturnToPool(record.key()); });
    return true;
}

bool UnityObjectPoolContainer::ReturnRecorded(const Ref<APoolableComponent>& component) {
    const auto record = _spawnedCustomObjects.extract(component);
    if (record.empty()) return false;
    IUnityCustomComponentPool& pool = *record.mapped().Pool;
    UsePool(pool, [&] { record.mapped().ReturnToPool(pool, record.key()); });
    return true;
}

Task<> UnityObjectPoolContainer::PreloadAssets() {
    if (std::exchange(_isPreloadAssetsLoaded, true)) co_return;

    // The preloads run hooks, which may change the list or destroy the container.
    const Ref<UnityObjectPoolContainer> self(this);
    const std::vector<PreloadObjectConfig> configs = PreloadConfigs;

    std::vector<Task<>> preloads;
    for (const PreloadObjectConfig& config : configs) {
        preloads.push_back(PreloadGameObjectFromPoolAsync(config.PrefabPath, config.PreloadAmount));
        if (IsClosed()) break;
    }
    const Task<> all = WhenAll(preloads);
    co_await all;
}

Task<> UnityObjectPoolContainer::PreloadGameObjectFromPoolAsync(AssetPath assetPath, std::int32_t amount) {
    const Ref<UnityObjectPoolContainer> self(this);

    std::shared_ptr<UnityGameObjectPool> pool = _gameObjectPools.Find(assetPath.Text());
    if (pool == nullptr) {
        const auto adding = AddGameObjectPool(std::string(assetPath.Text()), "Preload GameObject");
        pool = co_await adding;
    }
    if (pool == nullptr || IsEnding()) co_return;

    UsePool(*pool, [&] { pool->Preload(amount); });
}

} // namespace Tessvane::Unity::Extension
