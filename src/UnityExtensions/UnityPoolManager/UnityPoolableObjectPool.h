#pragma once

#include "Platform/Scene/World.h"
#include "UnityExtensions/UnityPoolManager/APoolableComponent.h"
#include "UnityExtensions/UnityPoolManager/AUnityObjectPool.h"

namespace Tessvane::Unity::Extension {

/// A pool of the clones of one template, handled through a component that is told when it is returned
/// (`ResetOnReturn`) and when the pool destroys it (`DisposeOnDestroy`). It is told nothing when it is made or taken.
///
///     UnityPoolableObjectPool<Piece> pieces;
///     pieces.InitializePool(pieceTemplate->GetComponent<Piece>(), board);
///     const Ref<Piece> piece = pieces.GetFromPool();
template <std::derived_from<APoolableComponent> T>
class UnityPoolableObjectPool : public AUnityObjectPool<T> {
protected:
    Ref<T> CreatePooledItem() override { return this->CloneUnderRoot().Held(); }

    void OnReturnedToPool(const Ref<T>& pooledObject) override {
        if (!IsAlive(pooledObject)) return;
        static_cast<IPoolableObject&>(*pooledObject).ResetOnReturn();
        this->Park(pooledObject);
    }

    void OnTakeFromPool(const Ref<T>& pooledObject) override { pooledObject->Owner()->SetActive(true); }

    void OnDestroyPoolObject(const Ref<T>& pooledObject) override {
        if (!IsAlive(pooledObject)) return;
        static_cast<IPoolableObject&>(*pooledObject).DisposeOnDestroy();
        Destroy(pooledObject->Owner());
    }
};

} // namespace Tessvane::Unity::Extension
