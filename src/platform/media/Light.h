#pragma once
// A light of the scene, for the renderer's flat shading.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace tsim {

enum class LightType { Directional, Point, Spot };

class Light : public Component {
    TSIM_TYPE(Light, Component)
public:
    static void describe(TypeInfo& t);

    LightType type = LightType::Directional;
    Color color{1, 0.96f, 0.88f, 1};
    float intensity = 1;
    float range = 10;      // point and spot lights, metres
    float spotAngle = 30;  // spot lights, degrees
};

}  // namespace tsim
