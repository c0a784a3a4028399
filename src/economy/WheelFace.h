#pragma once
// Draws the fortune wheel as it stands: eight coloured sectors, each with its prize, turned by
// the angle of the wheel object that FortuneWheelManager rotates. The canvas draws no rotated
// pictures, so the sectors are radial fills from the top, layered so that their edges fall where
// the turned sectors' edges are, and the prize labels move round the rim.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace tsim {

class Image;
class SceneObject;
class Text;

class WheelFace : public Behaviour {
    TSIM_TYPE(WheelFace, Behaviour)
public:
    static void describe(TypeInfo& t);

    Ref<SceneObject> Circle;          // the turned wheel (its z angle)
    std::vector<Ref<Image>> layers;   // 9 radial fills from the top, drawn in order
    std::vector<Ref<Text>> labels;    // the 8 prizes, in sector order
    std::vector<Color> colors;        // a colour per sector
    float labelRadius = 250;          // canvas units from the centre

    void Start() override;
    void LateUpdate() override;

    // The sector (0..7) under the pointer at the top for a wheel angle in degrees, and the
    // clockwise screen angle of sector s's middle; sector s pays the prize of landing angle
    // -45 × (8 - s), so sector 0 pays 300 and sector 7 pays 2000.
    static int sectorUnderPointer(float wheelAngle);
    static float sectorScreenAngle(int sector, float wheelAngle);

private:
    void draw(float wheelAngle);
};

}  // namespace tsim
