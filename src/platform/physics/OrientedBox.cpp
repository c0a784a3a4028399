#include "platform/physics/OrientedBox.h"

#include <cmath>

namespace tsim {

Aabb OrientedBox::bounds() const {
    Vec3 reach(0);
    for (int i = 0; i < 3; ++i) reach += glm::abs(axes[i]) * halfSize[i];
    return {centre - reach, centre + reach};
}

bool OrientedBox::overlaps(const OrientedBox& b) const {
    const OrientedBox& a = *this;
    // Near-parallel edges make a cross product almost zero; the small bias keeps that
    // degenerate axis from reporting a separation that is only rounding noise.
    constexpr float kBias = 1e-5f;

    float r[3][3];     // b's axes in a's frame
    float absR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            r[i][j] = glm::dot(a.axes[i], b.axes[j]);
            absR[i][j] = std::fabs(r[i][j]) + kBias;
        }
    const Vec3 offset = b.centre - a.centre;
    const float t[3] = {glm::dot(offset, a.axes[0]), glm::dot(offset, a.axes[1]), glm::dot(offset, a.axes[2])};
    const Vec3& ea = a.halfSize;
    const Vec3& eb = b.halfSize;

    for (int i = 0; i < 3; ++i) {  // a's faces
        const float rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
        if (std::fabs(t[i]) > ea[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {  // b's faces
        const float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
        const float dist = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::fabs(dist) > ra + eb[j]) return false;
    }
    for (int i = 0; i < 3; ++i) {  // a's edge i crossed with b's edge j
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
            const float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
            const float dist = t[i2] * r[i1][j] - t[i1] * r[i2][j];
            if (std::fabs(dist) > ra + rb) return false;
        }
    }
    return true;
}

}  // namespace tsim
