#pragma once

#include "Platform/Scene/Transform.h"
#include "UnityExtensions/UnityPoolManager/AUnityObjectPool.h"

#include <cstdint>
#include <functional>
#include <list>

namespace Tessvane::Unity::Extension {

/// A pool of the clones of one template, handled through their transforms.
///
///     UnityGameObjectPool arrows;
///     arrows.InitializePool(arrowTemplate->GetTransform(), quiver);
///     const Ref<Transform> arrow = arrows.GetFromPool();
///     arrows.ReturnToPool(arrow);
///
/// It can be a saved field of a component: the four public fields are saved, and a clone's pool starts uninitialised.
class UnityGameObjectPool : public AUnityObjectPool<Transform> {
public:
    using Listener = std::function<void(const Ref<Transform>&)>;

    std::int32_t PreloadInPool = 0;     ///< The preload count of the listener form of `InitializePool`.
    std::int32_t PredictPoolSize = 10;  ///< The initial capacity of the listener form of `InitializePool`.
    bool ChangeLayerFollowPool = false; ///< New clones get `PoolLayer` on their whole subtree.
    std::int32_t PoolLayer = 0;

    using AUnityObjectPool::InitializePool;

    /// Adds the listeners that are not empty to those of earlier calls, in time for the preload. Each runs at the end
    /// of its step, in the order added, unless the clone has been destroyed by then.
    void InitializePool(Ref<Transform> prefabAsset, Ref<Transform> poolRootTrans, Listener onObjectCreatedCallback,
                        Listener onObjectTakeFromPoolCallback, Listener onObjectReturnToPoolCallback,
                        Extension::PoolType poolType = Extension::PoolType::Stack);

    static void Describe(Fields<UnityGameObjectPool>& fields);

protected:
    Ref<Transform> CreatePooledItem() override;
    void OnReturnedToPool(const Ref<Transform>& pooledObject) override;
    void OnTakeFromPool(const Ref<Transform>& pooledObject) override;
    void OnDestroyPoolObject(const Ref<Transform>& pooledObject) override;

private:
    // Linked, so that a listener can add listeners without being moved while it runs.
    using Listeners = std::list<Listener>;

    static void Notify(const Listeners& listeners, const Ref<Transform>& clone);

    Listeners mOnObjectCreatedListener;
    Listeners mOnObjectTakeFromPoolListener;
    Listeners mOnObjectReturnToPoolListener;
};

} // namespace Tessvane::Unity::Extension
