#pragma once

#include "Platform/Core/Fields.h"
#include "Platform/Scene/HookList.h"

#include <array>
#include <cstdint>
#include <string>

namespace Tessvane::inline Platform {

class SceneObject;
class Transform;

/// On a component class: its hooks, and those of the classes derived from it, also run in a world that is being edited.
struct RunsInEditMode {};

/// A part of a scene object that the engine drives through hooks. Derive from it, list the saved fields (see `Fields`),
/// override the hooks that you need, and add it with `SceneObject::AddComponent`.
///
///     class Spinner : public Component {
///     public:
///         static void Describe(Fields<Spinner, Component>&) {}
///
///     protected:
///         void OnFrame() override { ... }
///     };
///
/// A hook may do anything to the scene, its own object included. A fault in a hook is logged as an unhandled error, and
/// whatever called the hook goes on.
class Component : public Object {
public:
    /// The scene object that it is on, or was on until it was destroyed.
    [[nodiscard]] Ref<SceneObject> Owner() const noexcept { return _owner; }

    [[nodiscard]] Ref<Transform> GetTransform() const;

    /// The name of its scene object.
    [[nodiscard]] const std::string& Name() const final;

    [[nodiscard]] bool Enabled() const noexcept { return _enabled; }
    void SetEnabled(bool enabled);

    /// True from its enable hook until its disable hook.
    [[nodiscard]] bool IsRunning() const noexcept { return _running; }

    /// True from its start hook on.
    [[nodiscard]] bool HasStarted() const noexcept { return !_wantsPhase[StartPhase]; }

    static void Describe(Fields<Component, Object>& /*fields*/) {}

protected:
    Component() = default;

    /// Once, when the scene object is first active, even if the component is disabled.
    virtual void OnCreate() {}

    /// Whenever it becomes both enabled and active in the hierarchy. Always alternates with `OnDisable`.
    virtual void OnEnable() {}

    /// Once, in the first frame in which it is running, before any of its per-frame hooks.
    virtual void OnStart() {}

    virtual void OnDisable() {}

    /// Once, after `OnDisable`, and only if `OnCreate` has run. Everything that goes with it is still usable.
    virtual void OnDestroy() {}

    /// For an operation whose effects `OnDisable` has to undo. Called from the enable hook of an earlier component, it
    /// finds this one active but not yet told so, and a switch-off would then pass without any hook. This runs what is
    /// owed now. To use the component afterwards, hold it if those hooks can destroy it.
    void CatchUpIfNotRunning();

private:
    friend class SceneObject;
    friend class Transform;
    friend class World;

    enum Phase : std::uint8_t { StartPhase, FramePhase, EndOfFramePhase, RenderPhase, PhaseCount };
    enum class Stage : std::uint8_t { New, Creating, Created, Retired };

    // The per-frame hooks, in the order of the frame. They can be overridden but not called: these defaults take the
    // component off the phase's list for good, which is why one without per-frame work costs nothing.
    virtual void OnFrame() { LeaveForGood(FramePhase); }
    virtual void OnEndOfFrame() { LeaveForGood(EndOfFramePhase); }
    virtual void OnRender() { LeaveForGood(RenderPhase); }

    /// Runs whichever hooks are owed, given how things stand now. Every change to the scene ends in this, so it does
    /// not matter how many other changes hooks have made in between.
    void CatchUp();

    void Start();

    /// Runs the last hooks, once.
    void Retire();

    void TearDown() override;
    void Call(void (Component::*hook)()) noexcept;
    void JoinPhases();
    void LeaveForGood(Phase phase);

    static constexpr auto NotListed = Detail::HookList::NotListed;

    Stage _stage = Stage::New;
    bool _enabled = true;
    bool _running = false;
    std::array<bool, PhaseCount> _wantsPhase{true, true, true, true};
    std::array<Detail::HookList::Slot, PhaseCount> _slots{NotListed, NotListed, NotListed, NotListed};
    Ref<SceneObject> _owner;
};

} // namespace Tessvane::inline Platform
