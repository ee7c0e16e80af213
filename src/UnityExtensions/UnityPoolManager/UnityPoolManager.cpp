/*
 * Keeps a registry of pool containers under unique names and forwards spawn and return requests to
 * one default target, `_lastPool`. Registration takes a loader from the allocator, settles the
 * name, adds the entry and makes the container the target; leaving removes the entry, picks the
 * target anew and gives the loader back. The allocator must therefore be set before a container
 * registers. A container refused for its name remembers its loader, so that its own departure can
 * still give it back without touching the namesake's entry.
 */
#include "UnityExtensions/UnityPoolManager/UnityPoolManager.h"

#include "Platform/Core/Errors.h"
#include "Platform/Core/Immortal.h"
#include "Platform/Core/Log.h"

#include <algorithm>
#include <random>
#include <string_view>

namespace Tessvane::Unity::Extension {
namespace {

/// A version 4 GUID. Not drawn from the shared generator, whose sequence the game may be replaying.
std::string NewGuid() {
    constexpr std::string_view Digits = "0123456789abcdef";
    std::random_device device;
    std::string text = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& digit : text) {
        // A replaced digit is in 0 to f and so can't match the test for 'y' that follows.
        if (digit == 'x') digit = Digits[device() % 16];
        // The variant digit: 8 plus 0 to 3 gives 8, 9, a or b.
        if (digit == 'y') digit = Digits[8 + device() % 4];
    }
    return text;
}

} // namespace

UnityPoolManager& UnityPoolManager::Instance() {
    static Immortal<UnityPoolManager> _instance;
    return _instance.Value;
}

void UnityPoolManager::OnPoolContainerCreated(Ref<UnityObjectPoolContainer> poolContainer) {
    UnityObjectPoolContainer& container = *poolContainer;
    // A repeated call ends here, before a second loader is taken from the allocator for the same
    // container.
    if (std::ranges::find(_poolContainerDict, poolContainer) != _poolContainerDict.end()) return;

    // The local copy keeps the allocator alive during the call below, even if that call sets
    // another one.
    const std::shared_ptr<IAssetLoaderAllocator> allocator = _assetLoaderAllocator;
    if (allocator == nullptr) {
        throw InvalidOperationError("The pool container '" + container.Name() + "' cannot register: set the " +
                                    "AssetLoaderAllocator of UnityPoolManager before the first container starts.");
    }
    const std::shared_ptr<IAssetLoader> loader = allocator->AllocatorLoader();
    if (container.IsClosed()) {
        // Its destruction hook is over, so nothing would ever unregister it.
        GiveBack(loader);
        return;
    }
    // Set before the name is settled, so a container refused below holds a loader too.
    container.SetAssetLoader(loader);

    const std::string name = ChooseName(container);
    // In effect this refuses an explicit `PoolName`, since `ChooseName` has already looked up a
    // scene object's name and otherwise makes a random one.
    if (!IsNull(_poolContainerDict.Find(name))) {
        // Marks the loader as one that has no registry entry behind it. `OnPoolContainerDestroyed`
        // reads the mark to tell this container from the holder of the name.
        container._refusedRegistrationLoader = container.AssetLoader();
        throw DuplicateKeyError("poolContainer", "A pool container named '" + name + "' is already registered");
    }
    _poolContainerDict.Add(name, poolContainer);
    container.PoolName = name;
    // The count at registration, and not refreshed here when others leave. The third container
    // gets 2; once the first has gone, two are left and `GetPool(2)` is out of range.
    container.PoolIndex = static_cast<std::int32_t>(_poolContainerDict.size() - 1);
    _lastPool = std::move(poolContainer);
}

void UnityPoolManager::OnPoolContainerDestroyed(Ref<UnityObjectPoolContainer> poolContainer) {
    const Ref<UnityObjectPoolContainer> holderOfName = _poolContainerDict.Find(poolContainer->PoolName);
    if (IsNull(holderOfName)) return;

    // Taking the mark also clears it, so a second call does not give the same loader back again.
    // The mark doesn't keep the loader alive: `lock` yields null if it has gone.
    const auto refusedLoader = std::exchange(poolContainer->_refusedRegistrationLoader, {}).lock();
    if (holderOfName == poolContainer) {
        _poolContainerDict.Remove(poolContainer->PoolName);
        // Recomputed even if the leaving container was not the target, so the target can change
        // whichever one leaves.
        _lastPool = _poolContainerDict.Last();
        GiveBack(poolContainer->AssetLoader());
    } else if (refusedLoader == poolContainer->AssetLoader()) {
        // The entry is a namesake's and stays. The loader came from the allocator all the same.
        GiveBack(refusedLoader);
    }
}

Ref<UnityObjectPoolContainer> UnityPoolManager::GetPool(std::int32_t poolIndex) const {
    // The negative test must come first: cast to `std::size_t`, -1 would become a huge number.
    if (poolIndex < 0 || static_cast<std::size_t>(poolIndex) >= _poolContainerDict.size()) {
        Log::Error("Could not found pool by index " + std::to_string(poolIndex) + ".");
        return nullptr;
    }
    return *std::next(_poolContainerDict.begin(), poolIndex);
}

Ref<UnityObjectPoolContainer> UnityPoolManager::GetPool(const std::string& poolName) const {
    return poolName.empty() ? nullptr : _poolContainerDict.Find(poolName);
}

// The target is held by a reference that can outlive it, so this and the other forwarding methods
// test `IsAlive` at the time of the call.
Task<Ref<Transform>> UnityPoolManager::SpawnGameObjectFromPoolAsync(AssetPath assetPath) {
    return IsAlive(_lastPool) ? _lastPool->SpawnGameObjectFromPoolAsync(assetPath) : None<Transform>();
}

Task<Ref<Transform>> UnityPoolManager::SpawnGameObjectFromPoolAsync(AssetPath assetPath, float scale) {
    return IsAlive(_lastPool) ? _lastPool->SpawnGameObjectFromPoolAsync(assetPath, scale) : None<Transform>();
}

Task<Ref<Transform>> UnityPoolManager::SpawnGameObjectFromPoolAsync(AssetPath assetPath, Vector3 position,
                                                                    Vector3 scale) {
    return IsAlive(_lastPool) ? _lastPool->SpawnGameObjectFromPoolAsync(assetPath, position, scale) : None<Transform>();
}

FireAndForget UnityPoolManager::SpawnGameObjectFromPoolAsync(AssetPath assetPath,
                                                             SpawnCallback<Transform> onSpawnedCallback) {
    if (!IsAlive(_lastPool)) return CallWithNone(std::move(onSpawnedCallback));
    return _lastPool->SpawnGameObjectFromPoolAsync(assetPath, std::move(onSpawnedCallback));
}

void UnityPoolManager::ReturnGameObjectToLastPool(const Ref<Transform>& spawnedObject) {
    if (IsAlive(_lastPool)) _lastPool->ReturnGameObjectToPool(spawnedObject);
}

// Returns an explicit name without looking it up; the clash is left for the caller to find.
// Without one, the scene object's name is used while it is free.
std::string UnityPoolManager::ChooseName(const UnityObjectPoolContainer& poolContainer) const {
    if (!poolContainer.PoolName.empty()) return poolContainer.PoolName;
    return IsNull(_poolContainerDict.Find(poolContainer.Name())) ? poolContainer.Name() : NewGuid();
}

// Taken by value, so the loader stays alive through `DisposeLoader` even if the container lets go
// of it meanwhile.
void UnityPoolManager::GiveBack(std::shared_ptr<IAssetLoader> loader) const {
    const std::shared_ptr<IAssetLoaderAllocator> allocator = _assetLoaderAllocator;
    if (loader != nullptr && allocator != nullptr) allocator->DisposeLoader(loader);
}

} // namespace Tessvane::Unity::Extension
