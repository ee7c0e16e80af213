#include "UnityExtensions/UnityPoolManager/ContainerSlots.h"

#include "Platform/Core/Errors.h"

#include <algorithm>

namespace Tessvane::Unity::Extension {

ContainerSlots::Iterator::Iterator(const ContainerSlots& owner, std::size_t slot) noexcept
    : _owner(&owner), _version(owner._version) {
    while (slot < owner._slots.size() && IsNull(owner._slots[slot])) ++slot;
    _slot = slot < owner._slots.size() ? slot : End;
}

Ref<UnityObjectPoolContainer> ContainerSlots::Iterator::operator*() const {
    ThrowUnlessValid();
    return _owner->_slots[_slot];
}

ContainerSlots::Iterator& ContainerSlots::Iterator::operator++() {
    ThrowUnlessValid();
    return *this = Iterator(*_owner, _slot + 1);
}

ContainerSlots::Iterator ContainerSlots::Iterator::operator++(int) {
    const Iterator before = *this;
    ++*this;
    return before;
}

void ContainerSlots::Iterator::ThrowUnlessValid() const {
    if (_slot == End) throw InvalidOperationError("The walk over the pool containers has already ended.");
    if (_version != _owner->_version) {
        throw InvalidOperationError("A pool container registered or unregistered during a walk over them.");
    }
}

Ref<UnityObjectPoolContainer> ContainerSlots::Find(const std::string& name) const {
    const auto found = _slotByName.find(name);
    return found != _slotByName.end() ? _slots[found->second] : nullptr;
}

Ref<UnityObjectPoolContainer> ContainerSlots::Last() const {
    const auto last = std::find_if(_slots.rbegin(), _slots.rend(), [](const AnyRef& slot) { return !IsNull(slot); });
    return last != _slots.rend() ? *last : nullptr;
}

void ContainerSlots::Add(const std::string& name, const Ref<UnityObjectPoolContainer>& container) {
    std::size_t slot = _slots.size();
    if (_freeSlots.empty()) {
        _slots.emplace_back();
    } else {
        slot = _freeSlots.back();
        _freeSlots.pop_back();
    }
    _slots[slot] = container;
    _slotByName.emplace(name, slot);
    ++_version;
}

void ContainerSlots::Remove(const std::string& name) {
    const std::size_t slot = _slotByName.at(name);
    _slotByName.erase(name);
    _freeSlots.push_back(slot);
    _slots[slot] = nullptr;
    ++_version;
}

} // namespace Tessvane::Unity::Extension
