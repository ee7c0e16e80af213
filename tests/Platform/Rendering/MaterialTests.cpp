/*
 * Runs passes on 1 by 1 textures and reads the order from the digits they leave in the red
 * channel. It also checks what a pass may do to its own material during a draw, and which error
 * each misuse raises.
 */
#include "Platform/Rendering/Material.h"

#include "Platform/Core/Destruction.h"
#include "Platform/Core/Errors.h"

#include <gtest/gtest.h>

namespace Tessvane::Testing {
namespace {

class MaterialTest : public ::testing::Test {
protected:
    Ref<Material> material = Make<Material>();
    Ref<RenderTexture> source = Make<RenderTexture>(1, 1);
    Ref<RenderTexture> destination = Make<RenderTexture>(1, 1);
};

TEST_F(MaterialTest, PassesRunInOrderFromOneSourceAndSeeTheProperties) {
    source->Clear({.r = 3});
    for (const char* name : {"_First", "_Second"}) {
        material->AddPass([name](const Material& self, const RenderTexture& from, RenderTexture& to) {
            const int drawn = from.GetPixel(0, 0).r * static_cast<int>(self.GetVector(name).value().x);
            // The source stays at 3. The first pass writes 10 * 0 + 3 * 1 = 3, the second 10 * 3 +
            // 3 * 2 = 36.
            to.Clear({.r = static_cast<std::uint8_t>(10 * to.GetPixel(0, 0).r + drawn)});
        });
    }
    material->SetVector("_First", {1, 0, 0, 0});
    material->SetVector("_Second", {2, 0, 0, 0});
    material->Draw(source, destination);
    EXPECT_EQ(destination->GetPixel(0, 0).r, 36);
}

TEST_F(MaterialTest, APassMayAddPassesOrDestroyAndDropTheMaterial) {
    std::string ran;
    material->AddPass([&](auto&&...) {
        // Passes added during a draw wait for the next one, so the first draw adds only "a". The
        // second adds "a" and "b", and "c" is not reached because the material is destroyed by
        // then.
        material->AddPass([&](auto&&...) {
            DestroyImmediate(std::exchange(material, nullptr));
            ran += 'b';
        });
        material->AddPass([&](auto&&...) { ran += 'c'; });
        ran += 'a';
    });
    material->Draw(source, destination);
    material->Draw(source, destination);
    EXPECT_EQ(ran, "aab");
}

TEST_F(MaterialTest, WhatIsMissingOrDestroyedIsATypedError) {
    EXPECT_THROW(material->AddPass(nullptr), ArgumentError);
    EXPECT_THROW(material->Draw(nullptr, destination), NullReferenceError);
    DestroyImmediate(destination);
    EXPECT_THROW(material->Draw(source, destination), DestroyedObjectError);
    DestroyImmediate(material);
    EXPECT_THROW(material->SetVector("_Tint", {}), DestroyedObjectError);
}

} // namespace
} // namespace Tessvane::Testing
