#pragma once

#include "Platform/Rendering/Camera.h"
#include "Platform/Rendering/IPostRenderHook.h"
#include "Platform/Rendering/Renderer.h"
#include "Platform/Scene/SceneObject.h"

#include <cstdint>
#include <vector>

namespace ArtTest {

/// Makes the camera on its object render a shadow map, and in every frame gives the shared materials of the receivers
/// "_ShadowMatrix", from world space to the light's clip space, and "_ShadowTexture". Runs in edit mode too.
///
///     floor->AddComponent<DepthObject>();
///     light->AddComponent<Camera>();
///     light->AddComponent<LightShadowMap>();
///
/// The order matters: the camera and the receivers are those that are there, and for receivers active, at the creation
/// hook. Their renderers are gathered once, at the start hook. Any of them may be destroyed at any time.
///
/// It owns the shadow texture. Its own destruction destroys that, and disables the camera.
class LightShadowMap : public Tessvane::Component, public Tessvane::IPostRenderHook {
public:
    static void Describe(Tessvane::Fields<LightShadowMap, Component>& fields);

private:
    template <class T>
    using Ref = Tessvane::Ref<T>;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnPostRender(const Ref<Tessvane::RenderTexture>& source,
                      const Ref<Tessvane::RenderTexture>& destination) override;
    void OnDestroy() override;

    void SetRender(const std::vector<Ref<Tessvane::SceneObject>>& renderObjects, std::int32_t size);
    void DestorySelf();

    Ref<Tessvane::Material> _depthMaterial; ///< Draws the camera's image into the texture; none for a plain copy.
    std::int32_t _renderTextureSize = 1024; ///< Pixels a side, read at the start hook.
    Ref<Tessvane::RenderTexture> _renderTexture;
    std::vector<Ref<Tessvane::SceneObject>> _renderObjects;
    Ref<Tessvane::Camera> _camera;
    std::vector<Ref<Tessvane::Renderer>> _renderers;
};

} // namespace ArtTest
