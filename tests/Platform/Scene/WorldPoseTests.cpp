// World poses under parents of every kind of scale, against plain matrix products in double precision.

#include "Platform/Core/Random.h"

#include "Support/Allocations.h"
#include "Support/Matchers.h"
#include "Support/WorldTest.h"

#include <array>
#include <cmath>

namespace Tessvane::Testing {
namespace {

using Matrix = std::array<std::array<double, 4>, 4>;

// Multiplies translation, rotation and scale in that order: each of the first three columns is a
// rotated axis times its scale factor, and the last is the position. The rotation has to be a unit
// quaternion for these formulas to hold.
Matrix MatrixOf(const Pose& pose) {
    const double x = pose.Rotation.x, y = pose.Rotation.y, z = pose.Rotation.z, w = pose.Rotation.w;
    const double sx = pose.Scale.x, sy = pose.Scale.y, sz = pose.Scale.z;
    return {{{(1 - 2 * (y * y + z * z)) * sx, 2 * (x * y - w * z) * sy, 2 * (x * z + w * y) * sz, pose.Position.x},
             {2 * (x * y + w * z) * sx, (1 - 2 * (x * x + z * z)) * sy, 2 * (y * z - w * x) * sz, pose.Position.y},
             {2 * (x * z - w * y) * sx, 2 * (y * z + w * x) * sy, (1 - 2 * (x * x + y * y)) * sz, pose.Position.z},
             {0, 0, 0, 1}}};
}

// Builds the world matrix from the local values alone, so it does not depend on the world getters
// that the tests compare with it. The recursion ends above the root, where the default pose stands
// for the identity.
Matrix WorldMatrix(const Ref<Transform>& node) {
    if (IsNull(node)) return MatrixOf({});
    const Matrix outer = WorldMatrix(node->Parent());
    const Matrix inner = MatrixOf({node->LocalPosition(), node->LocalRotation(), node->LocalScale()});
    Matrix product{};
    // Cells are numbered row by row: cell 6 is row 1, column 2.
    for (std::size_t cell = 0; cell < 16; ++cell) {
        for (std::size_t k = 0; k < 4; ++k) product[cell / 4][cell % 4] += outer[cell / 4][k] * inner[k][cell % 4];
    }
    return product;
}

// Columns 0 to 2 tell where the axes land and column 3 where the origin lands. The narrowing to
// float comes only after the products are done in double.
Vector3 Column(const Matrix& matrix, std::size_t index) {
    return {static_cast<float>(matrix[0][index]), static_cast<float>(matrix[1][index]),
            static_cast<float>(matrix[2][index])};
}

// An affine map is fixed by these four columns, so if they agree, every point lands in the same
// place.
void ExpectSamePoints(const Matrix& actual, const Matrix& expected) {
    for (std::size_t index = 0; index < 4; ++index) {
        EXPECT_THAT(Column(actual, index), IsNear(Column(expected, index))) << "column " << index;
    }
}

class WorldPoseTest : public WorldTest {
protected:
    Ref<Transform> Node(const Ref<Transform>& parent, const Pose& pose) {
        Ref<Transform> node =
            (IsNull(parent) ? world->CreateObject("") : parent->Owner()->CreateChild(""))->GetTransform();
        node->SetLocalPosition(pose.Position);
        node->SetLocalRotation(pose.Rotation);
        node->SetLocalScale(pose.Scale);
        return node;
    }

    float Between(float low, float high) { return low + (high - low) * random.Value(); }
    bool OneIn(std::uint32_t count) { return random.Bits() % count == 0; }

    /// Many are quarter turns, which line axes up but for rounding.
    Quaternion AnyRotation() {
        // The quarter turns come from rounding down: a draw of 2.7 becomes 2 and gives 180
        // degrees.
        const auto angle = [&] { return OneIn(2) ? 90 * std::floor(Between(0, 4)) : Between(0, 360); };
        return Quaternion::FromEuler({angle(), angle(), angle()});
    }

    enum class Scales { Mirrored, Uneven, Flat };

    // `Mirrored` uses one size for all three axes and varies only the signs, as in (1.5, -1.5,
    // 1.5), so chains of such poses never shear. `Uneven` draws a size for each axis but never 0,
    // and `Flat` does the same with about one factor in five set to 0.
    Pose AnyPose(Scales scales) {
        const float even = Between(0.5f, 2);
        const auto factor = [&]() -> float {
            if (scales == Scales::Flat && OneIn(5)) return 0;
            const float size = scales == Scales::Mirrored ? even : Between(0.5f, 2);
            return OneIn(3) ? -size : size;
        };
        return {{Between(-1, 1), Between(-1, 1), Between(-1, 1)}, AnyRotation(), {factor(), factor(), factor()}};
    }

    /// Up to three deep, or none.
    Ref<Transform> AnyChain(Scales scales) {
        Ref<Transform> node;
        // The remainder gives 0 to 3 levels, and each new node goes under the one before. The
        // innermost is returned, or null for depth 0, which `Node` takes as a request for a root.
        for (auto depth = random.Bits() % 4; depth > 0; --depth) node = Node(node, AnyPose(scales));
        return node;
    }

    /// A descendant of `node` whose ancestors up to there cancel each other.
    Ref<Transform> Detour(const Ref<Transform>& node) {
        // The scales have to be `Uneven`, since a factor of 0 has no inverse. A factor of -0.5 is
        // met by -2 in the child, which leaves 1.
        const Pose out = AnyPose(Scales::Uneven);
        const Ref<Transform> socket =
            Node(Node(node, out), {{}, {}, {1 / out.Scale.x, 1 / out.Scale.y, 1 / out.Scale.z}});
        // The scale is undone first and the rotation after it, the reverse of how `out` applies
        // them. What remains of the detour is a shift.
        return Node(socket, {{}, out.Rotation.Inverse()});
    }

    // Leans on `SetParent` keeping the world pose when no mode is given. The matrix has to be
    // taken before the move, as it is computed from the current chain.
    static void ExpectKeptUnder(const Ref<Transform>& node, const Ref<Transform>& parent) {
        const Matrix before = WorldMatrix(node);
        node->SetParent(parent);
        ExpectSamePoints(WorldMatrix(node), before);
    }

    // Each seed restarts the generator, so a failing one can be replayed without those before it.
    // The loop stops after the first seed that fails, and the trace names it. Objects of earlier
    // seeds stay in the world.
    template <class Check>
    void ForEachSeed(Check check) {
        for (std::uint64_t seed = 0; seed < 500 && !HasFailure(); ++seed) {
            SCOPED_TRACE(seed);
            random = Random(seed);
            check();
        }
    }

    Random random;
};

TEST_F(WorldPoseTest, ASwordKeepsItsTipAndItsScaleAsItChangesHands) {
    const Quaternion turn = Quaternion::FromEuler({0, 90, 0});
    const Ref<Transform> sword = Node(nullptr, {{}, turn});
    const Ref<Transform> facingLeft = Node(nullptr, {{}, {}, {-1, 1, 1}});
    const Ref<Transform> socket = Node(Node(nullptr, {{}, {}, {4, 1, 1}}), {{}, {}, {0.25f, 1, 1}});

    ExpectKeptUnder(sword, facingLeft);
    EXPECT_THAT(sword->Forward(), IsNear(Vector3{1, 0, 0}));
    // Seen through a mirror on X, the quarter turn runs the other way, and the mirror itself has
    // to be undone by the sword's own X factor.
    EXPECT_THAT(sword->LocalScale(), IsNear(Vector3{-1, 1, 1}));

    sword->SetRotation(Quaternion::FromEuler({0, 45, 0}));
    ExpectKeptUnder(sword, socket);
    // The socket's ancestors multiply to 4 * 0.25 = 1 on X, so at 45 degrees the sword still needs
    // no scale of its own. Looking at the 4 alone would suggest a shear.
    EXPECT_THAT(sword->LocalScale(), IsNear(Vector3{1, 1, 1}));

    if (!CanCountAllocations) return;
    const auto thereAndBack = [&] {
        sword->SetParent(facingLeft);
        sword->SetParent(socket);
    };
    // The first round trip may allocate what later ones reuse, so it runs before the counting
    // starts.
    thereAndBack();
    EXPECT_EQ(AllocationsDuring(thereAndBack), 0U);
}

TEST_F(WorldPoseTest, MirrorsAndCancellingScalesMoveNoPoint) {
    ForEachSeed([&] {
        const Ref<Transform> node = Node(AnyChain(Scales::Mirrored), AnyPose(Scales::Flat));
        // The last entry is a null parent, so each node also ends up back at the root.
        for (const Ref<Transform>& parent : {AnyChain(Scales::Mirrored), Detour(AnyChain(Scales::Mirrored)), {}}) {
            ExpectKeptUnder(node, parent);
            // Position, rotation and scale can rebuild the whole matrix only because these chains
            // have no shear.
            ExpectSamePoints(MatrixOf({node->Position(), node->Rotation(), node->WorldScale()}), WorldMatrix(node));
        }
    });
}

TEST_F(WorldPoseTest, AShearedOrFlattenedObjectMovesToAParentThatDistortsAlike) {
    ForEachSeed([&] {
        const Ref<Transform> shared = AnyChain(Scales::Flat);
        const Ref<Transform> node = Node(shared, AnyPose(Scales::Flat));
        // Both parents contain the distortion of `shared` and differ by a turn, a shift and an
        // even scale with mirrors. An exact local pose therefore exists even where `shared` itself
        // cannot be inverted.
        ExpectKeptUnder(node, Detour(Node(shared, AnyPose(Scales::Mirrored))));
        ExpectKeptUnder(node, shared);
    });
}

TEST_F(WorldPoseTest, AFlattenedObjectLeansToFitUnderAParentThatIsFlattenedAnotherWay) {
    // Both chains show the same, but the second has a stretch that only the missing axes hide.
    ForEachSeed([&] {
        // One in three is pressed to a line, the others to a plane. The stretch by 3 below falls
        // on the Y axis, where 0 * 3 is still 0, so both chains have the same world matrix and the
        // node's old local pose would already fit.
        const Pose flat{{}, AnyRotation(), OneIn(3) ? Vector3{0, 0, 2} : Vector3{1, 0, 2}};
        const Pose inner = AnyPose(Scales::Mirrored);
        const Ref<Transform> plain = Node(Node(nullptr, flat), inner);
        const Ref<Transform> stretched = Node(Node(Node(nullptr, flat), {{}, {}, {1, 3, 1}}), inner);
        ExpectKeptUnder(Node(plain, AnyPose(Scales::Flat)), stretched);
    });
}

TEST_F(WorldPoseTest, ATinyScaleIsNotTakenForZero) {
    const Ref<Transform> sliver = Node(nullptr, {{}, {}, {0, 1e-6f, 1}});
    const Ref<Transform> node = Node(Node(sliver, {{}, {}, {1, 1, 0}}), {{}, {}, {2, 3, 4}});
    node->SetParent(sliver);
    // Y has to come back as 3e-6 / 1e-6 = 3 although both numbers are tiny. X stays 2 because the
    // sliver is truly flat there, and Z is 0 because the old parent had flattened it.
    EXPECT_THAT(node->LocalScale(), IsNear(Vector3{2, 3, 0}));

    const Ref<Transform> pressed = Node(Node(nullptr, {{}, {}, {1, 1, 1e-6f}}), {});
    const Quaternion rotation = Quaternion::FromEuler({20, 30, 40});
    pressed->SetRotation(rotation);
    // Between unit vectors a distance of 0.1 is an angle of about 5.7 degrees, so this checks the
    // rough direction and not the exact turn.
    EXPECT_LT(Length(pressed->Rotation() * Vector3{0, 1, 0} - rotation * Vector3{0, 1, 0}), 0.1f);
}

TEST_F(WorldPoseTest, ForwardIsWhereZPointsUnderAnyScales) {
    ForEachSeed([&] {
        const Ref<Transform> node = Node(AnyChain(Scales::Flat), AnyPose(Scales::Flat));
        const Vector3 z = Column(WorldMatrix(node), 2);
        // Where Z is flattened both sides are zero, so the direction of `Forward` is then left
        // open here.
        EXPECT_THAT(node->Forward() * node->WorldScale().z, IsNear(z));
        // Z never takes the minus sign of a mirror, so `Forward` always points where the object's
        // Z axis really goes.
        EXPECT_GE(node->WorldScale().z, 0);
        EXPECT_THAT(node->Rotation() * (Vector3{0, 0, 1}), IsNear(node->Forward()));
    });
}

// Under a true shear no rotation and scale can reproduce the matrix, so the points are not
// compared. What must survive the move is the rotation as it was set and the size as it was read
// after that.
TEST_F(WorldPoseTest, ATrueShearKeepsTheRotationThatWasSetAndTheSize) {
    ForEachSeed([&] {
        const Ref<Transform> node = Node(AnyChain(Scales::Uneven), AnyPose(Scales::Flat));
        const Quaternion rotation = AnyRotation();
        node->SetRotation(rotation);
        const Vector3 size = node->WorldScale();
        EXPECT_THAT(node->Rotation(), TurnsLike(rotation));

        node->SetParent(AnyChain(Scales::Uneven));
        EXPECT_THAT(node->Rotation(), TurnsLike(rotation));
        EXPECT_THAT(node->WorldScale(), IsNear(size));
    });
}

} // namespace
} // namespace Tessvane::Testing
