#include "Platform/Scene/HookList.h"

namespace Tessvane::inline Platform::Detail {

void HookList::Add(Component& member, Slot& slot) {
    if (slot != NotListed) return;

    // With room for twice the members, a full list is at least half gaps. Closing them is then cheap for each entry,
    // and memory is needed only when there are more members than ever before.
    ++_memberCount;
    if (_entries.capacity() < 2 * _memberCount) _entries.reserve(4 * _memberCount);
    if (_entries.size() == _entries.capacity()) CloseGaps();

    slot = static_cast<Slot>(_entries.size());
    _entries.push_back({&member, &slot});
}

void HookList::Remove(Slot& slot) noexcept {
    if (slot == NotListed) return;
    _entries[slot].Member = nullptr;
    slot = NotListed;
    --_memberCount;
}

void HookList::CloseGaps() noexcept {
    const std::size_t walkNext = _walkNext;
    const std::size_t walkEnd = _walkEnd;
    Slot kept = 0;
    for (std::size_t index = 0; index < _entries.size(); ++index) {
        if (_entries[index].Member != nullptr) {
            *_entries[index].Place = kept;
            _entries[kept++] = _entries[index];
            continue;
        }
        // A walk that is under way moves up with the entries.
        if (index < walkNext) --_walkNext;
        if (index < walkEnd) --_walkEnd;
    }
    _entries.resize(kept);
}

} // namespace Tessvane::inline Platform::Detail
