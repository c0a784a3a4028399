#pragma once
// What the camera can see, as six planes taken from its view-projection matrix, so whole
// parts of the level behind the camera or past the far plane are never sent to the GPU.
#include <array>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Math.h"

namespace tsim::gl {

class Frustum {
public:
    explicit Frustum(const glm::mat4& viewProjection);
    // False only when the box lies wholly outside one of the planes (a box near a corner may
    // still count as seen: drawing it costs little, losing it would show).
    bool mayContain(const Vec3& min, const Vec3& max) const;

private:
    std::array<glm::vec4, 6> planes_{};  // inside where dot(plane, (p, 1)) >= 0
};

}  // namespace tsim::gl
