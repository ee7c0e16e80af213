#pragma once

#include "Art/Shader/Script/LightShadowMap.h"
#include "Platform/Rendering/Material.h"
#include "Platform/Scene/Component.h"

#include <optional>
#include <vector>

namespace ArtTest {

/// Marks its object, with the descendants, as a receiver of a `LightShadowMap`. In every frame it gives their shared
/// materials "_LightDirection", the unit vector toward the light. Runs in edit mode too.
///
///     floor->AddComponent<Renderer>()->SharedMaterials = {stone};
///     floor->AddComponent<DepthObject>();
///
/// It follows the first shadow map that it finds until that is destroyed. It collects the materials once, in the first
/// frame that has a shadow map, and holds them from then on whatever becomes of the renderers.
class DepthObject : public Tessvane::Component {
public:
    static void Describe(Tessvane::Fields<DepthObject, Component>& fields);

private:
    using Materials = std::vector<Tessvane::Ref<Tessvane::Material>>;

    void OnFrame() override;

    /// Searches the scene whenever it has no live one; none if that finds nothing.
    [[nodiscard]] const Tessvane::Ref<ArtTest::LightShadowMap>& LightShadowMap();

    [[nodiscard]] const Materials& Mats();

    Tessvane::Ref<ArtTest::LightShadowMap> _lightShaowMap;
    std::optional<Materials> _mats; ///< None until collected; a list that came out empty stays so.
};

} // namespace ArtTest
