#pragma once

#include "Platform/Core/Ref.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <unordered_map>
#include <vector>

namespace Tessvane::Unity::Extension {

class UnityObjectPoolContainer;

/// The registry's containers by name, in the registry's order.
///
/// Each sits in a numbered slot, and a walk goes up through the slots. A newcomer takes the slot that was freed last,
/// or else a new one at the end; so the order is that of registration only until the first container leaves.
class ContainerSlots {
public:
    /// Using one after a container has come or gone is an `InvalidOperationError`.
    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = Ref<UnityObjectPoolContainer>;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = value_type;

        Iterator() = default;

        value_type operator*() const;
        Iterator& operator++();
        Iterator operator++(int);
        bool operator==(const Iterator& other) const noexcept { return _slot == other._slot; }

    private:
        friend ContainerSlots;

        static constexpr std::size_t End = SIZE_MAX;

        /// At the first occupied slot from `slot` on.
        Iterator(const ContainerSlots& owner, std::size_t slot) noexcept;

        void ThrowUnlessValid() const;

        const ContainerSlots* _owner = nullptr;
        std::size_t _slot = End;
        std::uint64_t _version = 0;
    };

    [[nodiscard]] Iterator begin() const noexcept { return {*this, 0}; }
    [[nodiscard]] Iterator end() const noexcept { return {}; }
    [[nodiscard]] std::size_t size() const noexcept { return _slotByName.size(); }

private:
    friend class UnityPoolManager;

    /// Both yield none when there is no such container.
    [[nodiscard]] Ref<UnityObjectPoolContainer> Find(const std::string& name) const;
    [[nodiscard]] Ref<UnityObjectPoolContainer> Last() const;

    /// The name has to be free for the one, and taken for the other.
    void Add(const std::string& name, const Ref<UnityObjectPoolContainer>& container);
    void Remove(const std::string& name);

    std::vector<Ref<UnityObjectPoolContainer>> _slots; ///< None in a free slot.
    std::vector<std::size_t> _freeSlots;
    std::unordered_map<std::string, std::size_t> _slotByName;
    std::uint64_t _version = 0;
};

} // namespace Tessvane::Unity::Extension
