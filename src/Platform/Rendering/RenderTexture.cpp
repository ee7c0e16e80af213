/*
 * Holds an image as one flat array of pixels that stays empty until the first write, so an unused
 * texture takes no pixel memory. The constructor limits both sides, and the index arithmetic and
 * the scaling in a copy rely on that limit to stay within 32 bits. Reading, writing, clearing and
 * copying all refuse a destroyed texture before they touch the array.
 */
#include "Platform/Rendering/RenderTexture.h"

#include "Platform/Core/Errors.h"
#include "Platform/Rendering/GraphicsDevice.h"

#include <string>

namespace Tessvane::inline Platform {
namespace {

std::int32_t CheckedSide(const char* name, std::int32_t pixels) {
    if (pixels < 1 || pixels > GraphicsDevice::MaxTextureSize) {
        throw ArgumentOutOfRangeError(name, "A side of a texture must be 1 to " +
                                                std::to_string(GraphicsDevice::MaxTextureSize) + " pixels, not " +
                                                std::to_string(pixels));
    }
    return pixels;
}

/// Of `sourceCount` pixels in a line, the one under the centre of pixel `index` of `count`.
std::int32_t Nearest(std::int32_t index, std::int32_t count, std::int32_t sourceCount) noexcept {
    static_assert(GraphicsDevice::MaxTextureSize <= 1 << 15, "The product has to fit into 32 bits.");
    // Centres lie at half pixels, so both parts of the fraction are doubled to stay in integers.
    // Shrinking 4 pixels to 2 picks 1 * 4 / 4 = 1 and 3 * 4 / 4 = 3.
    return (2 * index + 1) * sourceCount / (2 * count);
}

} // namespace

void Pixel::Describe(Fields<Pixel>& fields) {
    fields.Saved("a", &Pixel::a);
    fields.Saved("r", &Pixel::r);
    fields.Saved("g", &Pixel::g);
    fields.Saved("b", &Pixel::b);
}

RenderTexture::RenderTexture(std::int32_t width, std::int32_t height, std::int32_t depthBits, PixelFormat format)
    : _width(CheckedSide("width", width)), _height(CheckedSide("height", height)), _depthBits(depthBits),
      _format(format) {
    if (depthBits != 0 && depthBits != 16 && depthBits != 24 && depthBits != 32) {
        throw ArgumentOutOfRangeError("depthBits", "A depth buffer has 0, 16, 24 or 32 bits");
    }
}

Pixel RenderTexture::GetPixel(std::int32_t x, std::int32_t y) const {
    ThrowIfDestroyed();
    const std::size_t index = IndexOf(x, y);
    // The place has been checked by now, so one outside the image throws even while there are no
    // pixels.
    return HasPixels() ? _pixels[index] : Pixel{};
}

void RenderTexture::SetPixel(std::int32_t x, std::int32_t y, Pixel pixel) {
    ThrowIfDestroyed();
    const std::size_t index = IndexOf(x, y);
    // Gives the array its full size; without this the index would point into an empty vector.
    if (!HasPixels()) Clear({});
    _pixels[index] = pixel;
}

void RenderTexture::Clear(Pixel pixel) {
    ThrowIfDestroyed();
    _pixels.assign(PixelCount(), pixel);
}

void RenderTexture::CopyFrom(const RenderTexture& source) {
    ThrowIfDestroyed();
    source.ThrowIfDestroyed();
    // A source without pixels takes the loop below, where its reads give transparent black.
    if (source.HasPixels() && source._width == _width && source._height == _height) {
        _pixels = source._pixels;
        return;
    }
    for (std::int32_t y = 0; y < _height; ++y) {
        const std::int32_t sourceY = Nearest(y, _height, source._height);
        for (std::int32_t x = 0; x < _width; ++x) {
            SetPixel(x, y, source.GetPixel(Nearest(x, _width, source._width), sourceY));
        }
    }
}

void RenderTexture::TearDown() {
    // Materials may refer to the texture for long after this, and `clear` would keep the memory.
    _pixels = std::vector<Pixel>();
}

std::size_t RenderTexture::PixelCount() const noexcept {
    return static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height);
}

std::size_t RenderTexture::IndexOf(std::int32_t x, std::int32_t y) const {
    if (x < 0 || x >= _width) throw ArgumentOutOfRangeError("x", "The pixel is outside the texture");
    if (y < 0 || y >= _height) throw ArgumentOutOfRangeError("y", "The pixel is outside the texture");
    // With sides of at most 32768, the largest index is 32768 * 32768 - 1, which fits.
    const std::int32_t index = y * _width + x;
    return static_cast<std::size_t>(index);
}

} // namespace Tessvane::inline Platform
