/*
 * Checks the limits of a render texture, when its pixels come into being and go, and how a copy
 * fills a target of another size.
 */
#include "Platform/Rendering/RenderTexture.h"

#include "Platform/Core/Destruction.h"
#include "Platform/Core/Errors.h"
#include "Platform/Rendering/GraphicsDevice.h"

#include <gtest/gtest.h>

namespace Tessvane::Testing {
namespace {

constexpr Pixel Red{255, 255, 0, 0};

TEST(RenderTextureTest, SizesAndPlacesOutOfRangeAreRefused) {
    constexpr std::int32_t limit = GraphicsDevice::MaxTextureSize;
    for (const std::int32_t side : {0, -1, limit + 1}) {
        EXPECT_THROW((void)Make<RenderTexture>(side, 1), ArgumentError);
        EXPECT_THROW((void)Make<RenderTexture>(1, side), ArgumentError);
    }
    EXPECT_THROW((void)Make<RenderTexture>(1, 1, 8), ArgumentError);

    const auto texture = Make<RenderTexture>(limit, 1, 24);
    // One step beyond each of the four edges of a texture that is as wide as allowed and one row
    // high.
    for (const auto& [x, y] : {std::pair{-1, 0}, {limit, 0}, {0, -1}, {0, 1}}) {
        EXPECT_THROW((void)texture->GetPixel(x, y), ArgumentOutOfRangeError);
        EXPECT_THROW(texture->SetPixel(x, y, Red), ArgumentOutOfRangeError);
    }
}

TEST(RenderTextureTest, PixelsExistFromTheFirstWriteUntilDestruction) {
    const auto texture = Make<RenderTexture>(3, 2);
    EXPECT_EQ(texture->GetPixel(2, 1), Pixel{});
    // Reading gives the default pixel without creating any storage.
    EXPECT_FALSE(texture->HasPixels());
    texture->SetPixel(2, 1, Red);
    EXPECT_TRUE(texture->HasPixels());

    DestroyImmediate(texture);
    EXPECT_FALSE(texture->HasPixels());
    EXPECT_THROW(texture->Clear(Red), DestroyedObjectError);
    EXPECT_THROW(Make<RenderTexture>(3, 2)->CopyFrom(*texture), DestroyedObjectError);
}

TEST(RenderTextureTest, ACopyReplacesEveryPixelAndStretchesToFit) {
    const auto source = Make<RenderTexture>(2, 2);
    source->SetPixel(1, 0, Red);
    // Copying a texture onto itself must leave its pixels as they are, which the loop below relies
    // on.
    source->CopyFrom(*source);
    for (const auto& [width, height] : {std::pair{2, 2}, {6, 4}}) {
        const auto copy = Make<RenderTexture>(width, height);
        // Filled with another colour first, so that a pixel the copy leaves out shows up.
        copy->Clear({1, 2, 3, 4});
        copy->CopyFrom(*source);
        for (std::int32_t y = 0; y < height; ++y) {
            for (std::int32_t x = 0; x < width; ++x) {
                // In the 6 by 4 copy each source pixel covers 3 by 2, so pixel (1, 0) fills x from
                // 3 to 5 and y from 0 to 1.
                EXPECT_EQ(copy->GetPixel(x, y), x >= width / 2 && y < height / 2 ? Red : Pixel{});
            }
        }
    }
    // A source that was never written still overwrites the target with default pixels.
    source->CopyFrom(*Make<RenderTexture>(2, 2));
    EXPECT_EQ(source->GetPixel(1, 0), Pixel{});
}

} // namespace
} // namespace Tessvane::Testing
