#pragma once

#include "Platform/Core/Object.h"

#include <concepts>
#include <functional>
#include <new>
#include <typeinfo>
#include <utility>

namespace Tessvane::inline Platform {

/// What every `Ref<T>` has in common: the count, the identity and the two null tests.
class AnyRef {
public:
    /// The plain reference test: true when the reference refers to nothing. A destroyed object counts as present.
    friend bool IsNull(const AnyRef& ref) noexcept;

    /// The engine's test: true when the reference refers to something that has not been destroyed.
    friend bool IsAlive(const AnyRef& ref) noexcept;

    friend bool IsAliveAndNotDying(const AnyRef& ref) noexcept;

    /// Compares identity, which destruction does not change.
    friend bool operator==(const AnyRef& left, const AnyRef& right) noexcept { return left._anchor == right._anchor; }

    /// Stands for the object in maps; none for an empty reference.
    [[nodiscard]] const void* Identity() const noexcept { return _anchor; }

protected:
    constexpr AnyRef() noexcept = default;
    explicit AnyRef(Detail::Anchor* anchor) noexcept : _anchor(anchor) {
        if (_anchor != nullptr) ++_anchor->Refs;
    }
    AnyRef(const AnyRef& other) noexcept : AnyRef(other._anchor) {}
    AnyRef(AnyRef&& other) noexcept : _anchor(std::exchange(other._anchor, nullptr)) {}

    // The former object is let go last, since its destructor may reach for this reference.
    AnyRef& operator=(const AnyRef& other) noexcept { // NOLINT(bugprone-unhandled-self-assignment)
        return *this = AnyRef(other);
    }
    AnyRef& operator=(AnyRef&& other) noexcept {
        AnyRef former(std::move(other));
        std::swap(_anchor, former._anchor);
        return *this;
    }

    ~AnyRef() {
        if (_anchor != nullptr && --_anchor->Refs == 0) _anchor->ReleaseLastRef();
    }

    [[nodiscard]] static Detail::Anchor* AnchorOf(const Object* object) {
        if (object == nullptr) return nullptr;
        if (object->_anchor == nullptr) ThrowUncounted();
        return object->_anchor;
    }

    [[nodiscard]] Object* TargetOrNone() const noexcept { return _anchor != nullptr ? _anchor->Target : nullptr; }

    [[noreturn]] void ThrowUnreachable(const std::type_info& type) const;

private:
    template <class T>
    friend class WeakRef;

    [[noreturn]] static void ThrowUncounted();

    Detail::Anchor* _anchor = nullptr;
};

[[nodiscard]] inline bool IsNull(const AnyRef& ref) noexcept {
    return ref._anchor == nullptr;
}

[[nodiscard]] inline bool IsAlive(const AnyRef& ref) noexcept {
    const Object* target = ref.TargetOrNone();
    return target != nullptr && target->GetLife() != Life::Destroyed;
}

/// The engine's test, but already false while the object's last hooks are running.
[[nodiscard]] inline bool IsAliveAndNotDying(const AnyRef& ref) noexcept {
    const Object* target = ref.TargetOrNone();
    return target != nullptr && target->GetLife() < Life::Dying;
}

/// The counted reference by which every engine object is held. Main thread only.
///
/// It has no conversion to `bool`, so that each line shows which null test it means:
///
///     if (IsNull(clone)) return;                      // refers to nothing
///     if (IsAlive(parent)) clone->SetParent(parent);  // refers to something not yet destroyed
///
/// Going through an empty reference is a `NullReferenceError`. A destroyed object can still be reached, with one
/// exception: the end of a world frees its components whoever refers to them, and reaching for one afterwards is a
/// `DestroyedObjectError`.
template <class T>
class Ref : public AnyRef {
public:
    constexpr Ref() noexcept = default;
    constexpr Ref(std::nullptr_t) noexcept {}

    /// One more reference to an object that is already held, usually `this`. Not for constructors and destructors.
    explicit Ref(T* object) : AnyRef(AnchorOf(object)) {}

    template <class Derived>
        requires(!std::same_as<Derived, T> && std::derived_from<Derived, T>)
    Ref(Ref<Derived> other) noexcept : AnyRef(std::move(other)) {}

    T* operator->() const {
        Object* target = TargetOrNone();
        if (target == nullptr) ThrowUnreachable(typeid(T));
        return static_cast<T*>(target);
    }
    T& operator*() const { return *operator->(); }

    /// The same object as a `Derived`; empty when it is not one, or when there is none.
    template <class Derived>
    [[nodiscard]] Ref<Derived> As() const {
        return Ref<Derived>(dynamic_cast<Derived*>(TargetOrNone()));
    }

private:
    friend class WeakRef<T>;

    Ref(Detail::Anchor* anchor, std::in_place_t /*tag*/) noexcept : AnyRef(anchor) {}
};

/// A link that does not keep its object in memory, for the back edges of a structure that would otherwise own itself.
template <class T>
class WeakRef {
public:
    WeakRef() noexcept = default;
    WeakRef(const Ref<T>& ref) noexcept : WeakRef(ref._anchor) {}
    WeakRef(const WeakRef& other) noexcept : WeakRef(other._anchor) {}
    WeakRef(WeakRef&& other) noexcept : _anchor(std::exchange(other._anchor, nullptr)) {}
    WeakRef& operator=(WeakRef other) noexcept {
        std::swap(_anchor, other._anchor);
        return *this;
    }
    ~WeakRef() {
        if (_anchor != nullptr) _anchor->ReleaseWeakRef();
    }

    /// The object, destroyed or not; empty once its last `Ref` has gone.
    [[nodiscard]] Ref<T> Lock() const noexcept {
        if (_anchor == nullptr || _anchor->Target == nullptr) return nullptr;
        return Ref<T>(_anchor, std::in_place);
    }

private:
    friend class Graveyard;

    explicit WeakRef(Detail::Anchor* anchor) noexcept : _anchor(anchor) {
        if (_anchor != nullptr) ++_anchor->WeakRefs;
    }

    Detail::Anchor* _anchor = nullptr;
};

template <class T>
const ClassInfo& ClassOf();

/// Makes an asset. Scene objects come from their world, and components from `SceneObject::AddComponent`.
template <class T, class... Arguments>
[[nodiscard]] Ref<T> Make(Arguments&&... arguments) {
    static_assert(alignof(T) <= alignof(Detail::Anchor));
    const ClassInfo& description = ClassOf<T>();
    auto* anchor = new (::operator new(sizeof(Detail::Anchor) + sizeof(T))) Detail::Anchor;
    T* object = nullptr;
    try {
        object = new (static_cast<void*>(anchor + 1)) T(std::forward<Arguments>(arguments)...);
    } catch (...) {
        anchor->ReleaseWeakRef();
        throw;
    }
    anchor->Target = object;
    anchor->Target->_anchor = anchor;
    anchor->Target->_class = &description;
    return Ref<T>(object);
}

} // namespace Tessvane::inline Platform

template <class T>
struct std::hash<Tessvane::Ref<T>> {
    std::size_t operator()(const Tessvane::Ref<T>& ref) const noexcept {
        return std::hash<const void*>{}(ref.Identity());
    }
};
