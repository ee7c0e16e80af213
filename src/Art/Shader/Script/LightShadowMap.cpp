/*
 * Directs a camera into a texture made here, and hands that texture with the matching matrix to
 * the receivers' materials. The creation hook finds the camera and the receivers, the start hook
 * turns them into a texture and a list of renderers, and each frame reads both. Setting up begins
 * with the same cleanup that the destruction hook runs, so a repeated setup replaces the earlier
 * state instead of adding to it.
 */
#include "Art/Shader/Script/LightShadowMap.h"

#include "Art/Shader/Script/DepthObject.h"
#include "Platform/Rendering/GraphicsDevice.h"
#include "Platform/Scene/World.h"

#include <string>
#include <utility>

namespace ArtTest {

using namespace Tessvane::Platform;

namespace {

Ref<RenderTexture> MakeShadowTexture(std::int32_t size, const Object& maker) {
    Ref<RenderTexture> texture = Make<RenderTexture>(size, size, /*depthBits=*/0, PixelFormat::Argb32);
    texture->SetName("shadowTexture" + std::to_string(maker.InstanceId()));
    texture->IsPowerOfTwo = true;
    texture->Flags = HideFlags::NotSavedInEditor | HideFlags::NotSavedInBuild | HideFlags::NotUnloaded;
    return texture;
}

} // namespace

void LightShadowMap::Describe(Fields<LightShadowMap, Component>& fields) {
    fields.Annotate(RunsInEditMode{});
    fields.Saved("_depthMaterial", &LightShadowMap::_depthMaterial);
    fields.Saved("_renderTextureSize", &LightShadowMap::_renderTextureSize);
}

void LightShadowMap::OnCreate() {
    _camera = Owner()->GetComponent<Camera>();
    for (const Ref<DepthObject>& receiver : World::Current().FindComponents<DepthObject>()) {
        _renderObjects.push_back(receiver->Owner());
    }
}

void LightShadowMap::OnStart() {
    SetRender(_renderObjects, _renderTextureSize);
}

void LightShadowMap::OnFrame() {
    if (_renderers.empty() || !IsAlive(_camera)) return;

    const Matrix4x4 projection = GraphicsDevice::ConvertProjection(_camera->ProjectionMatrix(), /*intoTexture=*/true);
    // Applied from right to left: a world point goes into camera space first, then into clip
    // space.
    const Matrix4x4 worldToLightClip = projection * _camera->WorldToCameraMatrix();
    for (const Ref<Renderer>& renderer : _renderers) {
        // The list is not pruned when a renderer is destroyed, so dead entries have to be skipped
        // here.
        if (!IsAlive(renderer)) continue;
        for (const Ref<Material>& material : renderer->SharedMaterials) {
            if (!IsAlive(material)) continue;
            material->SetMatrix("_ShadowMatrix", worldToLightClip);
            material->SetTexture("_ShadowTexture", _renderTexture);
        }
    }
}

void LightShadowMap::OnPostRender(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) {
    if (IsAlive(_depthMaterial)) {
        _depthMaterial->Draw(source, destination);
    } else {
        destination->CopyFrom(*source);
    }
}

void LightShadowMap::OnDestroy() {
    DestorySelf();
}

void LightShadowMap::SetRender(const std::vector<Ref<SceneObject>>& renderObjects, std::int32_t size) {
    // This also disables the camera, which is why it is enabled again below.
    DestorySelf();

    // Without a camera there is no texture. The renderers are still gathered, but OnFrame returns
    // before using them.
    if (IsAlive(_camera)) {
        _camera->SetEnabled(true);
        _camera->DepthMode = DepthTextureMode::Depth;
        _renderTexture = MakeShadowTexture(size, *this);
        _camera->TargetTexture = _renderTexture;
    }

    for (const Ref<SceneObject>& receiver : renderObjects) {
        if (!IsAlive(receiver)) continue;
        const std::vector<Ref<Renderer>> renderers = receiver->GetComponentsInChildren<Renderer>();
        // A renderer below two nested receivers is listed twice and gets the same values twice.
        _renderers.insert(_renderers.end(), renderers.begin(), renderers.end());
    }
}

void LightShadowMap::DestorySelf() {
    _renderers.clear();
    // Letting go is not enough: materials outlive the scene, and would keep the pixels in memory.
    if (IsAlive(_renderTexture)) DestroyImmediate(std::exchange(_renderTexture, nullptr));
    // Its target is gone by now, so it stays off until SetRender gives it a new one.
    if (IsAlive(_camera)) _camera->SetEnabled(false);
}

} // namespace ArtTest
