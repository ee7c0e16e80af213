#pragma once

#include "Platform/Core/Annotations.h"
#include "Platform/Core/Immortal.h"

#include <string>
#include <utility>
#include <vector>

namespace Tessvane::inline Platform {

/// The names of an enumeration's members. An enumeration is described by a function beside it, in its namespace:
///
///     enum class Rarity { Common, Epic };
///
///     inline void DescribeEnum(EnumMembers<Rarity>& members) {
///         members.Named("Common", Rarity::Common);
///         members.Named("Epic", Rarity::Epic, EnumNameAttribute("Very rare"));
///     }
template <class Enum>
class EnumMembers {
public:
    struct Member {
        std::string Name;
        Enum Value;
        Annotations Notes;
    };

    template <class... Notes>
    void Named(std::string name, Enum value, Notes... notes) {
        _members.push_back({std::move(name), value, Annotations(std::move(notes)...)});
    }

    /// The first member that has the value, or none.
    [[nodiscard]] const Member* Find(Enum value) const noexcept {
        for (const Member& member : _members) {
            if (member.Value == value) return &member;
        }
        return nullptr;
    }

private:
    std::vector<Member> _members;
};

/// Does not compile for an enumeration without a `DescribeEnum`.
template <class Enum>
[[nodiscard]] const EnumMembers<Enum>& MembersOf() {
    static Immortal<EnumMembers<Enum>> members;
    [[maybe_unused]] static const bool described = (DescribeEnum(members.Value), true);
    return members.Value;
}

} // namespace Tessvane::inline Platform
