#include "platform/backends/gl/Frustum.h"

#include <glm/matrix.hpp>

namespace tsim::gl {

Frustum::Frustum(const glm::mat4& viewProjection) {
    // Each plane is the fourth row plus or minus one of the first three (clip space -w..w).
    const glm::mat4 m = glm::transpose(viewProjection);
    planes_ = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
}

bool Frustum::mayContain(const Vec3& min, const Vec3& max) const {
    for (const glm::vec4& p : planes_) {
        // The corner furthest along the plane's normal: if even it is outside, all are.
        const glm::vec4 far(p.x >= 0 ? max.x : min.x, p.y >= 0 ? max.y : min.y, p.z >= 0 ? max.z : min.z, 1.0f);
        if (glm::dot(p, far) < 0) return false;
    }
    return true;
}

}  // namespace tsim::gl
