#include "UnityExtensions/UnityPoolManager/AutoDespawnLoopEffect.h"

#include "Platform/Scene/SceneObject.h"

namespace Tessvane::Unity::Extension {

void AutoDespawnLoopEffect::Describe(Fields<AutoDespawnLoopEffect, AutoDespawnBase>& fields) {
    fields.Saved("DelayTime", &AutoDespawnLoopEffect::DelayTime);
    fields.Saved("Particles", &AutoDespawnLoopEffect::Particles);
    fields.Saved("MaxDuration", &AutoDespawnLoopEffect::MaxDuration);
}

void AutoDespawnLoopEffect::Restart(float delayTime) {
    const Ref<AutoDespawnLoopEffect> self(this);
    CatchUpIfNotRunning();
    CancelAndRenew(mCancellationTokenSource);
    // Not `IsRunning`: that stays true while the disable hook is still owed.
    const bool activated = GetLife() < Life::Dying && Enabled() && Owner()->ActiveInHierarchy();
    if (activated) DespawnAfterRestart(delayTime);
}

void AutoDespawnLoopEffect::OnDisable() {
    // Left running, the waits would cut the object's next activation short.
    CancelAndRenew(mCancellationTokenSource);
    CancelAndRenew(_restartWaits);
    AutoDespawnBase::OnDisable();
}

FireAndForget AutoDespawnLoopEffect::Despawn() {
    SwitchEmission(true);
    return DespawnTimed();
}

FireAndForget AutoDespawnLoopEffect::DespawnTimed() {
    const Ref<AutoDespawnLoopEffect> self(this);
    const Task<> emitting = Wait(DelayTime, mCancellationTokenSource.Token());
    co_await emitting;
    DisableEmission();
    const Task<> fading = Wait(MaxDuration, mCancellationTokenSource.Token());
    co_await fading;
    DespawnSelf();
}

FireAndLog AutoDespawnLoopEffect::DespawnAfterRestart(float delayTime) {
    const Ref<AutoDespawnLoopEffect> self(this);
    const Task<> emitting = Wait(delayTime, _restartWaits.Token());
    co_await emitting;
    DisableEmission();
    DespawnSelf();
}

void AutoDespawnLoopEffect::DisableEmission() {
    SwitchEmission(false);
}

void AutoDespawnLoopEffect::SwitchEmission(bool on) {
    for (const Ref<ParticleSystem>& system : Particles) {
        if (IsAlive(system)) system->EmissionEnabled = on;
    }
}

} // namespace Tessvane::Unity::Extension
