#pragma once

#include "Platform/Scene/Component.h"
#include "Platform/Tasks/Cancellation.h"
#include "Platform/Tasks/Task.h"

#include <utility>

namespace Tessvane::Unity::Extension {

class UnityObjectPoolContainer;

/// The base of the components that give their own object back to the container that spawned it, at most once for each
/// activation: when the subclass says that its time is up, or when anything switches the object off, a parent included.
///
/// It has to be on the root of the template. An object that no container spawned just stays as it is.
class AutoDespawnBase : public Component {
public:
    /// Set by the container at every spawn, and never cleared.
    [[nodiscard]] Ref<UnityObjectPoolContainer> PoolContainer() const noexcept { return _poolContainer; }
    void SetPoolContainer(Ref<UnityObjectPoolContainer> container) noexcept { _poolContainer = std::move(container); }

    static void Describe(Fields<AutoDespawnBase, Component>& /*fields*/) {}

protected:
    AutoDespawnBase() = default;

    void OnEnable() override;
    void OnDisable() override;

    /// Gives the object back, unless this activation already has.
    virtual void DespawnSelf();

    /// Starts the timing of an activation. It runs before the container has set `PoolContainer`, so it has to wait at
    /// least once before it calls `DespawnSelf`.
    virtual FireAndForget Despawn() = 0;

    /// A delay of scaled game time, cut down to whole milliseconds. Negative or NaN counts as 0, and more than the
    /// longest delay (24 days) as that.
    static Task<> Wait(float seconds, CancellationToken token);

    /// Ends the waits that hold a token of `source`, and leaves a fresh source in its place.
    static void CancelAndRenew(CancellationSource& source);

private:
    Ref<UnityObjectPoolContainer> _poolContainer;
    bool mIsDespawned = false;
};

} // namespace Tessvane::Unity::Extension
