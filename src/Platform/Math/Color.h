#pragma once

#include "Platform/Core/Fields.h"

namespace Tessvane::inline Platform {

/// Channels are nominally 0 to 1; nothing clamps them.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    bool operator==(const Color&) const = default;

    static void Describe(Fields<Color>& fields) {
        fields.Saved("r", &Color::r);
        fields.Saved("g", &Color::g);
        fields.Saved("b", &Color::b);
        fields.Saved("a", &Color::a);
    }
};

} // namespace Tessvane::inline Platform
