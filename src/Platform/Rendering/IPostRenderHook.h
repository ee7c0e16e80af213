#pragma once

#include "Platform/Rendering/RenderTexture.h"

namespace Tessvane::inline Platform {

/// Gives a component the post-render hook, which a camera on the same scene object calls after each render.
///
///     class Blur : public Component, public IPostRenderHook {
///         void OnPostRender(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) override {
///             _material->Draw(source, destination);
///         }
///         ...
///
/// Only running components that have had their start hook are called, in the order they were added; each gets what the
/// one before it drew. Like any hook it may do anything to the scene. A fault is logged as an unhandled error, and the
/// image goes on unchanged.
class IPostRenderHook {
protected:
    ~IPostRenderHook() = default;

private:
    friend class Camera;

    /// Has to fill `destination`, which still holds some earlier image. The two are alive, distinct and of one size;
    /// the camera uses them again, so copy what you want to keep.
    virtual void OnPostRender(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) = 0;
};

} // namespace Tessvane::inline Platform
