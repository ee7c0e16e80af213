/*
 * Keeps the links of the scene tree and works out where a node stands in the world. World poses
 * are not stored: reads climb from a node to its root and apply each local pose, while setters and
 * inverse lookups go from the root down and undo them. Where a pose on the way does not keep
 * shapes, rotations and scales go through a `PoseChain` instead. `SetParent` makes its checks,
 * adjusts the local pose, relinks, and runs the hooks last.
 */
#include "Platform/Scene/Transform.h"

#include "Platform/Core/Errors.h"
#include "Platform/Math/PoseChain.h"
#include "Platform/Scene/World.h"

#include <cstdlib>

namespace Tessvane::inline Platform {
namespace {

/// Followed by a change of sign in the X and Z scales, it leaves every point where it is.
constexpr Quaternion HalfTurnAboutY{0, 1, 0, 0};

} // namespace

// A null `last` visits nothing. The list belongs to the world, so `visit` must not start another
// walk that refills it.
template <class Visit>
void Transform::ForEachPoseDownTo(const Transform* last, Visit visit) {
    // The links run upward. Recursion would turn them round too, but a tree may be deeper than the stack.
    std::vector<const Pose*>& poses = World::Current()._ancestorPoses;
    poses.clear();
    for (const Transform* node = last; node != nullptr; node = node->_parent) poses.push_back(&node->_local);
    for (; !poses.empty(); poses.pop_back()) visit(*poses.back());
}

Ref<Transform> Transform::Parent() const {
    ThrowIfDestroyed();
    return Ref<Transform>(_parent);
}

void Transform::SetParent(const Ref<Transform>& parent, KeepPose keep) {
    ThrowIfDestroyed();
    Transform* const newParent = IsNull(parent) ? nullptr : &*parent;
    if (newParent == _parent) return;

    if (newParent != nullptr) {
        newParent->ThrowUnlessTakingChildren();
        if (newParent->_owner->IsTemplate() != _owner->IsTemplate()) {
            throw InvalidOperationError("'" + Name() + "' cannot move between a template and the scene: clone it.");
        }
    }
    // Starts at the new parent itself, so that `this` is refused too. A cycle would make every
    // upward walk endless.
    for (const Transform* node = newParent; node != nullptr; node = node->_parent) {
        if (node == this) throw InvalidOperationError("'" + Name() + "' cannot be put under itself or a descendant.");
    }

    // Both this and the pose must be taken while the old parent is still linked.
    const bool wasActive = _owner->ActiveInHierarchy();
    if (keep == KeepPose::World) KeepWorldPoseUnder(newParent);
    Unlink();
    LinkUnder(newParent);
    _owner->RunActivationHooks(wasActive);
}

std::int32_t Transform::ChildCount() const {
    ThrowIfDestroyed();
    return _children.Count;
}

Ref<Transform> Transform::GetChild(std::int32_t index) const {
    const std::int32_t lastIndex = ChildCount() - 1;
    if (index < 0 || index > lastIndex) {
        throw ArgumentOutOfRangeError("index", "'" + Name() + "' has no child " + std::to_string(index));
    }

    // Walks from whichever is nearest: the first child, the last, or the one given last. With ten
    // children and index 4 remembered, 1 is reached from the first, 8 from the last, and 6 by two
    // steps from 4.
    if (_recentChild == nullptr || index < std::abs(index - _recentIndex)) {
        _recentChild = _children.First;
        _recentIndex = 0;
    }
    if (lastIndex - index < std::abs(index - _recentIndex)) {
        _recentChild = _children.Last;
        _recentIndex = lastIndex;
    }
    for (; _recentIndex < index; ++_recentIndex) _recentChild = _recentChild->_next;
    for (; _recentIndex > index; --_recentIndex) _recentChild = _recentChild->_previous;
    return Ref<Transform>(_recentChild);
}

// For "a/b", each child named "a" is searched for "b"; without a slash the whole path is one name.
Ref<Transform> Transform::Find(std::string_view path) const {
    ThrowIfDestroyed();
    const std::size_t slash = path.find('/');
    for (Transform* child = _children.First; child != nullptr; child = child->_next) {
        if (child->Name() != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return Ref<Transform>(child);
        // A later sibling of the same name may hold the rest of the path.
        if (Ref<Transform> found = child->Find(path.substr(slash + 1)); !IsNull(found)) return found;
    }
    return nullptr;
}

Vector3 Transform::Position() const {
    Vector3 position = LocalPosition();
    for (const Transform* node = _parent; node != nullptr; node = node->_parent) {
        position = node->_local.PointOutward(position);
    }
    return position;
}

void Transform::SetPosition(Vector3 position) {
    ThrowIfDestroyed();
    // The root's pose was applied last on the way out, so it is undone first.
    ForEachPoseDownTo(_parent, [&position](const Pose& pose) { position = pose.PointInward(position); });
    _local.Position = position;
}

void Transform::SetRotation(Quaternion rotation) {
    ThrowIfDestroyed();
    rotation = rotation.Normalized();
    if (KeepsShapes(_parent)) {
        ForEachPoseDownTo(_parent, [&rotation](const Pose& pose) { rotation = pose.Rotation.Inverse() * rotation; });
    } else {
        rotation =
            PoseChain(ListPoses(_parent, World::Current()._ancestorPoses)).RotationInward(rotation, _local.Scale);
    }
    // `WorldPose` adds the half turn when the local Z scale is negative. Taking it off here makes
    // `Rotation` give back what was set.
    SetLocalRotation(_local.Scale.z < 0 ? rotation * HalfTurnAboutY.Inverse() : rotation);
}

Vector3 Transform::Forward() const {
    return Rotation().Normalized() * Vector3{0, 0, 1};
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    ThrowIfDestroyed();
    ForEachPoseDownTo(this, [&point](const Pose& pose) { point = pose.PointInward(point); });
    return point;
}

void Transform::ThrowUnlessTakingChildren() const {
    ThrowIfDestroyed();
    // The newcomer would die at once. If its destruction hook put a replacement here, that would never end.
    if (GetLife() == Life::Dying) {
        throw DestroyedObjectError("'" + Name() + "' is being destroyed and takes no children.");
    }
}

// A local scale of (2, 3, -4) is told as (-2, 3, 4) with a half turn, before any ancestor is
// applied.
Pose Transform::WorldPose() const {
    Pose pose = Local();
    // A negative Z scale is told as a turn, so that the rotation faces where the object does.
    if (pose.Scale.z < 0) pose = {pose.Position, pose.Rotation * HalfTurnAboutY, Scale(pose.Scale, {-1, 1, -1})};

    if (!KeepsShapes(_parent)) return PoseChain(ListPoses(_parent, World::Current()._ancestorPoses)).Outward(pose);
    for (const Transform* node = _parent; node != nullptr; node = node->_parent) pose = node->_local.Outward(pose);
    return pose;
}

// Must run before the relinking, because `_parent` still has to be the old one.
void Transform::KeepWorldPoseUnder(const Transform* parent) {
    if (KeepsShapes(_parent) && KeepsShapes(parent)) {
        Pose kept = _local;
        for (const Transform* node = _parent; node != nullptr; node = node->_parent) kept = node->_local.Outward(kept);
        ForEachPoseDownTo(parent, [&kept](const Pose& pose) { kept = pose.Inward(kept); });
        _local = {kept.Position, kept.Rotation.Normalized(), kept.Scale};
    } else {
        World& world = World::Current();
        // Both chains are in use at once, so each needs a list of its own.
        const PoseChain former(ListPoses(_parent, world._formerAncestorPoses));
        _local = PoseChain(ListPoses(parent, world._ancestorPoses)).TakeOver(_local, former);
    }
}

// True for null, so a root counts as having ancestors that keep shapes.
bool Transform::KeepsShapes(const Transform* node) noexcept {
    while (node != nullptr && node->_local.KeepsShapes()) node = node->_parent;
    return node == nullptr;
}

// The innermost pose comes first. The span views `list` and is good only until that is filled
// again.
std::span<const Pose* const> Transform::ListPoses(const Transform* node, std::vector<const Pose*>& list) {
    for (list.clear(); node != nullptr; node = node->_parent) list.push_back(&node->_local);
    return list;
}

// With children A and B under the root and A1 under A, the order is A, A1, B. The climb stops at
// `root` before looking at its siblings, so the walk never leaves the subtree.
Transform* Transform::NextWithin(const Transform& root, bool enterChildren) const noexcept {
    if (enterChildren && _children.First != nullptr) return _children.First;
    for (const Transform* node = this; node != &root; node = node->_parent) {
        if (node->_next != nullptr) return node->_next;
    }
    return nullptr;
}

Detail::Siblings& Transform::OwnSiblings() const {
    if (_parent != nullptr) return _parent->_children;
    return _owner->IsTemplate() ? World::Current()._templateRoots : World::Current()._sceneRoots;
}

// Expects an unlinked node, whose `_next` is null. `_parent` is set first because `OwnSiblings`
// chooses the list by it. Adding at the end leaves the index remembered by `GetChild` valid.
void Transform::LinkUnder(Transform* parent) {
    _parent = parent;
    Detail::Siblings& siblings = OwnSiblings();
    _previous = siblings.Last;
    (_previous != nullptr ? _previous->_next : siblings.First) = this;
    siblings.Last = this;
    ++siblings.Count;
    if (_leadsToComponents && parent != nullptr) parent->MarkLeadsToComponents();
}

// Can stop at the first marked node, since everything above that is marked already; `LinkUnder`
// keeps this so when subtrees move.
void Transform::MarkLeadsToComponents() noexcept {
    for (Transform* node = this; node != nullptr && !node->_leadsToComponents; node = node->_parent) {
        node->_leadsToComponents = true;
    }
}

void Transform::Unlink() {
    Detail::Siblings& siblings = OwnSiblings();
    (_previous != nullptr ? _previous->_next : siblings.First) = _next;
    (_next != nullptr ? _next->_previous : siblings.Last) = _previous;
    --siblings.Count;
    // Later siblings move down by one, so a remembered index could be wrong.
    if (_parent != nullptr) _parent->_recentChild = nullptr;
    _parent = _previous = _next = nullptr;
}

void Transform::TearDown() {
    DestroyImmediate(_owner);
}

} // namespace Tessvane::inline Platform
