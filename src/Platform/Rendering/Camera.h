#pragma once

#include "Platform/Math/Matrix4x4.h"
#include "Platform/Rendering/RenderTexture.h"
#include "Platform/Scene/Component.h"

#include <array>
#include <vector>

namespace Tessvane::inline Platform {

/// Whether the device is to keep a depth texture of the view for shaders.
enum class DepthTextureMode { None, Depth };

/// Looks along its transform's +Z axis, and renders once in each frame in which it is running, in edit mode too. There
/// is no rasteriser: a render clears the image, then passes it through the `IPostRenderHook`s of the scene object.
///
///     const Ref<Camera> camera = world.CreateObject("Mirror")->AddComponent<Camera>();
///     camera->TargetTexture = Make<RenderTexture>(256, 256);
///
/// It shares its target and never destroys it; the images between its hooks are its own. A hook that stops the camera,
/// or destroys an image in use, ends that render.
class Camera final : public Component {
public:
    bool Orthographic = false;
    float OrthographicSize = 5; ///< Half the height of an orthographic view.
    float FieldOfView = 60;     ///< Degrees from the bottom to the top of a perspective view.
    float NearPlane = 0.3f;
    float FarPlane = 1000;
    Pixel Background;
    DepthTextureMode DepthMode = DepthTextureMode::None;

    /// With none, or a destroyed one, the camera renders for the screen.
    Ref<RenderTexture> TargetTexture;

    /// To camera space, in which +X is right, +Y is up and the view runs along -Z. Scale plays no part.
    [[nodiscard]] Matrix4x4 WorldToCameraMatrix() const;

    /// From camera space to clip space, -1 to 1 on every axis (see `GraphicsDevice::ConvertProjection`), for the shape
    /// of the target or else the screen. Settings that enclose no volume are an `InvalidOperationError`.
    [[nodiscard]] Matrix4x4 ProjectionMatrix() const;

    /// Its last render for the screen, for the host to show; none before the first.
    [[nodiscard]] Ref<RenderTexture> ScreenImage() const noexcept { return _screenImage; }

    static void Describe(Fields<Camera, Component>& fields);

private:
    void OnRender() override;
    void OnDestroy() override;

    [[nodiscard]] float Aspect() const;
    void RenderThrough(const std::vector<Ref<Component>>& hooks, const Ref<RenderTexture>& target);

    Ref<RenderTexture> _screenImage;

    // Working space, kept so that a render allocates nothing.
    std::array<Ref<RenderTexture>, 2> _workImages;
    std::vector<Ref<Component>> _hookSpace;
};

} // namespace Tessvane::inline Platform
