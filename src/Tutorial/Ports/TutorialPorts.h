#pragma once

#include "Platform/Core/Fields.h"
#include "Platform/NodeGraph/PortSettings.h"

namespace Tessvane::Tutorial {

// The value types of a tutorial's ports. They carry no data: a field of one is there to declare a port.

struct EnterPort {
    static void Describe(Fields<EnterPort>& /*fields*/) {}
};

struct ExitPort {
    static void Describe(Fields<ExitPort>& /*fields*/) {}
};

struct FailPort {
    static void Describe(Fields<FailPort>& /*fields*/) {}
};

/// An output that leads to one node; connecting it again replaces the connection.
inline constexpr PortSettings SingleOutput{.Direction = PortDirection::Output, .Connections = ConnectionKind::One};

/// An output that may lead to several nodes.
inline constexpr PortSettings BranchingOutput{.Direction = PortDirection::Output, .Connections = ConnectionKind::Many};

} // namespace Tessvane::Tutorial
