#pragma once

#include "Platform/Core/Destruction.h"
#include "Platform/Core/Immortal.h"
#include "Platform/Scene/SceneObject.h"

namespace Tessvane::Unity::Extension {

/// The base of a component of which one instance at a time is registered. It never makes one: the first to be created
/// registers, and any later one destroys its whole scene object on the spot.
///
///     class Music : public MonoSingleton<Music> {
///     public:
///         static void Describe(Fields<Music, MonoSingleton<Music>>&) {}
///     };
///
///     if (IsAlive(Music::Instance())) Music::Instance()->Play();
template <class T>
class MonoSingleton : public Component {
public:
    /// The registered instance, or none.
    [[nodiscard]] static Ref<T> Instance() noexcept { return _instance.Value; }

    static void Describe(Fields<MonoSingleton, Component>& /*fields*/) {}

protected:
    /// Set-up of the instance that has just registered.
    virtual void InitOnAwake() {}

    /// Tear-down of the registered instance, while it still is `Instance()`.
    virtual void ReleaseOnDestroy() {}

    void OnCreate() final {
        if (IsAlive(_instance.Value)) {
            DestroyImmediate(Owner());
            return;
        }
        _instance.Value = Owner()->template GetComponent<T>();
        InitOnAwake();
    }

    void OnDestroy() final {
        if (_instance.Value != Ref<Component>(this)) return;
        ReleaseOnDestroy();
        _instance.Value = nullptr;
    }

private:
    static inline Immortal<Ref<T>> _instance;
};

} // namespace Tessvane::Unity::Extension
