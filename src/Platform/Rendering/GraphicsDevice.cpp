/*
 * Converts a camera's projection to the device's conventions by multiplying it from the left.
 */
#include "Platform/Rendering/GraphicsDevice.h"

namespace Tessvane::inline Platform::GraphicsDevice {

Matrix4x4 ConvertProjection(const Matrix4x4& projection, bool intoTexture) noexcept {
    Matrix4x4 toDevice;
    toDevice.Rows[1].y = intoTexture ? -1 : 1;
    // Depth becomes 0.5 * z + 0.5 * w, so after the division -1 maps to 0 and 1 stays 1.
    toDevice.Rows[2] = {0, 0, 0.5f, 0.5f};
    return toDevice * projection;
}

} // namespace Tessvane::inline Platform::GraphicsDevice
