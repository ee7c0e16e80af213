#pragma once

#include "Platform/Rendering/Material.h"
#include "Platform/Scene/Component.h"

#include <vector>

namespace Tessvane::inline Platform {

/// Says which materials a scene object is drawn with. There is no rasteriser, so it draws nothing itself.
///
///     piece->AddComponent<Renderer>()->SharedMaterials = {skin, armour};
class Renderer : public Component {
public:
    /// The assets themselves, not copies: a property set on one shows wherever it is used, clones included. A slot may
    /// be empty.
    std::vector<Ref<Material>> SharedMaterials;

    static void Describe(Fields<Renderer, Component>& fields) {
        fields.Saved("SharedMaterials", &Renderer::SharedMaterials);
    }
};

} // namespace Tessvane::inline Platform
