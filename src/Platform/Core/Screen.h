#pragma once

#include <cstdint>

namespace Tessvane::inline Platform {

/// The size of the screen in pixels. The host writes it; it is 1920 by 1080 until then.
struct Screen {
    static inline std::int32_t Width = 1920;
    static inline std::int32_t Height = 1080;
};

} // namespace Tessvane::inline Platform
