#pragma once

#include "Platform/Rendering/Material.h"
#include "Platform/Scene/World.h"
#include "UnityExtensions/BaseInterface/IAssetLoader.h"

#include <map>
#include <string>

namespace Game {

using namespace Tessvane;
using namespace Tessvane::Unity::Extension;

inline constexpr const char* KnightPath = "Pieces/Knight";
inline constexpr const char* ArcherPath = "Pieces/Archer";
inline constexpr const char* BannerPath = "Props/Banner";
inline constexpr const char* ArrowPath = "Projectiles/Arrow";
inline constexpr const char* HitPath = "Effects/Hit";

inline constexpr int ArrowFlightMilliseconds = 400;

/// The game's templates by asset path.
using Catalogue = std::map<std::string, Ref<SceneObject>>;

/// Builds in code what a game's artists would save from the editor.
[[nodiscard]] Catalogue BuildCatalogue(World& world, const Ref<Material>& material);

} // namespace Game
