#pragma once
// How much of the still scene a chunk far from the camera still draws. Past a band's distance
// a part thinner than a pixel on the finest screen the game shows is left out: a rail, a
// sleeper, a wire or a name's letters far off are less than a pixel wide, yet each costs its
// triangles' set-up and only flickers in and out between pixels. Ground, ballast, walls and
// hills are thick enough everywhere, so the land a far chunk draws is the near chunk's own,
// vertex for vertex, and no gap opens where a near chunk meets a far one.
//
// The parts a band keeps are the ones the nearer bands keep, less some: a chunk's vertices are
// laid out with what every band draws first, so each band draws the start of the same buffer.
#include <glm/mat4x4.hpp>

#include "platform/core/Math.h"
#include "platform/media/MeshRenderer.h"

namespace tsim::gl {

struct FarDetail {
    // The narrowest angle one pixel covers on any screen of the game: 1080 rows across the
    // narrowest camera's 45 degrees (a phone held sideways), in radians.
    static constexpr float kFinestPixel = 0.8284271f / 1080;  // 2 tan(22.5°) / rows
    // Metres from the camera where each band beyond the nearest begins.
    static constexpr float kBandFrom[] = {300, 600};
    static constexpr int kBands = 3;  // the nearest, drawn whole, and the two above

    // How wide a part looks from wherever it is seen: the middle of its three extents (a rail's
    // height, a sleeper's width, a wire's thickness) after its transform's scale; for a
    // lettering, the stroke of its letters. A terrain counts as infinitely thick.
    static float thickness(MeshKind kind, const Vec3& size, const glm::mat4& world);
    // The farthest band a part this thick is drawn in: it is kept while it is at least a pixel
    // wide where the band begins.
    static int farthestBand(float thickness);
    // The band of something whose nearest point is this many metres from the camera.
    static int bandAt(float metres);
};

}  // namespace tsim::gl
