#pragma once

#include "Platform/Math/Pose.h"
#include "Platform/Scene/Component.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Tessvane::inline Platform {

class Transform;

namespace Detail {

/// The children of one transform, or the roots of a world. Linked, so that leaving a large parent takes constant time.
struct Siblings {
    Transform* First = nullptr;
    Transform* Last = nullptr;
    std::int32_t Count = 0;
};

} // namespace Detail

/// Which pose stays as it is when a transform changes parents.
enum class KeepPose { World, Local };

/// A scene object's place in the tree and in space. Every scene object has exactly one, made and destroyed with it.
///
/// Axes are left-handed, with +Y up and +Z forward. Every operation of a destroyed transform is a
/// `DestroyedObjectError`.
class Transform final : public Component {
public:
    /// Only the scene can make one.
    class Key {
        friend class SceneObject;
        Key() = default;
    };
    explicit Transform(Key /*key*/) {}

    /// None for a root.
    [[nodiscard]] Ref<Transform> Parent() const;

    /// Makes this the last child of `parent`, or a root when that is empty; the present parent changes nothing. Enable
    /// or disable hooks run within the call if the move changes what is active.
    ///
    /// `KeepPose::World` leaves every point of the subtree where it is, if any local pose can; see `PoseChain` for what
    /// becomes of a shear, and `Pose` for a scale of zero.
    ///
    /// Refused with an `InvalidOperationError`: a parent within this subtree, and a move between a template and the
    /// scene. A parent whose destruction is under way is a `DestroyedObjectError`, like one that is gone.
    void SetParent(const Ref<Transform>& parent, KeepPose keep = KeepPose::World);

    [[nodiscard]] std::int32_t ChildCount() const;

    /// In sibling order. Takes constant time for the first, the last, and a neighbour of the child last asked for.
    [[nodiscard]] Ref<Transform> GetChild(std::int32_t index) const;

    /// The first child of that name, active or not, or the first descendant at a path of names joined by "/"; or none.
    [[nodiscard]] Ref<Transform> Find(std::string_view path) const;

    /// Calls `visit(Transform&)` for this transform and its descendants, active or not, parents first and siblings in
    /// order, until it returns false. `visit` must leave the tree as it is.
    template <class Visit>
    void WalkSubtree(Visit visit) {
        ThrowIfDestroyed();
        for (Transform* node = this; node != nullptr && visit(*node);) node = node->NextWithin(*this, true);
    }

    [[nodiscard]] Vector3 LocalPosition() const { return Local().Position; }
    [[nodiscard]] Quaternion LocalRotation() const { return Local().Rotation; }
    [[nodiscard]] Vector3 LocalScale() const { return Local().Scale; }
    void SetLocalPosition(Vector3 position) { Local().Position = position; }
    void SetLocalRotation(Quaternion rotation) { Local().Rotation = rotation.Normalized(); }
    void SetLocalScale(Vector3 scale) { Local().Scale = scale; }

    // The world rotation takes +Z to `Forward`, so the world scale's Z is never negative: a mirroring along Z, or by an
    // ancestor, shows in the sign of its X.
    [[nodiscard]] Vector3 Position() const;
    [[nodiscard]] Quaternion Rotation() const { return WorldPose().Rotation; }
    [[nodiscard]] Vector3 WorldScale() const { return WorldPose().Scale; }
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);

    /// Where the local +Z axis points in world space, mirrored and stretched as it may be; of unit length.
    [[nodiscard]] Vector3 Forward() const;

    /// A world position in this transform's coordinates.
    [[nodiscard]] Vector3 InverseTransformPoint(Vector3 point) const;

    static void Describe(Fields<Transform, Component>& /*fields*/) {}

private:
    friend class SceneObject;
    friend class World;

    [[nodiscard]] const Pose& Local() const {
        ThrowIfDestroyed();
        return _local;
    }
    [[nodiscard]] Pose& Local() {
        ThrowIfDestroyed();
        return _local;
    }
    [[nodiscard]] Pose WorldPose() const;
    void KeepWorldPoseUnder(const Transform* parent);
    void ThrowUnlessTakingChildren() const;

    /// Whether all the poses from `node` up to its root do, which is the usual case and needs no `PoseChain`.
    [[nodiscard]] static bool KeepsShapes(const Transform* node) noexcept;

    /// Fills `list` with the local poses from `node` up to its root.
    static std::span<const Pose* const> ListPoses(const Transform* node, std::vector<const Pose*>& list);

    /// Calls `visit(const Pose&)` with each local pose from the root down to that of `last`, if there is one.
    template <class Visit>
    static void ForEachPoseDownTo(const Transform* last, Visit visit);

    /// The next node of a parents-first walk over `root`'s subtree, or none at its end.
    [[nodiscard]] Transform* NextWithin(const Transform& root, bool enterChildren) const noexcept;

    [[nodiscard]] Detail::Siblings& OwnSiblings() const;
    void LinkUnder(Transform* parent);
    void Unlink();
    void MarkLeadsToComponents() noexcept;
    void TearDown() override;

    Pose _local;

    /// False only for a subtree that has never held a component, such as a skeleton; it has no hooks to run.
    bool _leadsToComponents = false;

    // None of these own. A scene object and its transform hold each other until they are destroyed, which unlinks them.
    Transform* _parent = nullptr;
    Transform* _previous = nullptr;
    Transform* _next = nullptr;
    Detail::Siblings _children;

    /// The child that `GetChild` gave last, and its index; none once a child has left.
    mutable Transform* _recentChild = nullptr;
    mutable std::int32_t _recentIndex = 0;
};

} // namespace Tessvane::inline Platform
