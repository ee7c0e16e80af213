#pragma once

#include "Platform/Scene/World.h"

#include <cmath>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <string>

namespace Game {

/// Prints one line of the timeline, stamped with the level time.
template <class... Pieces>
void Say(const Pieces&... pieces) {
    std::ostringstream line;
    line << std::fixed << std::setprecision(2) << std::setw(6) << Tessvane::World::Current().Clock().LevelTime()
         << "s  ";
    (line << ... << pieces);
    std::cout << line.str() << '\n';
}

inline std::string Text(Tessvane::Vector3 vector) {
    // Rounded by hand, so that noise just below zero does not print as "-0.00".
    const auto rounded = [](float value) { return std::round(value * 100) / 100 + 0.0f; };
    std::ostringstream text;
    text << '(' << rounded(vector.x) << ", " << rounded(vector.y) << ", " << rounded(vector.z) << ')';
    return text.str();
}

} // namespace Game
