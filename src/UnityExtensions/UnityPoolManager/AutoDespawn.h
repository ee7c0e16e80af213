#pragma once

#include "UnityExtensions/UnityPoolManager/AutoDespawnBase.h"

namespace Tessvane::Unity::Extension {

/// Gives its object back to the pool a fixed time after each activation.
///
///     arrowTemplate->AddComponent<AutoDespawn>()->DelayTime = 2;
class AutoDespawn : public AutoDespawnBase {
public:
    bool AutoSetByParticleSystems = true; ///< Saved for the game's tools; nothing here reads it.
    float DelayTime = 0.5f;               ///< Seconds of scaled game time, read at the activation.

    static void Describe(Fields<AutoDespawn, AutoDespawnBase>& fields);

protected:
    void OnDisable() override;
    FireAndForget Despawn() override;
    FireAndForget DespawnTimed();

    CancellationSource mCancellationTokenSource;
};

} // namespace Tessvane::Unity::Extension
