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

    /// The root node is about to be destroyed: a take or a return that is under way has to finish without it.
    virtual void LeaveRoot() noexcept {}
};

} // namespace Tessvane::Unity::Extension
