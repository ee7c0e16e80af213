#pragma once

#include "Platform/Core/Ref.h"

#include <vector>

namespace Tessvane::inline Platform {

/// Destroys an object within the call: a scene object with its components and descendants, one component, or an
/// asset. A transform stands for its scene object. Destroying twice is harmless; an empty reference is a
/// `NullReferenceError`.
void DestroyImmediate(const Ref<Object>& object);

/// The deferred destroys of a world, in the order they were asked for.
class DestroyQueue {
public:
    void Add(const Ref<Object>& object);

    /// Destroys what is queued, and whatever the hooks queue meanwhile.
    void Flush();

    [[nodiscard]] bool IsEmpty() const noexcept { return _queued.empty(); }

private:
    std::vector<Ref<Object>> _queued;
};

/// Remembers destroyed objects that are still in memory. Counting alone never frees two components that refer to each
/// other, so the end of their world does.
class Graveyard {
public:
    void Add(const Ref<Object>& object);

    /// Runs the destructor of every object that is left, whoever still refers to it.
    void FreeAll();

    [[nodiscard]] bool IsEmpty() const noexcept { return _remains.empty(); }

private:
    std::vector<WeakRef<Object>> _remains;
    std::size_t _pruneAt = 0;
};

} // namespace Tessvane::inline Platform
