#pragma once

// Annotations for node classes and for the records that they embed. Ports are declared with `PortSettings`.

#include <cstdint>
#include <string>

namespace Tessvane::inline Platform {

/// On a node class: its place in the editor's menu of new nodes, with "/" between the levels.
struct MenuPath {
    std::string Path;
};

/// On a node class: how wide the editor draws it, in pixels.
struct DisplayWidth {
    std::int32_t Pixels;
};

/// On a node class: its colour in the editor, as "#RRGGBB".
struct DisplayTint {
    std::string Hex;
};

/// On a field: it has no default, so a saved graph that leaves it out is bad input.
struct RequiredField {};

} // namespace Tessvane::inline Platform
