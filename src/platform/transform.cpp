/*
 * Rotation, inversion and mean scale of the affine transform, the latter two built on its
 * determinant.
 */
#include "platform/transform.h"

#include <cmath>

namespace yw {

Transform Transform::rotation(double radians) {
    double s = std::sin(radians);
    double k = std::cos(radians);
    return {k, s, -s, k, 0.0, 0.0};
}

Transform Transform::inverse() const {
    double det = a * d - b * c;
    // A collapsed transform, such as scaling(0), has no inverse; identity avoids dividing by zero.
    if (det == 0.0) return identity();
    double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

double Transform::scale_factor() const { return std::sqrt(std::abs(a * d - b * c)); }

}  // namespace yw
