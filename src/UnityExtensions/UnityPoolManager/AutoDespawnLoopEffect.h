#pragma once

#include "Platform/Particles/ParticleSystem.h"
#include "UnityExtensions/UnityPoolManager/AutoDespawnBase.h"

#include <vector>

namespace Tessvane::Unity::Extension {

/// Runs a looping effect out. Each activation switches the emission of `Particles` on, switches it off after
/// `DelayTime`, and gives the object back after `MaxDuration` more, by when the last particles have faded.
class AutoDespawnLoopEffect : public AutoDespawnBase {
public:
    float DelayTime = 0.5f;                     ///< Seconds of scaled game time.
    std::vector<Ref<ParticleSystem>> Particles; ///< Empty and destroyed entries are skipped.
    float MaxDuration = 0;                      ///< Seconds of scaled game time.

    /// Replaces what is left of this activation's cycle: after `delayTime` seconds emission goes off and the object is
    /// given back at once. A later `Restart` does not stop this wait, so the earliest end wins. Outside an activation
    /// it does nothing. A fault is logged as an unhandled error.
    void Restart(float delayTime);

    static void Describe(Fields<AutoDespawnLoopEffect, AutoDespawnBase>& fields);

protected:
    void OnDisable() override;
    FireAndForget Despawn() override;
    FireAndForget DespawnTimed();
    void DisableEmission();

    CancellationSource mCancellationTokenSource;

private:
    FireAndLog DespawnAfterRestart(float delayTime);
    void SwitchEmission(bool on);

    CancellationSource _restartWaits; ///< Cancelled only by the end of the activation.
};

} // namespace Tessvane::Unity::Extension
