#include "UnityExtensions/UnityPoolManager/AutoDespawn.h"

namespace Tessvane::Unity::Extension {

void AutoDespawn::Describe(Fields<AutoDespawn, AutoDespawnBase>& fields) {
    fields.Saved("AutoSetByParticleSystems", &AutoDespawn::AutoSetByParticleSystems);
    fields.Saved("DelayTime", &AutoDespawn::DelayTime);
}

void AutoDespawn::OnDisable() {
    // Left running, the wait would cut the object's next activation short.
    CancelAndRenew(mCancellationTokenSource);
    AutoDespawnBase::OnDisable();
}

FireAndForget AutoDespawn::Despawn() {
    return DespawnTimed();
}

FireAndForget AutoDespawn::DespawnTimed() {
    const Ref<AutoDespawn> self(this);
    const Task<> delay = Wait(DelayTime, mCancellationTokenSource.Token());
    co_await delay;
    DespawnSelf();
}

} // namespace Tessvane::Unity::Extension
