/*
 * Exercises the free helper functions for transforms, objects, particle values, colours, the
 * screen and enum names. The scene tests build a small hierarchy, call one helper and read the
 * hierarchy back. The others compare returned values, in part against a second random generator
 * that runs in step with the shared one. Destruction through `DestroyAllChildren` shows its effect
 * only after `Step`.
 */
#include "UnityExtensions/UnityExtension/UnityExtensions.h"

#include "Platform/Core/Random.h"
#include "Platform/Core/Screen.h"
#include "Platform/Particles/ParticleSystem.h"
#include "UnityExtensions/UnityExtension/EnumNameAttribute.h"

#include "Support/Probe.h"
#include "Support/WorldTest.h"

#include <cmath>

namespace Tessvane::Testing {
namespace {

using namespace Unity::Extension;
using namespace UnityExtensions;

using UnityExtensionsTest = WorldTest;

TEST_F(UnityExtensionsTest, FindChildTriesDirectChildrenFirstAndThenEarlierBranches) {
    const Ref<SceneObject> p = world->CreateObject("P");
    const Ref<SceneObject> a = p->CreateChild("A");
    const Ref<SceneObject> b = p->CreateChild("B");
    // This T lies two levels below A, while B has one directly. The search for "T" still ends
    // here, because A's whole branch is searched before B's. "B" goes the other way: P's own child
    // wins over the B inside A.
    const Ref<Transform> deepT = a->CreateChild("X")->CreateChild("T")->GetTransform();
    a->CreateChild("B");
    b->CreateChild("T");
    // An inactive branch is searched like an active one.
    a->SetActive(false);
    const Ref<Transform> root = p->GetTransform();

    EXPECT_EQ(FindChildByRecursion(root, "T"), deepT);
    EXPECT_EQ(FindChildByRecursion(root, "X/T"), deepT);
    EXPECT_EQ(FindChildByRecursion(root, "B"), b->GetTransform());
    // The root itself is not a candidate, even when its name matches.
    EXPECT_TRUE(IsNull(FindChildByRecursion(root, "P")));
    EXPECT_TRUE(IsNull(FindChildByRecursion(nullptr, "T")));

    DestroyImmediate(p);
    // A destroyed transform still passes `IsNotNull`, so the next check covers a root that is dead
    // rather than absent, and the search must come back empty.
    EXPECT_TRUE(IsNotNull(root));
    EXPECT_TRUE(IsNull(FindChildByRecursion(root, "T")));
}

TEST_F(UnityExtensionsTest, SetParentAndResetTransEndsAtTheParentsOrigin) {
    const Ref<Transform> parent = world->CreateObject("parent")->GetTransform();
    // With a pose other than the identity, a node that kept its world pose would end with local
    // values that undo the parent's, such as a scale of 0.5. The plain local values expected below
    // rule that out.
    parent->SetLocalPosition({1, 2, 3});
    parent->SetLocalRotation(Quaternion::FromEuler({10, 20, 30}));
    parent->SetLocalScale({2, 2, 2});
    const Ref<Transform> node = world->CreateObject("node")->GetTransform();

    SetParentAndResetTrans(node, parent);

    EXPECT_EQ(node->Parent(), parent);
    EXPECT_EQ(node->LocalPosition(), Vector3{});
    EXPECT_EQ(node->LocalRotation(), Quaternion{});
    EXPECT_EQ(node->LocalScale(), (Vector3{1, 1, 1}));
}

TEST_F(UnityExtensionsTest, SetLayerRecursiveCoversTheSubtreeAndNothingElse) {
    const Ref<SceneObject> root = world->CreateObject("root");
    const Ref<SceneObject> branch = root->CreateChild("branch");
    const Ref<SceneObject> sibling = root->CreateChild("sibling");
    const Ref<SceneObject> leaf = branch->CreateChild("leaf");
    // Inactive objects below the branch must get the layer too.
    leaf->SetActive(false);

    SetLayerRecursive(branch, 7);

    EXPECT_EQ((std::vector{root->Layer(), branch->Layer(), leaf->Layer(), sibling->Layer()}),
              (std::vector{0, 7, 7, 0}));
}

TEST_F(UnityExtensionsTest, DestroyAllChildrenIsDeferredAndGoesBackwards) {
    const Ref<SceneObject> root = world->CreateObject("root");
    std::string order;
    for (const char* name : {"a", "b", "c"}) {
        // The probes append to a local string by reference, so all three must have fired before
        // the test ends; `Step` below sees to that.
        Probe::AddTo(root->CreateChild(name), "destroy", [&](Probe& probe) { order += probe.Name(); });
    }

    DestroyAllChildren(root->GetTransform());
    // All three children are still attached here, because the call merely schedules their
    // destruction.
    EXPECT_EQ(root->GetTransform()->ChildCount(), 3);
    Step();

    EXPECT_EQ(root->GetTransform()->ChildCount(), 0);
    EXPECT_EQ(order, "cba");
}

TEST_F(UnityExtensionsTest, AddMissingComponentAddsOnce) {
    const Ref<SceneObject> object = world->CreateObject("object");
    const Ref<ParticleSystem> added = AddMissingComponent<ParticleSystem>(object);
    EXPECT_EQ(AddMissingComponent<ParticleSystem>(object), added);
    EXPECT_EQ(AddMissingComponent<Transform>(object), object->GetTransform());
    // `Components()` leaves the transform out: the single entry is the particle system, added by
    // the first call and found again by the second.
    EXPECT_EQ(object->Components().size(), 1U);
}

TEST_F(UnityExtensionsTest, AMissingObjectIsTheCallersError) {
    EXPECT_THROW(SetParentAndResetTrans(nullptr, nullptr), NullReferenceError);
    EXPECT_THROW(ResetTrans(nullptr), NullReferenceError);
    EXPECT_THROW(SetLayerRecursive(nullptr, 1), NullReferenceError);
    EXPECT_THROW(DestroyAllChildren(nullptr), NullReferenceError);
    EXPECT_THROW(AddMissingComponent<ParticleSystem>(nullptr), NullReferenceError);
}

TEST_F(UnityExtensionsTest, GetValueDrawsOnceUnlessTheValueIsConstant) {
    const Curve identity{{{0, 0}, {1, 1}}};
    const Curve ignored{{{0, 100}}};
    // Copies the reseeded shared generator, so both start in the same state. Each `twin.Value()`
    // below repeats the draw that `GetValue` should have made, and the final comparison fails if
    // the two have drawn a different number of times.
    Random twin = Random::Shared() = Random(5);

    EXPECT_EQ(GetValue(3), 3);
    EXPECT_EQ(GetValue({2, identity}), twin.Value() * 2);
    // With two curves the second one decides. Had the first been used, its constant 100 would give
    // 200.
    EXPECT_EQ(GetValue({2, ignored, identity}), twin.Value() * 2);
    // Between two constants the draw interpolates: a draw of 0.25 would give 2.5.
    EXPECT_EQ(GetValue({2, 4}), 2 + twin.Value() * 2);
    EXPECT_EQ(Random::Shared(), twin);
}

TEST_F(UnityExtensionsTest, ToHtmlFormatRoundsHalvesToEvenAndDoesNotClamp) {
    // Each channel is multiplied by 255, rounded and written as at least two hex digits. 127.5
    // becomes 128 (80), but 76.5 becomes 76 (4C) and 178.5 becomes 178 (B2). Out of range, 2 gives
    // 510 (1FE) and -0.1 gives -26, written as the 32-bit FFFFFFE6. NaN counts as 0, and values
    // too large for 32 bits end at the nearest limit.
    const std::pair<Color, const char*> cases[] = {
        {{0.5f, 0.3f, 0.7f, 1}, "#804CB2FF"},
        {{0, 0, 0, 0}, "#00000000"},
        {{2, -0.1f, 0, 1}, "#1FEFFFFFFE600FF"},
        {{NAN, INFINITY, -INFINITY, 1e30f}, "#007FFFFFFF800000007FFFFFFF"},
        {{-1, -1, -1, -1}, "#FFFFFF01FFFFFF01FFFFFF01FFFFFF01"},
    };
    for (const auto& [color, text] : cases) EXPECT_EQ(ToHtmlFormat(color), text);
}

TEST_F(UnityExtensionsTest, ScreenRatioAndVectorProjections) {
    EXPECT_EQ(CurrentScreenRatio(), 1.7777778f);
    // A height of zero must give infinity instead of a fault. The old height is kept and put back,
    // and a failed `EXPECT_EQ` does not end the test, so the restore runs either way.
    const std::int32_t height = std::exchange(Screen::Height, 0);
    EXPECT_EQ(CurrentScreenRatio(), INFINITY);
    Screen::Height = height;

    EXPECT_EQ(ToVector2XZ({1, 2, 3}), (Vector2{1, 3}));
    EXPECT_EQ(ToVector2XY({1, 2, 3}), (Vector2{1, 2}));
}

// The underlying type is a character type, so printing it directly would give a character; an
// unnamed value such as -7 must come out as decimal text.
enum class Rarity : std::int8_t { Common, Epic = 100 };

void DescribeEnum(EnumMembers<Rarity>& members) {
    members.Named("Common", Rarity::Common);
    // The attached note differs from the member's name on purpose: `GetNameAttribute` returns
    // "Epic", and "Very rare" is reached through the member's notes.
    members.Named("Epic", Rarity::Epic, EnumNameAttribute("Very rare"));
}

TEST_F(UnityExtensionsTest, GetNameAttributeGivesTheMembersOwnNameOrItsNumber) {
    EXPECT_EQ(GetNameAttribute(Rarity::Epic), "Epic");
    EXPECT_EQ(GetNameAttribute(Rarity{-7}), "-7");
    EXPECT_EQ(MembersOf<Rarity>().Find(Rarity::Epic)->Notes.Find<EnumNameAttribute>()->Name(), "Very rare");
}

} // namespace
} // namespace Tessvane::Testing
