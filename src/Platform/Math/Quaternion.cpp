#include "Platform/Math/Quaternion.h"

#include "Platform/Core/Fields.h"

#include <cmath>
#include <numbers>

namespace Tessvane::inline Platform {
namespace {

constexpr float RadiansPerDegree = 0.017453292f;
constexpr float DegreesPerRadian = 57.29578f;

/// The angle in degrees, brought into [0, 360).
float WrappedDegrees(double radians) noexcept {
    float degrees = static_cast<float>(radians) * DegreesPerRadian;
    // Rounding noise just below zero would otherwise read as nearly a full turn.
    if (degrees < -1e-4f) degrees += 360;
    return degrees <= 0 ? 0 : degrees;
}

} // namespace

Quaternion Quaternion::FromEuler(Vector3 degrees) noexcept {
    const Vector3 half = degrees * RadiansPerDegree * 0.5f;
    const Quaternion aboutX{std::sin(half.x), 0, 0, std::cos(half.x)};
    const Quaternion aboutY{0, std::sin(half.y), 0, std::cos(half.y)};
    const Quaternion aboutZ{0, 0, std::sin(half.z), std::cos(half.z)};
    return aboutY * aboutX * aboutZ;
}

Vector3 Quaternion::ToEuler() const noexcept {
    // In double precision, since the sums below cancel near the poles. Each is an element of the rotation's matrix
    // times the squared length, a factor that the arc tangents do not see.
    const double qx = x;
    const double qy = y;
    const double qz = z;
    const double qw = w;
    const double forwardX = 2 * (qx * qz + qw * qy);
    const double forwardY = 2 * (qy * qz - qw * qx);
    const double forwardZ = qw * qw - qx * qx - qy * qy + qz * qz;
    const double level = std::sqrt(forwardX * forwardX + forwardZ * forwardZ);

    if (level < 1e-5 * std::abs(forwardY)) {
        const double rightX = qw * qw + qx * qx - qy * qy - qz * qz;
        const double rightZ = 2 * (qx * qz - qw * qy);
        const double pitch = std::copysign(std::numbers::pi / 2, -forwardY);
        return {WrappedDegrees(pitch), WrappedDegrees(std::atan2(-rightZ, rightX)), 0};
    }
    const double rightY = 2 * (qx * qy + qw * qz);
    const double upY = qw * qw - qx * qx + qy * qy - qz * qz;
    return {WrappedDegrees(std::atan2(-forwardY, level)), WrappedDegrees(std::atan2(forwardX, forwardZ)),
            WrappedDegrees(std::atan2(rightY, upY))};
}

void Quaternion::Describe(Fields<Quaternion>& fields) {
    fields.Saved("x", &Quaternion::x);
    fields.Saved("y", &Quaternion::y);
    fields.Saved("z", &Quaternion::z);
    fields.Saved("w", &Quaternion::w);
}

} // namespace Tessvane::inline Platform
