#pragma once

#include "Platform/Core/Errors.h"
#include "Platform/Pooling/Custody.h"
#include "Platform/Scene/Clone.h"
#include "Platform/Scene/World.h"
#include "UnityExtensions/UnityExtension/UnityExtensions.h"
#include "UnityExtensions/UnityPoolManager/IUnityCustomComponentPool.h"
#include "UnityExtensions/UnityPoolManager/PoolType.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Tessvane::Unity::Extension {

/// The base of the pools of a template's clones, each handled through one of its components, `T`.
///
/// The pool owns its inactive clones, which wait switched off under its root node. A clone belongs to the taker from
/// the moment `GetFromPool` returns until it is given back, and the pool keeps no record of it meanwhile. The template
/// and the root node are never destroyed by the pool.
///
/// Hooks and listeners may use the pool that is calling them, but it has to outlive the call. A fault in a step passes
/// to the caller, and the pool does not hold the object afterwards. Any use before `InitializePool` is an
/// `InvalidOperationError`.
template <std::derived_from<Component> T>
class AUnityObjectPool : public IUnityCustomComponentPool {
public:
    [[nodiscard]] Ref<Transform> RootTrans() const noexcept { return _rootTrans; }
    void SetRootTrans(Ref<Transform> rootTrans) noexcept { _rootTrans = std::move(rootTrans); }

    /// The kind named in the latest `InitializePool`. The store itself stays of the kind named in the first.
    [[nodiscard]] Extension::PoolType PoolType() const noexcept { return _poolType; }

    [[nodiscard]] const ClassInfo& PooledObjectType() const noexcept { return *mPooledObjectType; }

    /// May be called again: the template and the root node are replaced, and the inactive clones stay.
    virtual void InitializePool(Ref<T> prefabAsset, Ref<Transform> poolRootTrans, std::int32_t predictSize = 10,
                                std::int32_t preloadCount = 0,
                                Extension::PoolType poolType = Extension::PoolType::Stack) {
        mPrefabAsset = std::move(prefabAsset);
        _rootTrans = std::move(poolRootTrans);
        _poolType = poolType;
        if (mPool == nullptr) mPool = MakeStore<Custody<T>>(poolType, predictSize);
        Preload(preloadCount);
    }

    /// The clone returned last, or a new one; switched on. One that is destroyed while it is being taken, by its own
    /// hooks for instance, is a `DestroyedObjectError`.
    [[nodiscard]] virtual Ref<T> GetFromPool() {
        Custody<T> custody = PopUsable();
        if (IsNull(custody.Held())) custody = Custody<T>(CreatePooledItem());
        const Ref<T>& item = custody.Held();
        if (IsAlive(item)) OnTakeFromPool(item);
        if (!IsAlive(item)) {
            throw DestroyedObjectError("'" + item->Name() + "' was destroyed while it was being taken.");
        }
        return item;
    }

    /// An absent or destroyed object is ignored, and one whose destruction is pending is not stored. One that a pool
    /// already has, or has not finished handing out, is refused with an `InvalidOperationError`.
    virtual void ReturnToPool(Ref<T> objectToReturn) {
        ObjectStore<Custody<T>>& store = Store();
        if (!IsAlive(objectToReturn)) return;

        Custody<T> custody(std::move(objectToReturn));
        OnReturnedToPool(custody.Held());
        if (!IsUsable(custody.Held())) return;
        if (store.IsFull()) {
            OnDestroyPoolObject(custody.Held());
        } else {
            store.Push(std::move(custody));
        }
    }

    void Dispose() override {
        Store().Clear([this](const Custody<T>& custody) { OnDestroyPoolObject(custody.Held()); });
    }

protected:
    AUnityObjectPool() = default;

    // Movable, so that a list of pools can be a saved field.
    AUnityObjectPool(AUnityObjectPool&&) noexcept = default;
    AUnityObjectPool& operator=(AUnityObjectPool&&) noexcept = default;

    virtual Ref<T> CreatePooledItem() = 0;
    virtual void OnReturnedToPool(const Ref<T>& pooledObject) = 0;
    virtual void OnTakeFromPool(const Ref<T>& pooledObject) = 0;
    virtual void OnDestroyPoolObject(const Ref<T>& pooledObject) = 0;

    /// A new clone under the root node, with the template's local pose. It cannot be returned while the result is kept,
    /// not even by its own first hooks.
    [[nodiscard]] Custody<T> CloneUnderRoot() const {
        Custody<T> custody;
        Clone(mPrefabAsset, [&custody](T& clone) { custody = Custody<T>(Ref<T>(&clone)); });
        // It would have gone with its root. Left alone, it would stay in the scene with nothing to take it back.
        if (IsRootDestroyed()) Destroy(custody.Held()->Owner());
        MoveUnderRoot(custody.Held(), KeepPose::Local);
        return custody;
    }

    /// Switches a clone off and moves it under the root node, as far as the hooks leave anything of it.
    void Park(const Ref<T>& pooledObject) const {
        if (IsAlive(pooledObject)) pooledObject->Owner()->SetActive(false);
        if (IsAlive(pooledObject)) MoveUnderRoot(pooledObject, KeepPose::World);
    }

    const ClassInfo* mPooledObjectType = &ClassOf<T>();
    std::unique_ptr<ObjectStore<Custody<T>>> mPool;
    Ref<T> mPrefabAsset;

private:
    friend class UnityObjectPoolContainer;

    void TolerateDestroyedRoot() noexcept final { _toleratesDestroyedRoot = true; }

    [[nodiscard]] bool IsRootDestroyed() const noexcept { return !IsNull(_rootTrans) && !IsAlive(_rootTrans); }

    /// Takes that many clones, then gives them back in the same order.
    void Preload(std::int32_t count) {
        std::vector<Ref<T>> taken;
        for (; count > 0; --count) taken.push_back(GetFromPool());
        for (const Ref<T>& item : taken) ReturnToPool(item);
    }

    [[nodiscard]] ObjectStore<Custody<T>>& Store() const {
        if (mPool == nullptr) throw InvalidOperationError("The pool is not ready: call InitializePool first.");
        return *mPool;
    }

    void MoveUnderRoot(const Ref<T>& item, KeepPose keep) const {
        if (_toleratesDestroyedRoot && IsRootDestroyed()) return;
        // A root that is being destroyed takes no children. That is the ordinary end of a scene, and no fault.
        if (UnityExtensions::IsNotNull(_rootTrans) && _rootTrans->GetLife() != Life::Dying) {
            item->GetTransform()->SetParent(_rootTrans, keep);
        }
    }

    /// Drops on the way whatever was destroyed while it was stored.
    [[nodiscard]] Custody<T> PopUsable() {
        for (;;) {
            Custody<T> custody = Store().Pop();
            if (IsNull(custody.Held()) || IsUsable(custody.Held())) return custody;
        }
    }

    /// Stricter than `IsAlive`: a taker has no use for a clone that will be gone by the end of the frame.
    [[nodiscard]] static bool IsUsable(const Ref<T>& item) {
        return IsAlive(item) && item->GetLife() == Life::Alive && item->Owner()->GetLife() == Life::Alive &&
               item->GetTransform()->GetLife() == Life::Alive;
    }

    Ref<Transform> _rootTrans;
    Extension::PoolType _poolType = Extension::PoolType::Stack;
    bool _toleratesDestroyedRoot = false;
};

} // namespace Tessvane::Unity::Extension
