#pragma once

#include "Platform/Core/EnumMembers.h"

#include <cstdint>

namespace Tessvane::inline Platform {

enum class PortDirection : std::int32_t { Input, Output };

enum class ConnectionKind : std::int32_t {
    Many,
    One ///< A new connection replaces the old one.
};

enum class TypeConstraint : std::int32_t {
    None,
    SameType ///< The other end must have this port's value type.
};

/// When an editor shows the field behind a port.
enum class BackingValueShown : std::int32_t { Never, WhileUnconnected };

/// On a saved field of a node: gives the node a port with the field's name, whose value type is the field's type.
///
///     fields.Saved("Next", &Step::Next, PortSettings{.Direction = PortDirection::Output});
struct PortSettings {
    PortDirection Direction;
    ConnectionKind Connections = ConnectionKind::Many;
    TypeConstraint Constraint = TypeConstraint::None;
    BackingValueShown Shown = BackingValueShown::Never;

    /// For a `std::vector`: no port for the field itself, but one for each element, named "Field[0]" and so on.
    bool DynamicList = false;

    bool operator==(const PortSettings&) const = default;
};

inline void DescribeEnum(EnumMembers<PortDirection>& members) {
    members.Named("Input", PortDirection::Input);
    members.Named("Output", PortDirection::Output);
}

inline void DescribeEnum(EnumMembers<ConnectionKind>& members) {
    members.Named("Many", ConnectionKind::Many);
    members.Named("One", ConnectionKind::One);
}

inline void DescribeEnum(EnumMembers<TypeConstraint>& members) {
    members.Named("None", TypeConstraint::None);
    members.Named("SameType", TypeConstraint::SameType);
}

} // namespace Tessvane::inline Platform
