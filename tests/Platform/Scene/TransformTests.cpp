/*
 * Checks transforms against numbers worked out by hand: how poses compose through ancestors, what
 * a change of parent keeps, how flat parents are handled, which parents are refused, and how
 * children are ordered and found. The tests build small trees in the fixture's world, change a
 * node through its local or world setters, and read the outcome back from the other side. Most
 * float results go through tolerant matchers, but the test of a parent scaled to zero compares
 * exactly.
 */
#include "Platform/Scene/Clone.h"

#include "Support/Matchers.h"
#include "Support/WorldTest.h"

namespace Tessvane::Testing {
namespace {

class TransformTest : public WorldTest {
protected:
    // A null parent puts the new object at the root of the world, so a tree is built from the top
    // down by passing each result on as the next parent.
    Ref<Transform> Node(const std::string& name, const Ref<Transform>& parent = nullptr) {
        return (IsNull(parent) ? world->CreateObject(name) : parent->Owner()->CreateChild(name))->GetTransform();
    }

    /// At (10, 0, 0), turned a quarter about Y.
    Ref<Transform> Displaced(Vector3 scale) {
        Ref<Transform> node = Node("displaced");
        node->SetLocalPosition({10, 0, 0});
        // The turn carries the local Z axis onto world X, so at scale 2 the local point (0, 0, 1)
        // lands at (12, 0, 0).
        node->SetLocalRotation(Quaternion::FromEuler({0, 90, 0}));
        node->SetLocalScale(scale);
        return node;
    }
};

TEST_F(TransformTest, PosesComposeThroughEveryAncestor) {
    const Ref<Transform> middle = Node("middle", Displaced({2, 2, 2}));
    middle->SetLocalPosition({0, 0, 1});
    middle->SetLocalRotation(Quaternion::FromEuler({90, 0, 0}));
    const Ref<Transform> leaf = Node("leaf", middle);
    leaf->SetLocalPosition({0, 0, 1});

    // The middle node sits at (12, 0, 0) and its own turn points the leaf's Z down, so one unit at
    // scale 2 ends at (12, -2, 0).
    EXPECT_THAT(leaf->Position(), IsNear(Vector3{12, -2, 0}));
    EXPECT_THAT(leaf->Forward(), IsNear(Vector3{0, -1, 0}));
    EXPECT_THAT(leaf->WorldScale(), IsNear(Vector3{2, 2, 2}));
    // The point lies 4 world units ahead of the leaf, which are 2 of its own units at scale 2.
    EXPECT_THAT(leaf->InverseTransformPoint({12, -6, 0}), IsNear(Vector3{0, 0, 2}));

    leaf->SetPosition({1, 2, 3});
    leaf->SetRotation(Quaternion::FromEuler({10, 20, 30}));
    EXPECT_THAT(leaf->Position(), IsNear(Vector3{1, 2, 3}));
    EXPECT_THAT(leaf->Rotation(), TurnsLike(Quaternion::FromEuler({10, 20, 30})));
}

TEST_F(TransformTest, ReparentingKeepsTheChosenPose) {
    const Ref<Transform> parent = Displaced({2, 1, 4});
    const Ref<Transform> node = Node("node");
    node->SetLocalPosition({14, 3, 0});

    node->SetParent(parent, KeepPose::World);
    // The offset (4, 3, 0) reads (0, 3, 4) along the parent's axes, and dividing by its scale (2,
    // 1, 4) gives (0, 3, 1).
    EXPECT_THAT(node->LocalPosition(), IsNear(Vector3{0, 3, 1}));
    EXPECT_THAT(node->Rotation(), TurnsLike(Quaternion{}));
    // The parent's Z axis lies along the node's X axis.
    EXPECT_THAT(node->LocalScale(), IsNear(Vector3{0.25f, 1, 0.5f}));
    EXPECT_THAT(node->WorldScale(), IsNear(Vector3{1, 1, 1}));

    // The local numbers stay as they are, so without a parent they become the world position.
    node->SetParent(nullptr, KeepPose::Local);
    EXPECT_THAT(node->Position(), IsNear(Vector3{0, 3, 1}));
}

TEST_F(TransformTest, AParentsScaleOfZeroYieldsNoNaN) {
    const Ref<Transform> flat = Displaced({0, 0, 0});
    const Ref<Transform> node = Node("node");

    node->SetParent(flat);
    node->SetPosition({1, 2, 3});

    // No local position reaches (1, 2, 3) under a parent shrunk to a point, so zeros are expected.
    // The comparison is exact, and a NaN would fail it because NaN equals nothing.
    EXPECT_EQ(node->LocalPosition(), Vector3{});
    EXPECT_EQ(node->LocalScale(), (Vector3{1, 1, 1}));
    EXPECT_EQ(flat->InverseTransformPoint({1, 2, 3}), Vector3{});
}

TEST_F(TransformTest, AScaleStaysAsItIsAlongAParentsAxisOfZero) {
    // `Flat` is the parent's scale. In the third case the node's X is divided by 1000, its Y lies
    // along the parent's Z and becomes 3 / 2, and its Z lies along the flat axis and stays 4. At
    // 89.9 degrees Z is only nearly on that axis, and dividing by the sliver that remains would
    // blow 4 up to about 2292.
    const struct {
        Vector3 Flat, Angles, Expected;
    } cases[] = {
        {{1, 0, 1}, {90, 0, 0}, {2, 3, 4}},
        {{1, 0, 1}, {89.9f, 0, 0}, {2, 3, 4}},
        {{1000, 0, 2}, {90, 0, 0}, {0.002f, 1.5f, 4}},
        {{0, 0, 0}, {10, 20, 30}, {2, 3, 4}},
    };
    for (const auto& [flat, angles, expected] : cases) {
        const Ref<Transform> parent = Node("parent");
        parent->SetLocalScale(flat);
        const Ref<Transform> node = Node("node");
        node->SetLocalRotation(Quaternion::FromEuler(angles));
        node->SetLocalScale({2, 3, 4});

        node->SetParent(parent);

        EXPECT_THAT(node->LocalScale(), IsNear(expected));
        EXPECT_THAT(node->LocalRotation(), TurnsLike(Quaternion::FromEuler(angles)));
    }
}

TEST_F(TransformTest, AParentThatMakesNoSenseIsRefusedAndNothingMoves) {
    const Ref<Transform> root = Node("root");
    const Ref<Transform> leaf = Node("leaf", Node("middle", root));
    const Ref<Transform> dead = Node("dead");
    DestroyImmediate(dead);

    EXPECT_THROW(root->SetParent(root), InvalidOperationError);
    EXPECT_THROW(root->SetParent(leaf), InvalidOperationError);
    EXPECT_THROW(root->SetParent(world->CreateTemplate("template")->GetTransform()), InvalidOperationError);
    EXPECT_THROW(root->SetParent(dead), DestroyedObjectError);
    EXPECT_THROW(dead->SetParent(root), DestroyedObjectError);
    EXPECT_THROW(dead->SetLocalPosition({}), DestroyedObjectError);
    // The refused calls must leave the root without a parent, so the checks have to come before
    // the link is changed.
    EXPECT_TRUE(IsNull(root->Parent()));
}

TEST_F(TransformTest, ChildrenKeepTheirOrderAsOthersComeAndGo) {
    const Ref<Transform> root = Node("root");
    for (const char* name : {"a", "b", "c", "d", "e"}) Node(name, root);
    const Ref<Transform> b = root->GetChild(1);
    EXPECT_EQ(root->GetChild(2)->Name(), "c");

    b->SetParent(nullptr);
    EXPECT_EQ(root->GetChild(2)->Name(), "d");
    b->SetParent(root);
    // Setting the parent a child already has must not send it to the end, unlike `b`, which left
    // and came back. The order is now a, c, d, e, b.
    root->GetChild(0)->SetParent(root);

    std::string order;
    // The indices jump about, so a lookup cannot pass by relying on being asked in ascending
    // order.
    for (const int index : {3, 0, 4, 2, 1}) order += root->GetChild(index)->Name();
    EXPECT_EQ(order, "eabdc");
    EXPECT_THROW((void)root->GetChild(5), ArgumentOutOfRangeError);
    EXPECT_THROW((void)root->GetChild(-1), ArgumentOutOfRangeError);
}

TEST_F(TransformTest, FindTakesANameOrAPathAndTriesEveryNamesake) {
    const Ref<Transform> root = Node("root");
    const Ref<Transform> first = Node("arm", root);
    // Only the second "arm" has a hand, so the search has to go on after the first namesake leads
    // nowhere. The hand is switched off, which must not hide it.
    const Ref<Transform> hand = Node("hand", Node("arm", root));
    hand->Owner()->SetActive(false);

    EXPECT_EQ(root->Find("arm"), first);
    EXPECT_EQ(root->Find("arm/hand"), hand);
    // A bare name matches direct children only, and the hand is a grandchild.
    EXPECT_TRUE(IsNull(root->Find("hand")));
}

TEST_F(TransformTest, ATreeDeeperThanTheStackCanBeSwitchedClonedAndDestroyed) {
    const Ref<Transform> root = Node("root");
    Ref<Transform> leaf = root;
    // At this depth, one nested call per level would be likely to overflow the stack, so the
    // operations below have to walk the tree in loops.
    for (int depth = 0; depth < 100'000; ++depth) leaf = Node("", leaf);

    leaf->SetPosition({1, 2, 3});
    root->Owner()->SetActive(false);
    EXPECT_FALSE(leaf->Owner()->ActiveInHierarchy());
    EXPECT_EQ(Clone(root)->ChildCount(), 1);
    DestroyImmediate(root);
    EXPECT_FALSE(IsAlive(leaf));
}

} // namespace
} // namespace Tessvane::Testing
