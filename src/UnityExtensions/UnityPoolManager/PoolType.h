#pragma once

#include "Platform/Core/EnumMembers.h"
#include "Platform/Pooling/ObjectStore.h"

#include <cstdint>
#include <memory>

namespace Tessvane::Unity::Extension {

/// How a pool stores its inactive objects. Callers see no difference.
enum class PoolType : std::int32_t { Stack = 0, LinkedList = 1 };

inline void DescribeEnum(EnumMembers<PoolType>& members) {
    members.Named("Stack", PoolType::Stack);
    members.Named("LinkedList", PoolType::LinkedList);
}

/// No pool keeps more inactive objects than this; it destroys what is returned beyond.
inline constexpr std::size_t MaxInactiveObjects = 10000;

/// Any value but `Stack` gives the linked list, which has no use for a capacity.
template <class Item>
[[nodiscard]] std::unique_ptr<ObjectStore<Item>> MakeStore(PoolType poolType, std::int32_t capacity) {
    if (poolType == PoolType::Stack) return std::make_unique<StackStore<Item>>(capacity, MaxInactiveObjects);
    return std::make_unique<LinkedListStore<Item>>(MaxInactiveObjects);
}

} // namespace Tessvane::Unity::Extension
