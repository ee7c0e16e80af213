#pragma once

#include <optional>
#include <string>
#include <utility>

namespace Tessvane::Unity::Extension {

/// An annotation that gives an enumeration member (or a field, or a class) a display name, for the game to read:
///
///     MembersOf<Rarity>().Find(Rarity::Epic)->Notes.Find<EnumNameAttribute>()->Name()
class EnumNameAttribute {
public:
    explicit EnumNameAttribute(std::optional<std::string> name) : _name(std::move(name)) {}

    [[nodiscard]] const std::optional<std::string>& Name() const noexcept { return _name; }

private:
    std::optional<std::string> _name;
};

} // namespace Tessvane::Unity::Extension
