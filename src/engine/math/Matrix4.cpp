#include "engine/math/Matrix4.h"

#include <bit>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

namespace pelmora {

Matrix4 Matrix4::Compose(Vector3 position, Quaternion rotation, Vector3 scale) {
    return {{Vector4::From(rotation * Vector3::right * scale.x, 0), Vector4::From(rotation * Vector3::up * scale.y, 0),
             Vector4::From(rotation * Vector3::forward * scale.z, 0), Vector4::From(position, 1)}};
}

Matrix4 Matrix4::Inverse() const {
    // In double, because planets are scaled by thousands and stand tens of thousands of units from the origin.
    const glm::dmat4 matrix(std::bit_cast<glm::mat4>(*this));
    if (glm::determinant(matrix) == 0) return {{Vector4{}, Vector4{}, Vector4{}, Vector4{}}};
    return std::bit_cast<Matrix4>(glm::mat4(glm::inverse(matrix)));
}

Matrix4 Matrix4::operator*(const Matrix4& first) const {
    return {{*this * first.columns[0], *this * first.columns[1], *this * first.columns[2], *this * first.columns[3]}};
}

} // namespace pelmora
