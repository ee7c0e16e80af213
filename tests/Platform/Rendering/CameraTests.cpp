/*
 * Drives a camera through whole frames and reads what it drew from a 4 by 2 target texture. Hooks
 * on the camera's object each append a decimal digit to the red channel, so one pixel tells which
 * hooks ran and in which order. The fixture builds object, camera and target together, and
 * rendering means stepping the world once and then reading the last pixel. Other tests check the
 * projection, its refusal of bad settings, and cloning.
 */
#include "Platform/Rendering/Camera.h"

#include "Platform/Core/Screen.h"
#include "Platform/Rendering/GraphicsDevice.h"
#include "Platform/Rendering/IPostRenderHook.h"
#include "Platform/Scene/Clone.h"
#include "Support/Allocations.h"
#include "Support/Matchers.h"
#include "Support/WorldTest.h"

#include <functional>

namespace Tessvane::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Image = Ref<RenderTexture>;

/// Appends its digit to the red channel, so that an image tells which hooks it went through.
class Stamp : public Component, public IPostRenderHook {
public:
    int Digit = 0;
    std::function<void(const Image& source, const Image& destination)> Afterwards;

    static void Describe(Fields<Stamp, Component>& /*fields*/) {}

private:
    void OnPostRender(const Image& source, const Image& destination) override {
        EXPECT_NE(source, destination);
        // With 12 in the source and a Digit of 3 this writes 10 * 12 + 3 = 123. The cast keeps
        // eight bits, so a chain has to stay at or below 255.
        destination->Clear({.r = static_cast<std::uint8_t>(10 * source->GetPixel(0, 0).r + Digit)});
        // Runs after the write, so an action that throws does so when the destination already
        // holds the new digit.
        if (Afterwards) Afterwards(source, destination);
    }
};

class CameraTest : public WorldTest {
protected:
    CameraTest() { SetUpCamera(); }

    // A second call replaces the three members, but the earlier camera stays in the world with its
    // own target.
    void SetUpCamera() {
        object = world->CreateObject("Eye");
        camera = object->AddComponent<Camera>();
        camera->TargetTexture = target = Make<RenderTexture>(4, 2);
    }

    Ref<Stamp> AddStamp(int digit) {
        return object->AddComponent<Stamp>([digit](Stamp& stamp) { stamp.Digit = digit; });
    }

    int RenderedRed() {
        Step();
        return target->GetPixel(3, 1).r;
    }

    Ref<SceneObject> object;
    Ref<Camera> camera;
    Image target;
};

TEST_F(CameraTest, TheCornersOfTheViewLandOnTheCornersOfClipSpace) {
    // At 90 degrees the half height of the view equals the distance, and the 4 by 2 target doubles
    // that for the half width. So the near corner at distance 1 is (2, 1, -1) and the far one at
    // distance 3 is (-6, -3, -3).
    camera->FieldOfView = 90;
    camera->NearPlane = 1;
    camera->FarPlane = 3;
    const auto project = [](const Matrix4x4& projection, Vector4 point) {
        const Vector4 clip = projection * point;
        return Vector3{clip.x, clip.y, clip.z} * (1 / clip.w);
    };
    const Matrix4x4 own = camera->ProjectionMatrix();
    const Vector4 nearTopRight{2, 1, -1, 1};
    EXPECT_THAT(project(own, nearTopRight), IsNear(Vector3{1, 1, -1}));
    EXPECT_THAT(project(own, {-6, -3, -3, 1}), IsNear(Vector3{-1, -1, 1}));
    // The near plane moves from depth -1 to 0 in both conversions, and the flag turns y over.
    EXPECT_THAT(project(GraphicsDevice::ConvertProjection(own, false), nearTopRight), IsNear(Vector3{1, 1, 0}));
    EXPECT_THAT(project(GraphicsDevice::ConvertProjection(own, true), nearTopRight), IsNear(Vector3{1, -1, 0}));
}

TEST_F(CameraTest, AViewWithoutVolumeHasNoProjection) {
    const std::pair<float Camera::*, float> faults[] = {
        {&Camera::NearPlane, 0}, {&Camera::FarPlane, 0.3f}, {&Camera::FieldOfView, 0}, {&Camera::FieldOfView, 400}};
    for (const auto& [setting, value] : faults) {
        // A fresh camera for each fault, so that exactly one setting differs from the defaults.
        SetUpCamera();
        (*camera).*setting = value;
        EXPECT_THROW((void)camera->ProjectionMatrix(), InvalidOperationError) << value;
    }
}

TEST_F(CameraTest, ACloneHasTheSettingsAndSharesTheTarget) {
    camera->Orthographic = true;
    camera->OrthographicSize = 2;
    camera->FieldOfView = 30;
    camera->NearPlane = 4;
    camera->FarPlane = 50;
    camera->Background = {6, 7, 8, 9};
    camera->DepthMode = DepthTextureMode::Depth;

    const Ref<Camera> clone = Clone(camera);

    EXPECT_TRUE(clone->Orthographic);
    EXPECT_EQ(std::tuple(clone->OrthographicSize, clone->FieldOfView, clone->NearPlane, clone->FarPlane),
              std::tuple(2.0f, 30.0f, 4.0f, 50.0f));
    EXPECT_EQ(clone->Background, (Pixel{6, 7, 8, 9}));
    EXPECT_EQ(clone->DepthMode, DepthTextureMode::Depth);
    EXPECT_EQ(clone->TargetTexture, target);
}

TEST_F(CameraTest, OnlyARunningCameraRenders) {
    camera->Background.r = 7;
    EXPECT_EQ(RenderedRed(), 7);
    // The new colour marks the next real rendering: as long as 7 is read, the target was not drawn
    // again.
    camera->Background.r = 8;
    camera->SetEnabled(false);
    EXPECT_EQ(RenderedRed(), 7);
    object->SetActive(false);
    camera->SetEnabled(true);
    EXPECT_EQ(RenderedRed(), 7);
    object->SetActive(true);
    EXPECT_EQ(RenderedRed(), 8);
}

TEST_F(CameraTest, WithoutALiveTargetItRendersForTheScreenIfThereIsOne) {
    AddStamp(5);
    DestroyImmediate(target);
    // The height is shared static state. Zero stands for having no screen, and the old value has
    // to be put back.
    const std::int32_t height = std::exchange(Screen::Height, 0);
    Step();
    EXPECT_TRUE(IsNull(camera->ScreenImage()));
    Screen::Height = 2;
    Step();
    // Restored before the image is read, because a throw there would leave the wrong height to
    // later tests.
    Screen::Height = height;
    EXPECT_EQ(camera->ScreenImage()->GetPixel(Screen::Width - 1, 1).r, 5);
}

TEST_F(CameraTest, TheImageGoesThroughTheRunningHooksInOrderWithoutAllocating) {
    AddStamp(1);
    AddStamp(9)->SetEnabled(false);
    AddStamp(2);
    AddStamp(3);
    // A hook on a child object is not part of the chain, so this one must not run.
    object->CreateChild("Other")->AddComponent<Stamp>()->Afterwards = [](auto&&...) { ADD_FAILURE(); };
    EXPECT_EQ(RenderedRed(), 123);
    if (CanCountAllocations) {
        // Counted only after a first frame, so that whatever is set up once does not count.
        EXPECT_EQ(AllocationsDuring([this] { Step(3); }), 0U);
    }
    EXPECT_EQ(RenderedRed(), 123);
}

TEST_F(CameraTest, AHookThatAnEarlierCameraEnablesWaitsForItsStart) {
    const Ref<Stamp> early = AddStamp(1);
    SetUpCamera();
    const Ref<Stamp> late = AddStamp(2);
    late->SetEnabled(false);
    // The first camera renders before the second and enables this hook in the middle of the frame.
    // It has not started by then, so the second target stays at 0 until the next frame.
    early->Afterwards = [&](auto&&...) { late->SetEnabled(true); };

    EXPECT_EQ(RenderedRed(), 0);
    EXPECT_EQ(RenderedRed(), 2);
}

TEST_F(CameraTest, AFailingHookIsLoggedAndPassedOver) {
    // The digit is already written when this throws, yet the image is dropped: the second hook
    // sees 0 and makes 2, and the failed third one leaves that 2 as the result.
    const auto fail = [](auto&&...) { throw Error("smudge"); };
    AddStamp(1)->Afterwards = fail;
    AddStamp(2);
    AddStamp(3)->Afterwards = fail;
    EXPECT_EQ(RenderedRed(), 2);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("smudge"), HasSubstr("smudge")));
}

TEST_F(CameraTest, AHookMayDestroyOrAddAnything) {
    Ref<Stamp> first;
    Ref<Stamp> second;
    const struct {
        const char* Name;
        std::function<void(const Image& source, const Image& destination)> Act;
        int Red;
        int RedNextFrame;
    } cases[] = {
        {"itself", [&](auto&&...) { DestroyImmediate(std::exchange(first, nullptr)); }, 12, 2},
        {"the next hook", [&](auto&&...) { DestroyImmediate(second); }, 1, 1},
        {"the camera", [&](auto&&...) { DestroyImmediate(std::exchange(camera, nullptr)); }, 0, 0},
        {"the object", [&](auto&&...) { DestroyImmediate(object); }, 0, 0},
        {"the source", [](const Image& source, const Image&) { DestroyImmediate(source); }, 12, 12},
        {"the destination", [](const Image&, const Image& destination) { DestroyImmediate(destination); }, 0, 0},
        {"a new hook", [&](auto&&...) { AddStamp(3); }, 12, 123},
    };
    for (const auto& [name, act, red, redNextFrame] : cases) {
        SCOPED_TRACE(name);
        NewWorld();
        SetUpCamera();
        first = AddStamp(1);
        second = AddStamp(2);
        // The actions capture by reference, so they act on the members and hooks of the current
        // case. They run again in the second frame if the first hook still does.
        first->Afterwards = act;
        EXPECT_EQ(RenderedRed(), red);
        EXPECT_EQ(RenderedRed(), redNextFrame);
    }
}

} // namespace
} // namespace Tessvane::Testing
