#pragma once

namespace Tessvane::Unity::Extension {

/// A pool of engine objects, whatever their type.
class IUnityCustomComponentPool {
public:
    virtual ~IUnityCustomComponentPool() = default;

    /// Destroys the inactive objects. Those that are out are not touched, and the pool stays usable.
    virtual void Dispose() = 0;

private:
    friend class UnityObjectPoolContainer;

    /// The root node may go with the container: a take or a return that is under way has to finish all the same.
    virtual void TolerateDestroyedRoot() noexcept {}
};

} // namespace Tessvane::Unity::Extension
