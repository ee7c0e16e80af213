#include "Platform/Core/Destruction.h"

#include "Platform/Core/Errors.h"
#include "Platform/Core/Log.h"

namespace Tessvane::inline Platform {
namespace {

bool IsPastDestroying(const Ref<Object>& object) {
    if (IsNull(object)) throw NullReferenceError("There is no object to destroy.");
    return !IsAliveAndNotDying(object);
}

} // namespace

void DestroyImmediate(const Ref<Object>& object) {
    if (IsPastDestroying(object)) return;

    // The caller's reference may be a field that the hooks overwrite.
    const Ref<Object> held(&*object);
    held->AdvanceLife(Life::Dying);
    try {
        held->TearDown();
    } catch (...) {
        Log::Unhandled(std::current_exception());
    }
    held->AdvanceLife(Life::Destroyed);
}

void DestroyQueue::Add(const Ref<Object>& object) {
    if (IsPastDestroying(object) || object->GetLife() == Life::Doomed) return;
    _queued.push_back(object);
    object->AdvanceLife(Life::Doomed);
}

void DestroyQueue::Flush() {
    // NOLINTNEXTLINE(modernize-loop-convert): the hooks append to the queue
    for (std::size_t index = 0; index < _queued.size(); ++index) {
        const Ref<Object> object = std::move(_queued[index]);
        DestroyImmediate(object);
    }
    _queued.clear();
}

void Graveyard::Add(const Ref<Object>& object) {
    // Nearly all entries are freed by counting soon after they arrive. Pruning at each doubling keeps the list in
    // proportion to the rest, at a constant cost for each entry.
    if (_remains.size() >= _pruneAt) {
        std::erase_if(_remains, [](const WeakRef<Object>& entry) { return IsNull(entry.Lock()); });
        _pruneAt = 2 * _remains.size() + 64;
    }
    _remains.emplace_back(object);
}

void Graveyard::FreeAll() {
    for (const WeakRef<Object>& entry : std::exchange(_remains, {})) entry._anchor->FreeTarget();
}

} // namespace Tessvane::inline Platform
