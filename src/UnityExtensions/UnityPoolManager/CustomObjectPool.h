#pragma once

#include "Platform/Core/Errors.h"
#include "UnityExtensions/UnityPoolManager/IPoolableObject.h"
#include "UnityExtensions/UnityPoolManager/PoolType.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <utility>

namespace Tessvane::Unity::Extension {

/// A pool of plain objects. Ownership moves with the pointer, so an object cannot be returned twice.
///
///     CustomObjectPool<DamageEvent> events;
///     std::unique_ptr<DamageEvent> event = events.GetFromPool();
///     events.ReturnToPool(std::move(event));
///
/// Only `Dispose` and a return to a full pool call `DisposeOnDestroy`; the pool's destructor just deletes.
template <std::derived_from<IPoolableObject> T>
class CustomObjectPool {
public:
    CustomObjectPool() : CustomObjectPool(10) {}

    /// A negative capacity for a stack is an `ArgumentOutOfRangeError`.
    explicit CustomObjectPool(std::int32_t capacity, Extension::PoolType poolType = Extension::PoolType::Stack) {
        InitializePool(capacity, poolType);
    }

    virtual ~CustomObjectPool() = default;

    [[nodiscard]] Extension::PoolType PoolType() const noexcept { return _poolType; }

    /// The object returned last, or a new one.
    [[nodiscard]] virtual std::unique_ptr<T> GetFromPool() {
        std::unique_ptr<T> item = mPool->Pop();
        if (item == nullptr) item = CreatePooledItem();
        if (item == nullptr) throw NullReferenceError("CreatePooledItem made no object.");
        OnTakeFromPool(*item);
        return item;
    }

    /// An empty pointer is ignored.
    virtual void ReturnToPool(std::unique_ptr<T> objectToReturn) {
        if (objectToReturn == nullptr) return;
        OnReturnedToPool(*objectToReturn);
        if (mPool->IsFull()) {
            OnDestroyPoolObject(*objectToReturn);
        } else {
            mPool->Push(std::move(objectToReturn));
        }
    }

    /// Ends the inactive objects; the pool stays usable.
    virtual void Dispose() {
        mPool->Clear([this](const std::unique_ptr<T>& item) { OnDestroyPoolObject(*item); });
    }

protected:
    void InitializePool(std::int32_t capacity, Extension::PoolType poolType) {
        _poolType = poolType;
        if (mPool == nullptr) mPool = MakeStore<std::unique_ptr<T>>(poolType, capacity);
    }

    virtual std::unique_ptr<T> CreatePooledItem() {
        auto item = std::make_unique<T>();
        Poolable(*item).InitializeOnCreate();
        return item;
    }

    virtual void OnReturnedToPool(T& pooledObject) { Poolable(pooledObject).ResetOnReturn(); }
    virtual void OnTakeFromPool(T& /*pooledObject*/) {}
    virtual void OnDestroyPoolObject(T& pooledObject) { Poolable(pooledObject).DisposeOnDestroy(); }

    std::unique_ptr<ObjectStore<std::unique_ptr<T>>> mPool;

private:
    /// `T` may have made its overrides private.
    static IPoolableObject& Poolable(T& item) noexcept { return item; }

    Extension::PoolType _poolType = Extension::PoolType::Stack;
};

} // namespace Tessvane::Unity::Extension
