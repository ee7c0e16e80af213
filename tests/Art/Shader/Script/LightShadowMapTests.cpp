/*
 * Checks a component that renders from a light's camera into a shadow texture and hands the
 * texture, a matrix and the light's direction to the materials of receivers, the objects with a
 * `DepthObject`. The fixture starts with one receiver, the floor, and no light, because much
 * depends on what exists when the light is added. Tests then arrange the scene, call `Step` to run
 * the hooks, and read the results back from the materials. `Given` sums up which of the three
 * properties arrived, while `ExpectClip` and `ExpectDirection` check their values.
 */
#include "Art/Shader/Script/LightShadowMap.h"

#include "Art/Shader/Script/DepthObject.h"
#include "Platform/Scene/Clone.h"
#include "Support/Allocations.h"
#include "Support/Matchers.h"
#include "Support/Probe.h"
#include "Support/WorldTest.h"

namespace Tessvane::Testing {
namespace {

using ArtTest::DepthObject;
using ArtTest::LightShadowMap;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The returned reference lets a test watch the material after its renderer has been given others
// or destroyed.
Ref<Material> AddMaterial(const Ref<SceneObject>& object) {
    Ref<Material> material = Make<Material>();
    object->AddComponent<Renderer>()->SharedMaterials = {material};
    return material;
}

/// Which properties a material has been given: M for the matrix, T for the texture, D for the direction.
std::string Given(const Ref<Material>& material) {
    std::string given;
    // An unset property reads as no value, so an empty result means that nothing has written to
    // the material.
    if (material->GetMatrix("_ShadowMatrix").has_value()) given += 'M';
    if (!IsNull(material->GetTexture("_ShadowTexture"))) given += 'T';
    if (material->GetVector("_LightDirection").has_value()) given += 'D';
    return given;
}

class LightShadowMapTest : public WorldTest {
protected:
    LightShadowMapTest() { AddFloor(); }

    // Also called after `NewWorld`, where it points `floor` and `stone` at the new world's
    // objects.
    void AddFloor() {
        floor = world->CreateObject("Floor");
        stone = AddMaterial(floor);
        floor->AddComponent<DepthObject>();
    }

    // Can be called again in one test: the members then refer to the newest light, and the earlier
    // one stays in the world. The size is a saved field reached by name, and is set before the
    // first `Step` so that the start hook sees it.
    void AddLight(std::int32_t size = 4) {
        light = world->CreateObject("Light");
        camera = light->AddComponent<Camera>();
        shadowMap = light->AddComponent<LightShadowMap>();
        SavedValue<std::int32_t>(*shadowMap, "_renderTextureSize") = size;
    }

    // Compares clip coordinates before the division by w, so that w itself is checked: 1 for an
    // orthographic view, the distance ahead for a perspective one.
    void ExpectClip(Vector3 point, Vector3 xyz, float w) {
        const Vector4 clip = stone->GetMatrix("_ShadowMatrix").value() * Vector4{point.x, point.y, point.z, 1};
        EXPECT_THAT((Vector3{clip.x, clip.y, clip.z}), IsNear(xyz));
        EXPECT_NEAR(clip.w, w, 1e-4);
    }

    void ExpectDirection(Vector3 xyz) {
        const Vector4 direction = stone->GetVector("_LightDirection").value();
        EXPECT_THAT((Vector3{direction.x, direction.y, direction.z}), IsNear(xyz));
        // A w of 0 marks a direction, which a translation does not move.
        EXPECT_EQ(direction.w, 0);
    }

    Ref<SceneObject> floor;
    Ref<Material> stone;
    Ref<SceneObject> light;
    Ref<Camera> camera;
    Ref<LightShadowMap> shadowMap;
};

TEST_F(LightShadowMapTest, TheStartHookGivesTheCameraItsShadowTexture) {
    light = world->CreateObject("Light");
    camera = light->AddComponent<Camera>();
    // Disabled beforehand, so that the check after the step shows the hook enabling it.
    camera->SetEnabled(false);
    shadowMap = light->AddComponent<LightShadowMap>();
    EXPECT_TRUE(IsNull(camera->TargetTexture));
    Step();

    EXPECT_TRUE(camera->Enabled());
    EXPECT_EQ(camera->DepthMode, DepthTextureMode::Depth);
    const Ref<RenderTexture> texture = camera->TargetTexture;
    EXPECT_EQ(std::tuple(texture->Width(), texture->Height(), texture->DepthBits()), std::tuple(1024, 1024, 0));
    EXPECT_EQ(texture->Name(), "shadowTexture" + std::to_string(shadowMap->InstanceId()));
    EXPECT_EQ(static_cast<int>(texture->Flags), 52);
    EXPECT_TRUE(texture->HasPixels());
    EXPECT_EQ(stone->GetTexture("_ShadowTexture"), texture);
}

TEST_F(LightShadowMapTest, TheSizeIsUsedAsItIs) {
    AddLight(3);
    Step();
    EXPECT_EQ(camera->TargetTexture->Width(), 3);
    // Holds even for a width of 3, so the flag does not follow from the size.
    EXPECT_TRUE(camera->TargetTexture->IsPowerOfTwo);

    // The second light's texture cannot be made, and the failure arrives as one logged error that
    // names the width.
    AddLight(0);
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("'width'")));
}

TEST_F(LightShadowMapTest, WorldPointsLandWhereTheLightSeesThem) {
    AddLight();
    // Looking straight down from (1, 10, 2), with +X at the top of the view and -Z to the right.
    light->GetTransform()->SetPosition({1, 10, 2});
    light->GetTransform()->SetRotation(Quaternion::FromEuler({90, 90, 0}));
    camera->NearPlane = 2;
    camera->FarPlane = 12;
    const Vector3 point{3, 3, 1}; // 1 to the right, 2 up and 7 ahead

    camera->Orthographic = true;
    camera->OrthographicSize = 4;
    Step();
    // The half height of 4 gives x = 1/4 and y = 2/4, with y flipped. Depth runs from 0 at the
    // near plane to 1 at the far one: (7 - 2) / (12 - 2) = 0.5.
    ExpectClip(point, {0.25f, -0.5f, 0.5f}, 1);
    // A corner of the view on the near plane: 4 to the left, 4 down and 2 ahead.
    ExpectClip({-3, 8, 6}, {-1, 1, 0}, 1);

    // Switched after a frame has run, so this also shows that the matrix is worked out again for
    // the next one.
    camera->Orthographic = false;
    camera->FieldOfView = 53.130102f; // The tangent of half of it is 1/2.
    Step();
    // Dividing by the tangent gives x = 1 / 0.5 = 2 and y = -2 / 0.5 = -4. Depth is 12 * (7 - 2) /
    // (12 - 2) = 6, and w is the 7 ahead.
    ExpectClip(point, {2, -4, 6}, 7);
    // Straight ahead on the far plane: z equals w, so the depth after division is 1.
    ExpectClip({1, -2, 2}, {0, 0, 12}, 12);
    // The direction points back towards the light: it looks down, and the vector goes up.
    ExpectDirection({0, 1, 0});
}

TEST_F(LightShadowMapTest, TheLightLooksWhereItsParentTurnsAndStretchesItButIsNotScaled) {
    AddLight();
    camera->Orthographic = true;
    camera->NearPlane = 0;
    camera->FarPlane = 10;
    Step();
    ExpectDirection({0, 0, -1});

    const Ref<Transform> rig = world->CreateObject("Rig")->GetTransform();
    rig->SetLocalScale({2, 3, 4});
    rig->SetLocalRotation(Quaternion::FromEuler({0, 90, 0}));
    // Keeping the local pose lets the rig's rotation and scale act on the light; keeping the world
    // pose would cancel them.
    light->GetTransform()->SetParent(rig, KeepPose::Local);
    light->GetTransform()->SetLocalPosition({0, 1, 0});
    light->GetTransform()->SetLocalRotation(Quaternion::FromEuler({45, 0, 0})); // Stretched: 3 down for 4 ahead.
    Step();
    // Looking 3 down for 4 ahead has length 5, so the view runs along (0.8, -0.6, 0) once the rig
    // has turned ahead into +X. The vector is its opposite.
    ExpectDirection({-0.8f, 0.6f, 0});
    // The light stands at (0, 3, 0), its height of 1 tripled by the rig. The point is 5 ahead,
    // half of the far distance of 10, and 5 to the right, the edge of the view at a half height of
    // 5. The rig's scale doesn't enter these distances.
    ExpectClip({4, 0, -5}, {1, 0, 0.5f}, 1);
}

// Tells apart two gatherings. The light lists the renderers for matrix and texture when it is
// added, whereas a receiver collects its own materials for the direction in the first step that
// has a light.
TEST_F(LightShadowMapTest, ReceiversRenderersAndMaterialsAreGatheredOnce) {
    const auto addReceiver = [this](bool active) {
        Ref<SceneObject> receiver = world->CreateObject("Receiver");
        receiver->SetActive(active);
        receiver->AddComponent<DepthObject>();
        return receiver;
    };
    Step(); // With no light, the floor does not collect its materials yet.
    EXPECT_EQ(Given(stone), "");
    // Inactive while the light is added, so the light misses it, but awake in time to collect for
    // itself.
    const Ref<SceneObject> sleeper = addReceiver(false);
    const Ref<SceneObject> hidden = floor->CreateChild("Hidden");
    hidden->SetActive(false);
    AddLight();
    sleeper->SetActive(true);
    const auto ofSleeper = AddMaterial(sleeper);
    // Made after the light was added but before the step, so it ends up like the sleeper, with the
    // direction alone.
    const auto ofLatecomer = AddMaterial(addReceiver(true));
    const auto ofHidden = AddMaterial(hidden);
    const auto ofChild = AddMaterial(floor->CreateChild("Child"));
    const auto ofBystander = AddMaterial(world->CreateObject("Bystander"));
    const Ref<SceneObject> bare = addReceiver(true);
    Step();
    hidden->SetActive(true);
    // Too late: the bare receiver has already collected, and found no renderer.
    const auto ofBare = AddMaterial(bare);
    const auto swappedIn = Make<Material>();
    floor->GetComponent<Renderer>()->SharedMaterials = {swappedIn};
    // Blanked, so that the last check passes only if the second step writes to `stone` again,
    // although no renderer uses it any more.
    stone->SetVector("_LightDirection", {});
    Step();

    EXPECT_EQ(Given(ofChild), "MTD");
    EXPECT_EQ(Given(ofSleeper), "D");
    EXPECT_EQ(Given(ofLatecomer), "D");
    EXPECT_EQ(Given(ofHidden), "");
    EXPECT_EQ(Given(ofBystander), "");
    EXPECT_EQ(Given(ofBare), "");
    // The light keeps renderers and reads their present materials, so the new one gets matrix and
    // texture. The receiver keeps materials, so the direction still goes to the old one.
    EXPECT_EQ(Given(swappedIn), "MT");
    ExpectDirection({0, 0, -1});
}

TEST_F(LightShadowMapTest, TheImageIsCopiedThroughTheDepthMaterialWhileThereIsOne) {
    // Leaves the world without a receiver, which the image must not depend on.
    DestroyImmediate(floor);
    AddLight();
    camera->Background = {.r = 7};
    const auto rendered = [this] {
        Step();
        return camera->TargetTexture->GetPixel(3, 3);
    };
    EXPECT_EQ(rendered(), Pixel{.r = 7});

    const Ref<Material> depth = Make<Material>();
    // Moves red into green, so a green 7 proves both that the pass ran and that it read the
    // rendered image.
    depth->AddPass(
        [](const Material&, const RenderTexture& from, RenderTexture& to) { to.Clear({.g = from.GetPixel(0, 0).r}); });
    SavedValue<Ref<Material>>(*shadowMap, "_depthMaterial") = depth;
    EXPECT_EQ(rendered(), Pixel{.g = 7});

    // A destroyed material counts as none, and the plain copy returns.
    DestroyImmediate(depth);
    EXPECT_EQ(rendered(), Pixel{.r = 7});
}

TEST_F(LightShadowMapTest, EmptySlotsAreSkippedAndWithoutACameraOnlyTheDirectionIsSet) {
    const Ref<Material> destroyed = Make<Material>();
    DestroyImmediate(destroyed);
    // The usable material comes last, so stopping at a bad slot instead of skipping it would leave
    // `stone` without properties.
    floor->GetComponent<Renderer>()->SharedMaterials = {nullptr, destroyed, stone};
    world->CreateObject("Blind")->AddComponent<LightShadowMap>();
    Step();
    EXPECT_EQ(Given(stone), "D");
    AddLight();
    Step();
    EXPECT_EQ(Given(stone), "MTD");
}

TEST_F(LightShadowMapTest, ADestroyedRendererIsNoLongerServed) {
    AddLight();
    Step();
    DestroyImmediate(floor->GetComponent<Renderer>());
    // Cleared by hand: the material is still alive, so a write through the destroyed renderer
    // would show up here.
    stone->SetTexture("_ShadowTexture", nullptr);
    Step();
    EXPECT_TRUE(IsNull(stone->GetTexture("_ShadowTexture")));
}

TEST_F(LightShadowMapTest, DestructionFreesTheTextureAndTheReceiversFindTheNextLight) {
    AddLight();
    Step();
    const Ref<RenderTexture> texture = camera->TargetTexture;
    DestroyImmediate(shadowMap);
    Step();
    EXPECT_FALSE(camera->Enabled());
    EXPECT_FALSE(IsAlive(texture));
    // The camera keeps its reference to the destroyed texture.
    EXPECT_EQ(camera->TargetTexture, texture);
    // The material keeps its values too. `Given` tests for an empty reference, not for a live
    // object, so the dead texture still counts as T.
    EXPECT_EQ(Given(stone), "MTD");

    AddLight();
    light->GetTransform()->SetRotation(Quaternion::FromEuler({0, 90, 0}));
    Step();
    // The new light looks along +X. The value changes only if the receiver has let go of the
    // destroyed light and found this one.
    ExpectDirection({-1, 0, 0});
}

// Runs each pairing of five moments and seven victims in a fresh world. The wall is a second
// receiver that is not struck, so it shows whether the rest goes on working.
TEST_F(LightShadowMapTest, AnythingMayBeDestroyedAtAnyMoment) {
    for (const std::string_view moment : {"create", "start", "frame", "end", "render"}) {
        for (std::size_t victim = 0; victim < 7; ++victim) {
            SCOPED_TRACE(testing::Message() << "victim " << victim << " at " << moment);
            NewWorld();
            AddFloor();
            const Ref<SceneObject> wall = world->CreateObject("Wall");
            const Ref<Material> brick = AddMaterial(wall);
            wall->AddComponent<DepthObject>();
            AddLight();

            const auto strike = [&](auto&&...) {
                // Built at the moment of the strike, since the texture does not exist before the
                // start hook. The floor is tested first because a later strike may find it already
                // destroyed.
                const Ref<Object> victims[] = {floor,  IsAlive(floor) ? floor->GetComponent<Renderer>() : nullptr,
                                               stone,  camera->TargetTexture,
                                               camera, shadowMap,
                                               light};
                if (IsAlive(victims[victim])) DestroyImmediate(victims[victim]);
            };
            const Ref<Material> depth = SavedValue<Ref<Material>>(*shadowMap, "_depthMaterial") = Make<Material>();
            // As a pass of the depth material, the strike lands in the middle of copying the
            // image, ahead of the pass that does the copy.
            if (moment == "render") depth->AddPass(strike);
            depth->AddPass([](const Material&, const RenderTexture& from, RenderTexture& to) { to.CopyFrom(from); });
            Probe::AddTo(world->CreateObject("Saboteur"), moment, strike);
            // The second step covers a whole frame after the destruction.
            Step(2);

            EXPECT_EQ(TakeErrors(), Lines{});
            // Victims 0 to 3 leave the light working, so the wall must be served in full. From 4
            // on the camera, the component or the light itself goes, and the absence of errors is
            // what counts.
            if (victim < 4) {
                EXPECT_EQ(Given(brick), "MTD");
            }
        }
    }
}

TEST_F(LightShadowMapTest, AClonedSceneSharesMaterialsAndMakesItsOwnTexture) {
    AddLight(2);
    // Under the floor, the light is cloned together with the receiver.
    light->GetTransform()->SetParent(floor->GetTransform());
    Step();
    const Ref<Camera> clonedCamera = Clone(floor)->GetComponentsInChildren<Camera>().at(0);
    // Frees the original's texture, so a live one on the cloned camera must be its own.
    DestroyImmediate(floor);
    Step();
    EXPECT_TRUE(IsAlive(clonedCamera->TargetTexture));
    EXPECT_EQ(clonedCamera->TargetTexture->Width(), 2);
    // Both floors share the material, which now has to follow the light that is left.
    EXPECT_EQ(stone->GetTexture("_ShadowTexture"), clonedCamera->TargetTexture);
}

TEST_F(LightShadowMapTest, ItAllRunsInEditMode) {
    NewWorld(WorldMode::Edit);
    AddFloor();
    AddLight();
    // Fails the test if a hook of this ordinary component runs, so the results below come from
    // components that do run in edit mode.
    Probe::AddTo(light, [](Probe&, std::string_view hook) { ADD_FAILURE() << hook; });
    camera->Background = {.b = 9};
    Step();
    EXPECT_EQ(Given(stone), "MTD");
    EXPECT_EQ(camera->TargetTexture->GetPixel(0, 0), Pixel{.b = 9});
}

TEST_F(LightShadowMapTest, AWarmFrameAllocatesNothingWithOrWithoutALight) {
    if (!CanCountAllocations) GTEST_SKIP();
    AddLight();
    // The first step does the gathering and makes the texture, which may allocate; the steps
    // counted below may not.
    Step();
    EXPECT_EQ(AllocationsDuring([this] { Step(3); }), 0U);
    // Destroyed outside the counted stretch, which then measures receivers that have lost their
    // light.
    DestroyImmediate(light);
    EXPECT_EQ(AllocationsDuring([this] { Step(3); }), 0U);
}

} // namespace
} // namespace Tessvane::Testing
