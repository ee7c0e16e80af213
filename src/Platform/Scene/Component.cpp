/*
 * Drives a component's hooks from its state instead of from individual events. `CatchUp` compares
 * what should be running with what is, and calls the hooks that close the gap; enabling, retiring
 * and changes to the scene object all lead there. State is updated before the matching hook is
 * called, because a hook may re-enter this code or destroy the component.
 */
#include "Platform/Scene/Component.h"

#include "Platform/Core/Log.h"
#include "Platform/Scene/World.h"

namespace Tessvane::inline Platform {

Ref<Transform> Component::GetTransform() const {
    ThrowIfDestroyed();
    return _owner->GetTransform();
}

const std::string& Component::Name() const {
    static const std::string unowned;
    return IsNull(_owner) ? unowned : _owner->Name();
}

void Component::SetEnabled(bool enabled) {
    ThrowIfDestroyed();
    _enabled = enabled;
    // Until the creation hook is due, the flag is just a saved value.
    if (_stage != Stage::Created) return;
    const Ref<Component> held(this);
    CatchUp();
}

void Component::CatchUpIfNotRunning() {
    if (_running || IsNull(_owner)) return;
    const Ref<Component> held(this);
    CatchUp();
}

void Component::CatchUp() {
    const auto isActive = [this] { return GetLife() < Life::Dying && _owner->ActiveInHierarchy(); };

    if (_stage == Stage::New && isActive() && World::Current().RunsHooksOf(Class())) {
        // Set first, so that a nested call from the hook neither creates again nor enables too
        // early.
        _stage = Stage::Creating;
        Call(&Component::OnCreate);
        // If the hook destroyed the component, the stage is already `Retired` and must stay so.
        if (_stage == Stage::Creating) _stage = Stage::Created;
    }

    const bool shouldRun = _stage == Stage::Created && _enabled && isActive();
    if (shouldRun == _running) return;
    _running = shouldRun;
    if (shouldRun) {
        // Joining comes before the hook: if the hook disables the component, the nested call can
        // then take it off the lists again.
        JoinPhases();
        Call(&Component::OnEnable);
    } else {
        auto& lists = World::Current()._hookLists;
        for (std::size_t phase = 0; phase < PhaseCount; ++phase) lists[phase].Remove(_slots[phase]);
        Call(&Component::OnDisable);
    }
}

void Component::Start() {
    // Clears the start phase's flag, without which `JoinPhases` would stop at that phase again and
    // never reach the per-frame ones.
    LeaveForGood(StartPhase);
    JoinPhases();
    OnStart();
}

void Component::Retire() {
    AdvanceLife(Life::Dying);
    CatchUp();
    // Read only now: the disable hook may have destroyed the scene object, and retired this component with it.
    const Stage stage = std::exchange(_stage, Stage::Retired);
    if (stage == Stage::Creating || stage == Stage::Created) Call(&Component::OnDestroy);
}

void Component::TearDown() {
    if (IsNull(_owner)) return;
    Retire();
    const Ref<Component> self(this);
    // Nothing is erased if the scene object has already let go of its components, which keeps this
    // one from entering the graveyard twice.
    if (std::erase(_owner->_components, self) > 0) World::Current()._graveyard.Add(self);
}

void Component::Call(void (Component::*hook)()) noexcept {
    try {
        (this->*hook)();
    } catch (...) {
        Log::Unhandled(std::current_exception());
    }
}

void Component::JoinPhases() {
    auto& lists = World::Current()._hookLists;
    for (std::size_t phase = 0; phase < PhaseCount; ++phase) {
        if (!_wantsPhase[phase]) continue;
        lists[phase].Add(*this, _slots[phase]);
        if (phase == StartPhase) return; // The other phases have to wait for it.
    }
}

void Component::LeaveForGood(Phase phase) {
    _wantsPhase[phase] = false;
    World::Current()._hookLists[phase].Remove(_slots[phase]);
}

} // namespace Tessvane::inline Platform
