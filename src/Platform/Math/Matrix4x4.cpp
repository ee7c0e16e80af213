/*
 * Multiplies 4x4 matrices and applies them to vectors, both by taking dot products with rows.
 */
#include "Platform/Math/Matrix4x4.h"

namespace Tessvane::inline Platform {
namespace {

float Dot(Vector4 a, Vector4 b) noexcept {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

Matrix4x4 Transposed(const Matrix4x4& matrix) noexcept {
    const auto& [a, b, c, d] = matrix.Rows;
    return {{{{a.x, b.x, c.x, d.x}, {a.y, b.y, c.y, d.y}, {a.z, b.z, c.z, d.z}, {a.w, b.w, c.w, d.w}}}};
}

} // namespace

Matrix4x4 operator*(const Matrix4x4& second, const Matrix4x4& first) noexcept {
    const Matrix4x4 columns = Transposed(first);
    // Row i of the product is row i of `second` dotted with each column of `first`. It needs no
    // other row, so a copy of `second` can be overwritten in place.
    Matrix4x4 product = second;
    for (Vector4& row : product.Rows) row = columns * row;
    return product;
}

Vector4 operator*(const Matrix4x4& matrix, Vector4 vector) noexcept {
    const auto& [a, b, c, d] = matrix.Rows;
    return {Dot(a, vector), Dot(b, vector), Dot(c, vector), Dot(d, vector)};
}

} // namespace Tessvane::inline Platform
