#pragma once

#include "Platform/Core/Asset.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Tessvane::inline Platform {

enum class PixelFormat {
    Argb32 ///< 8 bits a channel.
};

/// The default is transparent black.
struct Pixel {
    std::uint8_t a = 0;
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    bool operator==(const Pixel&) const = default;
    static void Describe(Fields<Pixel>& fields);
};

/// What the host's editor and its sweep of unused assets have to leave alone.
enum class HideFlags : std::uint32_t { None = 0, NotSavedInEditor = 4, NotSavedInBuild = 16, NotUnloaded = 32 };

[[nodiscard]] constexpr HideFlags operator|(HideFlags left, HideFlags right) noexcept {
    return static_cast<HideFlags>(static_cast<std::uint32_t>(left) | static_cast<std::uint32_t>(right));
}

/// An image that cameras and full-screen copies draw into.
///
///     camera->TargetTexture = Make<RenderTexture>(512, 512);
///
/// Its pixels take memory from the first write until it is destroyed or freed; before that they read as transparent
/// black. A destroyed texture keeps its settings, and using its pixels is a `DestroyedObjectError`.
class RenderTexture final : public Asset {
public:
    bool IsPowerOfTwo = false; ///< A mark for the device; nothing holds it against the size.
    HideFlags Flags = HideFlags::None;

    /// An `ArgumentOutOfRangeError` unless both sides are 1 to `GraphicsDevice::MaxTextureSize`, and `depthBits` is 0,
    /// 16, 24 or 32.
    RenderTexture(std::int32_t width, std::int32_t height, std::int32_t depthBits = 0,
                  PixelFormat format = PixelFormat::Argb32);

    [[nodiscard]] std::int32_t Width() const noexcept { return _width; }
    [[nodiscard]] std::int32_t Height() const noexcept { return _height; }
    [[nodiscard]] std::int32_t DepthBits() const noexcept { return _depthBits; }
    [[nodiscard]] PixelFormat Format() const noexcept { return _format; }

    [[nodiscard]] bool HasPixels() const noexcept { return !_pixels.empty(); }

    /// A place outside the image is an `ArgumentOutOfRangeError`.
    [[nodiscard]] Pixel GetPixel(std::int32_t x, std::int32_t y) const;
    void SetPixel(std::int32_t x, std::int32_t y, Pixel pixel);

    void Clear(Pixel pixel);

    /// The plain full-screen copy. A source of another size is stretched, each pixel taking the nearest one.
    void CopyFrom(const RenderTexture& source);

    static void Describe(Fields<RenderTexture, Asset>& /*fields*/) {}

private:
    void TearDown() override;

    [[nodiscard]] std::size_t PixelCount() const noexcept;
    [[nodiscard]] std::size_t IndexOf(std::int32_t x, std::int32_t y) const;

    std::int32_t _width;
    std::int32_t _height;
    std::int32_t _depthBits;
    PixelFormat _format;
    std::vector<Pixel> _pixels; ///< Row after row.
};

} // namespace Tessvane::inline Platform
