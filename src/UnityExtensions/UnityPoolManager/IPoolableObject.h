#pragma once

namespace Tessvane::Unity::Extension {

/// An object that wants to know what its pool does with it.
class IPoolableObject {
public:
    virtual ~IPoolableObject() = default;

    /// Right after a `CustomObjectPool` has made it. The pools of components do not call this.
    virtual void InitializeOnCreate() = 0;

    /// When its pool destroys it.
    virtual void DisposeOnDestroy() = 0;

    /// On every return, before it is switched off and stored.
    virtual void ResetOnReturn() = 0;

    /// No pool calls this; it is there for the game to call.
    virtual void InitOnTakeFromPool() = 0;
};

} // namespace Tessvane::Unity::Extension
