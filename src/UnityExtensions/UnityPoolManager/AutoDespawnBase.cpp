#include "UnityExtensions/UnityPoolManager/AutoDespawnBase.h"

#include "Platform/Core/Numeric.h"
#include "Platform/Tasks/TaskLoop.h"
#include "UnityExtensions/UnityPoolManager/UnityObjectPoolContainer.h"

#include <algorithm>

namespace Tessvane::Unity::Extension {

void AutoDespawnBase::OnEnable() {
    mIsDespawned = false;
    Despawn();
}

void AutoDespawnBase::OnDisable() {
    DespawnSelf();
}

void AutoDespawnBase::DespawnSelf() {
    if (std::exchange(mIsDespawned, true)) return;
    if (IsAlive(_poolContainer)) _poolContainer->ReturnAutoDespawned(GetTransform());
}

Task<> AutoDespawnBase::Wait(float seconds, CancellationToken token) {
    const float milliseconds = seconds * 1000.0f;
    return Delay(std::max(0, SaturateToInt32(milliseconds)), std::move(token));
}

void AutoDespawnBase::CancelAndRenew(CancellationSource& source) {
    std::exchange(source, {}).Cancel();
}

} // namespace Tessvane::Unity::Extension
