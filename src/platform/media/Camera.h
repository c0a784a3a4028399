#pragma once
// A view into the scene. The renderer draws the enabled camera of highest depth on an active
// object; the game switches views by enabling and disabling cameras.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace tsim {

class Engine;

enum class CameraClear { Sky, SolidColor, DepthOnly };

class Camera : public Component {
    TSIM_TYPE(Camera, Component)
public:
    static void describe(TypeInfo& t);
    Camera();
    ~Camera() override;

    float depth = 0;
    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    CameraClear clearFlags = CameraClear::Sky;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    // On a screen narrower than this shape (width over height), the view opens up and down
    // so that it still shows as much from side to side as it does at this shape: a tablet
    // then sees more of the sky and the ground rather than less of the line's sides. 0: the
    // vertical field of view holds at every shape.
    float fitAspect = 0;

    // The values the renderer uses: field of view 1..179, 0 < near < far.
    float effectiveFieldOfView() const;
    // The vertical field of view drawn on a screen of this shape (width over height).
    float fieldOfViewAt(float aspect) const;
    float effectiveNear() const;
    float effectiveFar() const;

    // The enabled camera of highest depth on an active object (the first made, on a tie), or null.
    static Camera* main();
    static Camera* main(Engine& engine);
    // Every enabled camera on an active object, lowest depth first: the order they are drawn in.
    static std::vector<Camera*> allCameras(Engine& engine);
    // Of enabled cameras in load order, the one the scene is seen through: the highest depth,
    // the first loaded among equals. Null for none.
    static Camera* highestDepth(const std::vector<Camera*>& cameras);
};

}  // namespace tsim
