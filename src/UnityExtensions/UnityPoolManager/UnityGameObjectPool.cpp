/*
 * Supplies the steps a pool of scene objects takes when a clone is created, taken, returned or
 * destroyed. The first three finish by running their own list of listeners, so a listener meets a
 * clone whose step is done. Destruction tells no listener. The lists only grow here, so
 * initialising again with the same callback makes it run twice for each event.
 */
#include "UnityExtensions/UnityPoolManager/UnityGameObjectPool.h"

#include "Platform/Scene/World.h"

#include <utility>

namespace Tessvane::Unity::Extension {

void UnityGameObjectPool::InitializePool(Ref<Transform> prefabAsset, Ref<Transform> poolRootTrans,
                                         Listener onObjectCreatedCallback, Listener onObjectTakeFromPoolCallback,
                                         Listener onObjectReturnToPoolCallback, Extension::PoolType poolType) {
    if (onObjectCreatedCallback) mOnObjectCreatedListener.push_back(std::move(onObjectCreatedCallback));
    if (onObjectTakeFromPoolCallback) mOnObjectTakeFromPoolListener.push_back(std::move(onObjectTakeFromPoolCallback));
    if (onObjectReturnToPoolCallback) mOnObjectReturnToPoolListener.push_back(std::move(onObjectReturnToPoolCallback));
    // Capacity and preload count are read now, 10 and 0 by default; changing the fields later has
    // no effect on this call.
    InitializePool(std::move(prefabAsset), std::move(poolRootTrans), PredictPoolSize, PreloadInPool, poolType);
}

void UnityGameObjectPool::Describe(Fields<UnityGameObjectPool>& fields) {
    fields.Saved("PreloadInPool", &UnityGameObjectPool::PreloadInPool);
    fields.Saved("PredictPoolSize", &UnityGameObjectPool::PredictPoolSize);
    fields.Saved("ChangeLayerFollowPool", &UnityGameObjectPool::ChangeLayerFollowPool);
    fields.Saved("PoolLayer", &UnityGameObjectPool::PoolLayer);
}

Ref<Transform> UnityGameObjectPool::CreatePooledItem() {
    const Custody<Transform> custody = CloneUnderRoot();
    const Ref<Transform>& clone = custody.Held();
    // Read for each new clone, so a change leaves existing clones on their layer.
    if (ChangeLayerFollowPool) UnityExtensions::SetLayerRecursive(clone->Owner(), PoolLayer);
    Notify(mOnObjectCreatedListener, clone);
    return clone;
}

void UnityGameObjectPool::OnReturnedToPool(const Ref<Transform>& pooledObject) {
    Park(pooledObject);
    Notify(mOnObjectReturnToPoolListener, pooledObject);
}

void UnityGameObjectPool::OnTakeFromPool(const Ref<Transform>& pooledObject) {
    // Activation may run the clone's own hooks, ahead of the listeners.
    pooledObject->Owner()->SetActive(true);
    Notify(mOnObjectTakeFromPoolListener, pooledObject);
}

void UnityGameObjectPool::OnDestroyPoolObject(const Ref<Transform>& pooledObject) {
    // A clone may have been destroyed elsewhere while the pool still held it.
    if (IsAlive(pooledObject)) Destroy(pooledObject->Owner());
}

void UnityGameObjectPool::Notify(const Listeners& listeners, const Ref<Transform>& clone) {
    // Counted first: a listener that is added on the way waits for the next event.
    auto listener = listeners.begin();
    // With three listeners, one added by the first is not called this time; if the second destroys
    // the clone, the third is skipped.
    for (std::size_t left = listeners.size(); left > 0 && IsAlive(clone); --left) (*listener++)(clone);
}

} // namespace Tessvane::Unity::Extension
