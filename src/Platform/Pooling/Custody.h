#pragma once

#include "Platform/Core/Errors.h"
#include "Platform/Core/Ref.h"

#include <utility>

namespace Tessvane::inline Platform {

/// A pool's exclusive hold on an engine object. The object carries a mark for as long as the hold lasts, so a second
/// return, to the same pool or to another, is found out without a search.
template <class T>
class Custody {
public:
    Custody() = default;

    /// An `InvalidOperationError` when a pool already has the object.
    explicit Custody(Ref<T> object) : _object(std::move(object)) {
        if (IsAlive(_object) && std::exchange(Mark(), true)) {
            throw InvalidOperationError("'" + _object->Name() + "' is already in a pool.");
        }
    }

    Custody(Custody&& other) noexcept = default;
    Custody& operator=(Custody other) noexcept {
        std::swap(_object, other._object);
        return *this;
    }

    ~Custody() {
        if (IsAlive(_object)) Mark() = false;
    }

    [[nodiscard]] const Ref<T>& Held() const noexcept { return _object; }

private:
    [[nodiscard]] bool& Mark() const { return static_cast<Object&>(*_object)._inCustody; }

    Ref<T> _object;
};

} // namespace Tessvane::inline Platform
