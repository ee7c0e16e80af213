#include "UnityExtensions/UnityExtension/UnityExtensions.h"

#include "Platform/Core/Numeric.h"
#include "Platform/Core/Random.h"
#include "Platform/Core/Screen.h"
#include "Platform/Scene/World.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace Tessvane::Unity::Extension::UnityExtensions {
namespace {

void SetLayerInternal(const Ref<Transform>& trans, std::int32_t targetLayer) {
    trans->WalkSubtree([targetLayer](Transform& node) {
        node.Owner()->SetLayer(targetLayer);
        return true;
    });
}

std::uint32_t ChannelBits(float channel) {
    const float product = channel * 255.0f;
    return static_cast<std::uint32_t>(SaturateToInt32(std::nearbyint(static_cast<double>(product))));
}

} // namespace

Ref<Transform> FindChildByRecursion(const Ref<Transform>& aParent, std::string_view aName) {
    Ref<Transform> found;
    if (!IsAlive(aParent)) return found;
    aParent->WalkSubtree([&](const Transform& node) {
        found = node.Find(aName);
        return !IsAlive(found);
    });
    return found;
}

void SetParentAndResetTrans(const Ref<Transform>& trans, const Ref<Transform>& parent) {
    // The move can run hooks, which may overwrite the caller's reference or destroy the object.
    const Ref<Transform> held(&*trans);
    held->SetParent(parent, KeepPose::World);
    if (IsAlive(held)) ResetTrans(held);
}

void ResetTrans(const Ref<Transform>& trans) {
    trans->SetLocalPosition({0, 0, 0});
    trans->SetLocalRotation({0, 0, 0, 1});
    trans->SetLocalScale({1, 1, 1});
}

void SetLayerRecursive(const Ref<SceneObject>& gameObject, std::int32_t layer) {
    SetLayerInternal(gameObject->GetTransform(), layer);
}

void DestroyAllChildren(const Ref<Transform>& transform) {
    for (std::int32_t index = transform->ChildCount() - 1; index >= 0; --index) {
        Destroy(transform->GetChild(index)->Owner());
    }
}

float GetValue(const MinMaxCurve& minMaxCurve) {
    if (minMaxCurve.Mode == MinMaxMode::Constant) return minMaxCurve.Constant();
    const float draw = Random::Shared().Value();
    const bool isCurve = minMaxCurve.Mode == MinMaxMode::Curve || minMaxCurve.Mode == MinMaxMode::TwoCurves;
    return isCurve ? minMaxCurve.Evaluate(draw) : minMaxCurve.Evaluate(draw, draw);
}

float CurrentScreenRatio() {
    return static_cast<float>(Screen::Width) / static_cast<float>(Screen::Height);
}

std::string ToHtmlFormat(Color color) {
    std::array<char, 1 + 4 * 8 + 1> text{};
    std::snprintf(text.data(), text.size(), "#%02X%02X%02X%02X", ChannelBits(color.r), ChannelBits(color.g),
                  ChannelBits(color.b), ChannelBits(color.a));
    return text.data();
}

} // namespace Tessvane::Unity::Extension::UnityExtensions
