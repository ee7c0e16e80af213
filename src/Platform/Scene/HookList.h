#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Tessvane::inline Platform {

class Component;

namespace Detail {

/// The components that one phase of the frame calls, in the order they joined. Joining and leaving take constant time
/// and are safe in the middle of a walk: a component that leaves is not visited, and one that joins waits for the next.
class HookList {
public:
    /// A member's place in the list, kept by the member so that it can leave without a search.
    using Slot = std::uint32_t;
    static constexpr Slot NotListed = UINT32_MAX;

    /// Both do nothing when the member is already where they would put it.
    void Add(Component& member, Slot& slot);
    void Remove(Slot& slot) noexcept;

    /// Not re-entrant.
    template <class Visit>
    void ForEach(Visit visit) {
        if (_memberCount < _entries.size()) CloseGaps();
        _walkEnd = _entries.size();
        for (_walkNext = 0; _walkNext < _walkEnd;) {
            if (Component* member = _entries[_walkNext++].Member) visit(*member);
        }
    }

private:
    struct Entry {
        Component* Member; ///< None in the gap that a member left.
        Slot* Place;
    };

    void CloseGaps() noexcept;

    std::vector<Entry> _entries;
    std::size_t _memberCount = 0;
    std::size_t _walkNext = 0;
    std::size_t _walkEnd = 0;
};

} // namespace Detail
} // namespace Tessvane::inline Platform
