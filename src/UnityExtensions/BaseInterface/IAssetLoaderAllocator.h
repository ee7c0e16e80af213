#pragma once

#include "UnityExtensions/BaseInterface/IAssetLoader.h"

#include <memory>

namespace Tessvane::Unity::Extension {

/// Hands each pool container its loader and takes it back. The game implements it, and gives it to the pool registry
/// before the first container starts.
class IAssetLoaderAllocator {
public:
    virtual ~IAssetLoaderAllocator() = default;

    /// Called once for each container that registers. Containers may share a loader.
    virtual std::shared_ptr<IAssetLoader> AllocatorLoader() = 0;

    /// Called when a container is destroyed, before it destroys its pooled objects.
    virtual void DisposeLoader(const std::shared_ptr<IAssetLoader>& loader) = 0;
};

} // namespace Tessvane::Unity::Extension
