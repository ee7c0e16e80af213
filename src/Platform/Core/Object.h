#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace Tessvane::inline Platform {

class ClassInfo;
class Object;
template <class T>
class Ref;
template <class T>
class WeakRef;
template <class T, class Base = void>
class Fields;

namespace Detail {

/// Stands right before each object, in the same allocation, and counts the references to it. It can outlive the
/// object, which is what lets a reference find out that there is nothing left behind it.
struct alignas(std::max_align_t) Anchor {
    Object* Target = nullptr; ///< None once the object's destructor has begun.
    std::uint32_t Refs = 0;
    std::uint32_t WeakRefs = 1; ///< All the `Ref`s together count as one.

    /// Runs the object's destructor, unless that has happened.
    void FreeTarget() noexcept;
    void ReleaseLastRef() noexcept;
    void ReleaseWeakRef() noexcept;
};

} // namespace Detail

/// How far an object is on its way out, in order.
enum class Life : std::uint8_t {
    Alive,
    Doomed,   ///< A deferred destroy has been asked for.
    Dying,    ///< Its last hooks are running; it can still be used.
    Destroyed ///< Only from here on does `IsAlive` say no.
};

/// The base of scene objects, components and assets: whatever is held by `Ref` and can be destroyed.
///
/// Destroying an object ends its life in the engine. Its identity, its name and its plain fields last for as long as
/// anything refers to it.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    /// Unique within the process, and never 0.
    [[nodiscard]] std::int64_t InstanceId() const noexcept { return _instanceId; }

    [[nodiscard]] virtual const std::string& Name() const = 0;

    /// The description of the class that the object was made as.
    [[nodiscard]] const ClassInfo& Class() const;

    [[nodiscard]] Life GetLife() const noexcept { return _life; }

    static void Describe(Fields<Object>& /*fields*/) {}

protected:
    Object();

    /// The opening line of every operation that a destroyed object refuses.
    void ThrowIfDestroyed() const {
        if (_life == Life::Destroyed) ThrowDestroyed();
    }

    /// Life only moves forward: a stage that has been passed is ignored.
    void AdvanceLife(Life life) noexcept {
        if (life > _life) _life = life;
    }

    /// Runs once when the object is destroyed, while it is `Life::Dying`. It does not run for an asset that merely
    /// loses its last reference.
    virtual void TearDown() {}

private:
    friend class AnyRef;
    friend class DestroyQueue;
    template <class T>
    friend class Custody;
    friend struct Detail::Anchor;
    friend void DestroyImmediate(const Ref<Object>& object);
    template <class T, class... Arguments>
    friend Ref<T> Make(Arguments&&... arguments);

    [[noreturn]] void ThrowDestroyed() const;

    Detail::Anchor* _anchor = nullptr;
    const ClassInfo* _class = nullptr;
    std::int64_t _instanceId;
    Life _life = Life::Alive;
    bool _inCustody = false; ///< Of a pool.
};

} // namespace Tessvane::inline Platform
