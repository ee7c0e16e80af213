/*
 * Names the components of each vector type as saved fields and computes the length of a `Vector3`.
 */
#include "Platform/Math/Vectors.h"

#include "Platform/Core/Fields.h"

#include <cmath>

namespace Tessvane::inline Platform {

void Vector2::Describe(Fields<Vector2>& fields) {
    fields.Saved("x", &Vector2::x);
    fields.Saved("y", &Vector2::y);
}

void Vector3::Describe(Fields<Vector3>& fields) {
    fields.Saved("x", &Vector3::x);
    fields.Saved("y", &Vector3::y);
    fields.Saved("z", &Vector3::z);
}

void Vector4::Describe(Fields<Vector4>& fields) {
    fields.Saved("x", &Vector4::x);
    fields.Saved("y", &Vector4::y);
    fields.Saved("z", &Vector4::z);
    fields.Saved("w", &Vector4::w);
}

// The squares are summed in single precision, so a component beyond about 1.8e19 overflows and the
// length becomes infinite.
float Length(Vector3 vector) noexcept {
    return std::sqrt(vector.x * vector.x + vector.y * vector.y + vector.z * vector.z);
}

} // namespace Tessvane::inline Platform
