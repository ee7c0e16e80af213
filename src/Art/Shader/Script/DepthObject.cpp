/*
 * Turns the light's forward axis into a direction each frame and writes it to a cached list of
 * materials. The shadow map is looked up first, so no materials are gathered until there is one.
 */
#include "Art/Shader/Script/DepthObject.h"

#include "Platform/Rendering/Renderer.h"
#include "Platform/Scene/World.h"

namespace ArtTest {

using namespace Tessvane::Platform;

void DepthObject::Describe(Fields<DepthObject, Component>& fields) {
    fields.Annotate(RunsInEditMode{});
}

void DepthObject::OnFrame() {
    const Ref<ArtTest::LightShadowMap>& light = LightShadowMap();
    if (IsNull(light)) return;

    const Vector3 forward = light->GetTransform()->Forward();
    // A w of 0 marks a direction: a light facing (0, -1, 0) gives (0, 1, 0, 0).
    const Vector4 towardLight{-forward.x, -forward.y, -forward.z, 0};
    for (const Ref<Material>& material : Mats()) {
        if (IsAlive(material)) material->SetVector("_LightDirection", towardLight);
    }
}

const Ref<LightShadowMap>& DepthObject::LightShadowMap() {
    if (!IsAlive(_lightShaowMap)) _lightShaowMap = World::Current().FindComponent<ArtTest::LightShadowMap>();
    return _lightShaowMap;
}

const DepthObject::Materials& DepthObject::Mats() {
    if (!_mats.has_value()) {
        Materials& materials = _mats.emplace();
        for (const Ref<Renderer>& renderer : Owner()->GetComponentsInChildren<Renderer>()) {
            // A material shared by two renderers is listed twice, which only sets the same value
            // again.
            materials.insert(materials.end(), renderer->SharedMaterials.begin(), renderer->SharedMaterials.end());
        }
    }
    return *_mats;
}

} // namespace ArtTest
