#pragma once
// An object's placement in the world as one matrix: its own position, rotation and scale
// under each parent's, in the game's left-handed space.
#include <glm/mat4x4.hpp>

namespace tsim {
class Transform;
}

namespace tsim::gl {

glm::mat4 localMatrix(const Transform& t);
glm::mat4 worldMatrix(const Transform& t);

}  // namespace tsim::gl
