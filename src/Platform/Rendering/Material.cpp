/*
 * Keeps named matrices, vectors and textures in a map for each kind, and runs the passes of a
 * full-screen copy. Setters and getters refuse a destroyed material, then go through `Store` and
 * `Find`. `Draw` hands the material itself to each pass, which can read the values through the
 * getters as they stand at its turn.
 */
#include "Platform/Rendering/Material.h"

#include "Platform/Core/Errors.h"

#include <utility>

namespace Tessvane::inline Platform {
namespace {

template <class Map>
void Store(Map& properties, std::string_view name, const typename Map::mapped_type& value) {
    // Not `insert_or_assign`, which would build a string for every call.
    if (const auto found = properties.find(name); found != properties.end()) {
        found->second = value;
    } else {
        properties.emplace(name, value);
    }
}

template <class Map>
std::optional<typename Map::mapped_type> Find(const Map& properties, std::string_view name) {
    // The maps compare with `std::less<>`, so a `string_view` is looked up without building a
    // string.
    const auto found = properties.find(name);
    if (found == properties.end()) return std::nullopt;
    return found->second;
}

void CheckUsable(const Ref<RenderTexture>& image) {
    if (image->GetLife() == Life::Destroyed) {
        throw DestroyedObjectError("The texture '" + image->Name() + "' has been destroyed.");
    }
}

} // namespace

void Material::SetMatrix(std::string_view name, const Matrix4x4& matrix) {
    ThrowIfDestroyed();
    Store(_matrices, name, matrix);
}

void Material::SetVector(std::string_view name, Vector4 vector) {
    ThrowIfDestroyed();
    Store(_vectors, name, vector);
}

void Material::SetTexture(std::string_view name, const Ref<RenderTexture>& texture) {
    ThrowIfDestroyed();
    Store(_textures, name, texture);
}

std::optional<Matrix4x4> Material::GetMatrix(std::string_view name) const {
    ThrowIfDestroyed();
    return Find(_matrices, name);
}

std::optional<Vector4> Material::GetVector(std::string_view name) const {
    ThrowIfDestroyed();
    return Find(_vectors, name);
}

Ref<RenderTexture> Material::GetTexture(std::string_view name) const {
    ThrowIfDestroyed();
    // A name that was never set and one that was set to null look the same to the caller.
    return Find(_textures, name).value_or(nullptr);
}

void Material::AddPass(Pass pass) {
    ThrowIfDestroyed();
    // Refused here so that `Draw` can call each pass without testing it.
    if (!pass) throw ArgumentError("pass", "A pass needs a function");
    _passes.push_back(std::move(pass));
}

void Material::Draw(Ref<RenderTexture> source, Ref<RenderTexture> destination) {
    ThrowIfDestroyed();
    CheckUsable(source);
    CheckUsable(destination);

    // Keeps the material, and with it the list being walked, in place even if a pass lets go of
    // the last other reference.
    const Ref<Material> held(this);
    // Counted first: a pass that is added on the way waits for the next copy.
    auto pass = _passes.begin();
    // With two passes, `left` starts at 2, so a third that the first one adds is not reached in
    // this copy.
    for (std::size_t left = _passes.size(); left > 0; --left, ++pass) {
        (*pass)(*this, *source, *destination);
        // Asked after every pass, because the next one would be handed all three.
        if (!IsAlive(held) || !IsAlive(source) || !IsAlive(destination)) return;
    }
}

} // namespace Tessvane::inline Platform
