#pragma once

#include "Platform/Core/Errors.h"
#include "Platform/Core/Recycler.h"
#include "Platform/Core/ScopeExit.h"

#include <algorithm>
#include <cstdint>
#include <list>
#include <utility>
#include <vector>

namespace Tessvane::inline Platform {

/// The inactive objects of a pool: last in, first out, up to a maximum. `Item` is a handle whose default is "none".
/// The two kinds below behave alike, and neither allocates in steady use.
template <class Item>
class ObjectStore {
public:
    virtual ~ObjectStore() = default;

    [[nodiscard]] virtual std::size_t Count() const noexcept = 0;
    [[nodiscard]] bool IsFull() const noexcept { return Count() >= _maxCount; }

    /// The caller has asked `IsFull`, and decides what becomes of an item that does not fit.
    virtual void Push(Item item) = 0;

    /// The item stored last, or none.
    [[nodiscard]] virtual Item Pop() = 0;

    /// Passes every item to `destroy`, oldest first. What `destroy` pushes stays stored; if it faults, so do the items
    /// that it has not seen.
    template <class Destroy>
    void Clear(Destroy destroy) {
        std::vector<Item> remaining;
        remaining.reserve(Count());
        while (Count() > 0) remaining.push_back(Pop());

        const ScopeExit putBack(
            [&] { std::for_each(remaining.rbegin(), remaining.rend(), [&](Item& item) { Push(std::move(item)); }); });
        while (!remaining.empty()) {
            const Item item = std::move(remaining.back());
            remaining.pop_back();
            destroy(item);
        }
    }

protected:
    explicit ObjectStore(std::size_t maxCount) noexcept : _maxCount(maxCount) {}

private:
    std::size_t _maxCount;
};

namespace Detail {

template <class Item, class Container>
class StoreOver : public ObjectStore<Item> {
public:
    [[nodiscard]] std::size_t Count() const noexcept final { return _items.size(); }

    void Push(Item item) final { _items.push_back(std::move(item)); }

    [[nodiscard]] Item Pop() final {
        if (_items.empty()) return {};
        Item item = std::move(_items.back());
        _items.pop_back();
        return item;
    }

protected:
    using ObjectStore<Item>::ObjectStore;

    Container _items;
};

} // namespace Detail

/// Keeps its items in one growing array.
template <class Item>
class StackStore final : public Detail::StoreOver<Item, std::vector<Item>> {
public:
    /// `capacity` only sizes the array to begin with; a negative one is an `ArgumentOutOfRangeError`.
    StackStore(std::int32_t capacity, std::size_t maxCount) : StackStore::StoreOver(maxCount) {
        if (capacity < 0) throw ArgumentOutOfRangeError("capacity", "A pool's capacity cannot be negative");
        this->_items.reserve(std::min(static_cast<std::size_t>(capacity), maxCount));
    }
};

/// Keeps each item in a node of its own.
template <class Item>
class LinkedListStore final : public Detail::StoreOver<Item, std::list<Item, RecyclingAllocator<Item>>> {
public:
    explicit LinkedListStore(std::size_t maxCount) : LinkedListStore::StoreOver(maxCount) {}
};

} // namespace Tessvane::inline Platform
