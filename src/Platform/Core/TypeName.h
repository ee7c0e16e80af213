#pragma once

#include <string>
#include <typeinfo>

namespace Tessvane::inline Platform {

/// A type's name as source code spells it, with its namespaces: "Game::Piece".
[[nodiscard]] std::string TypeName(const std::type_info& type);

} // namespace Tessvane::inline Platform
