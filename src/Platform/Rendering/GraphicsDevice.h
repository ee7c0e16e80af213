#pragma once

#include "Platform/Math/Matrix4x4.h"

#include <cstdint>

/// The limits and conventions of the graphics device.
namespace Tessvane::inline Platform::GraphicsDevice {

/// The greatest width or height of a texture, in pixels.
inline constexpr std::int32_t MaxTextureSize = 8192;

/// A camera's projection as shaders need it. After the division by w:
///
///                             x        y          near plane    far plane
///     `Camera`                right    up         z = -1        z = 1
///     device, to the screen   right    up         z = 0         z = 1
///     device, into a texture  right    down       z = 0         z = 1
[[nodiscard]] Matrix4x4 ConvertProjection(const Matrix4x4& projection, bool intoTexture) noexcept;

} // namespace Tessvane::inline Platform::GraphicsDevice
