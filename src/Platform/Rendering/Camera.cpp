#include "Platform/Rendering/Camera.h"

#include "Platform/Core/Errors.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Screen.h"
#include "Platform/Rendering/IPostRenderHook.h"
#include "Platform/Scene/SceneObject.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace Tessvane::inline Platform {
namespace {

/// The row that measures how far a point lies from `origin` along `axis`.
Vector4 DistanceAlong(Vector3 axis, Vector3 origin) noexcept {
    return {axis.x, axis.y, axis.z, -(axis.x * origin.x + axis.y * origin.y + axis.z * origin.z)};
}

bool IsPositiveAndFinite(float value) noexcept {
    return value > 0 && std::isnormal(value);
}

/// The image in `slot`, made anew if it is missing, destroyed or of another size.
Ref<RenderTexture> Reuse(Ref<RenderTexture>& slot, std::int32_t width, std::int32_t height) {
    if (!IsAlive(slot) || slot->Width() != width || slot->Height() != height) slot = Make<RenderTexture>(width, height);
    return slot;
}

} // namespace

Matrix4x4 Camera::WorldToCameraMatrix() const {
    const Ref<Transform> transform = GetTransform();
    const Vector3 position = transform->Position();
    const Quaternion rotation = transform->Rotation().Normalized();

    Matrix4x4 view;
    view.Rows[0] = DistanceAlong(rotation * Vector3{1, 0, 0}, position);
    view.Rows[1] = DistanceAlong(rotation * Vector3{0, 1, 0}, position);
    view.Rows[2] = DistanceAlong(rotation * Vector3{0, 0, -1}, position);
    return view;
}

Matrix4x4 Camera::ProjectionMatrix() const {
    ThrowIfDestroyed();
    // A perspective view is measured one unit in front of the camera.
    const float halfHeight =
        Orthographic ? OrthographicSize : std::tan(FieldOfView * (std::numbers::pi_v<float> / 360));
    const float halfWidth = halfHeight * Aspect();
    const float depth = FarPlane - NearPlane;

    const bool hasSize =
        IsPositiveAndFinite(halfWidth) && IsPositiveAndFinite(halfHeight) && IsPositiveAndFinite(depth);
    const bool looksAhead = Orthographic || (NearPlane > 0 && FieldOfView > 0 && FieldOfView < 180);
    if (!hasSize || !looksAhead) {
        throw InvalidOperationError("The view of the camera '" + Name() + "' encloses no volume.");
    }

    Matrix4x4 projection;
    projection.Rows[0].x = 1 / halfWidth;
    projection.Rows[1].y = 1 / halfHeight;
    if (Orthographic) {
        projection.Rows[2] = {0, 0, -2 / depth, -(FarPlane + NearPlane) / depth};
    } else {
        projection.Rows[2] = {0, 0, -(FarPlane + NearPlane) / depth, -2 * FarPlane * NearPlane / depth};
        projection.Rows[3] = {0, 0, -1, 0};
    }
    return projection;
}

void Camera::Describe(Fields<Camera, Component>& fields) {
    fields.Annotate(RunsInEditMode{});
    fields.Saved("Orthographic", &Camera::Orthographic);
    fields.Saved("OrthographicSize", &Camera::OrthographicSize);
    fields.Saved("FieldOfView", &Camera::FieldOfView);
    fields.Saved("NearPlane", &Camera::NearPlane);
    fields.Saved("FarPlane", &Camera::FarPlane);
    fields.Saved("Background", &Camera::Background);
    fields.Saved("DepthMode", &Camera::DepthMode);
    fields.Saved("TargetTexture", &Camera::TargetTexture);
}

void Camera::OnRender() {
    Ref<RenderTexture> target = TargetTexture;
    if (!IsAlive(target)) {
        // An app in the background may have no screen to draw on.
        if (Screen::Width < 1 || Screen::Height < 1) return;
        target = Reuse(_screenImage, Screen::Width, Screen::Height);
    }

    // A list of our own, since the hooks may add and remove components. It is a local while in use, so that not even a
    // fault leaves the camera holding on to them.
    std::vector<Ref<Component>> hooks = std::move(_hookSpace);
    for (const Ref<Component>& component : Owner()->Components()) {
        if (component->IsRunning() && component->HasStarted() &&
            dynamic_cast<IPostRenderHook*>(&*component) != nullptr) {
            hooks.push_back(component);
        }
    }
    if (hooks.empty()) {
        target->Clear(Background);
    } else {
        RenderThrough(hooks, target);
    }
    hooks.clear();
    _hookSpace = std::move(hooks);
}

void Camera::OnDestroy() {
    _screenImage = nullptr;
    _workImages = {};
}

float Camera::Aspect() const {
    if (IsAlive(TargetTexture)) {
        return static_cast<float>(TargetTexture->Width()) / static_cast<float>(TargetTexture->Height());
    }
    return static_cast<float>(Screen::Width) / static_cast<float>(Screen::Height);
}

void Camera::RenderThrough(const std::vector<Ref<Component>>& hooks, const Ref<RenderTexture>& target) {
    const auto workImageBesides = [&](const Ref<RenderTexture>& inUse) {
        return Reuse(_workImages[inUse == _workImages[0] ? 1 : 0], target->Width(), target->Height());
    };

    Ref<RenderTexture> image = workImageBesides(target);
    image->Clear(Background);
    for (const Ref<Component>& component : hooks) {
        if (!component->IsRunning()) continue;
        const Ref<RenderTexture> destination = component == hooks.back() ? target : workImageBesides(image);
        try {
            dynamic_cast<IPostRenderHook&>(*component).OnPostRender(image, destination);
            image = destination;
        } catch (...) {
            Log::Unhandled(std::current_exception());
        }
        if (!IsRunning() || !IsAlive(image) || !IsAlive(target)) return;
    }
    // The last hook failed, or was stopped before its turn.
    if (image != target) target->CopyFrom(*image);
}

} // namespace Tessvane::inline Platform
