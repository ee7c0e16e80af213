#pragma once

#include "Platform/Core/EnumMembers.h"
#include "Platform/Math/Color.h"
#include "Platform/Math/Vectors.h"
#include "Platform/Particles/MinMaxCurve.h"
#include "Platform/Scene/SceneObject.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

/// Stateless helpers over the scene tree, components, particle values, colours and vectors.
///
/// Unless it says otherwise, a helper given an empty reference raises a `NullReferenceError`, and given a destroyed
/// object a `DestroyedObjectError`, before it changes anything.
namespace Tessvane::Unity::Extension::UnityExtensions {

/// The plain reference tests: a destroyed object counts as present. `IsAlive` is the other kind.
using Platform::IsNull;
[[nodiscard]] inline bool IsNotNull(const AnyRef& obj) noexcept {
    return !IsNull(obj);
}

/// The first descendant, active or not, with that name or at that path of names ("Arm/Hand") from any node of the
/// subtree. A node's direct children are all tried before the search goes deeper, but anything under an earlier child
/// wins over what is under a later one. None when there is no match, or `aParent` is absent or destroyed.
[[nodiscard]] Ref<Transform> FindChildByRecursion(const Ref<Transform>& aParent, std::string_view aName);

/// Puts `trans` at the origin of `parent`, or of the world when that is empty.
void SetParentAndResetTrans(const Ref<Transform>& trans, const Ref<Transform>& parent);

/// No local offset, no local turn, and a local scale of one.
void ResetTrans(const Ref<Transform>& trans);

/// Inactive descendants included.
void SetLayerRecursive(const Ref<SceneObject>& gameObject, std::int32_t layer);

/// With the deferred destroy, last child first: the children stay listed until the end of the frame.
void DestroyAllChildren(const Ref<Transform>& transform);

/// The object's first `T`, added if it has none.
template <std::derived_from<Component> T>
Ref<T> AddMissingComponent(const Ref<SceneObject>& go) {
    Ref<T> component = go->GetComponent<T>();
    if constexpr (!std::is_same_v<T, Transform>) {
        if (!IsAlive(component)) component = go->AddComponent<T>();
    }
    return component;
}

/// One sample. Every mode but the constant one takes one draw from the shared random generator; of two curves only
/// the upper one counts.
[[nodiscard]] float GetValue(const MinMaxCurve& minMaxCurve);

/// Width over height; infinite or NaN for a height of 0.
[[nodiscard]] float CurrentScreenRatio();

[[nodiscard]] constexpr Vector2 ToVector2XZ(Vector3 vect3) noexcept {
    return {vect3.x, vect3.z};
}

[[nodiscard]] constexpr Vector2 ToVector2XY(Vector3 vect3) noexcept {
    return {vect3.x, vect3.y};
}

/// "#RRGGBBAA" in upper case, halves rounded to even.
///
/// Channels are not clamped: 2 gives "1FE", and a negative one the eight digits of its two's complement. A channel
/// beyond 32 bits, infinity included, gives "7FFFFFFF" or "80000000" by its sign, and NaN gives "00".
[[nodiscard]] std::string ToHtmlFormat(Color color);

/// The name of the member that has the value, or the value in decimal when none has. The enumeration needs a
/// `DescribeEnum` (see `EnumMembers`). Despite its name this does not read `EnumNameAttribute`.
template <class TEnum>
    requires std::is_enum_v<TEnum>
[[nodiscard]] std::string GetNameAttribute(TEnum value) {
    if (const auto* member = MembersOf<TEnum>().Find(value)) return member->Name;
    return std::to_string(static_cast<std::underlying_type_t<TEnum>>(value));
}

} // namespace Tessvane::Unity::Extension::UnityExtensions
