#pragma once

#include "Platform/Core/Asset.h"
#include "Platform/Math/Matrix4x4.h"
#include "Platform/Rendering/RenderTexture.h"

#include <functional>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Tessvane::inline Platform {

/// Named values for a shader, and the passes that stand in for that shader.
///
///     const Ref<Material> material = Make<Material>();
///     material->SetVector("_Tint", {1, 0, 0, 1});
///     renderer->SharedMaterials.push_back(material);
///
/// It holds the textures that are set on it. Names are case-sensitive, and each kind of property has its own. Only the
/// first setting of a name allocates. Every operation of a destroyed material is a `DestroyedObjectError`.
class Material final : public Asset {
public:
    /// Supplied by the host: draws `source` over what `destination` holds.
    using Pass = std::function<void(const Material& material, const RenderTexture& source, RenderTexture& destination)>;

    void SetMatrix(std::string_view name, const Matrix4x4& matrix);
    void SetVector(std::string_view name, Vector4 vector);
    void SetTexture(std::string_view name, const Ref<RenderTexture>& texture);

    /// None for a property that has never been set.
    [[nodiscard]] std::optional<Matrix4x4> GetMatrix(std::string_view name) const;
    [[nodiscard]] std::optional<Vector4> GetVector(std::string_view name) const;
    [[nodiscard]] Ref<RenderTexture> GetTexture(std::string_view name) const;

    /// An empty function is an `ArgumentError`.
    void AddPass(Pass pass);

    /// The full-screen copy through this material: all passes in order, each from the same source. Without passes it
    /// draws nothing. A pass that destroys the material or either image is the last to run.
    void Draw(Ref<RenderTexture> source, Ref<RenderTexture> destination);

    static void Describe(Fields<Material, Asset>& /*fields*/) {}

private:
    template <class Value>
    using Properties = std::map<std::string, Value, std::less<>>;

    Properties<Matrix4x4> _matrices;
    Properties<Vector4> _vectors;
    Properties<Ref<RenderTexture>> _textures;
    std::list<Pass> _passes; ///< A list, so that a running pass stays in place when it adds another.
};

} // namespace Tessvane::inline Platform
