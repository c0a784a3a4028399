/*
 * Composes matrices for column vectors, where the rightmost factor acts first: a point is scaled,
 * then rotated, then moved.
 */
#include "platform/backends/gl/WorldMatrix.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Transform.h"

namespace tsim::gl {

glm::mat4 localMatrix(const Transform& t) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), t.localPosition());
    m *= glm::mat4_cast(t.localRotation());
    return glm::scale(m, t.localScale());
}

glm::mat4 worldMatrix(const Transform& t) {
    glm::mat4 m = localMatrix(t);
    // Each ancestor multiplies from the left, so the root's matrix acts last.
    for (const Transform* p = t.parent(); p; p = p->parent()) m = localMatrix(*p) * m;
    return m;
}

}  // namespace tsim::gl
