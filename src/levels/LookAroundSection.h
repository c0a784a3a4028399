#pragma once
// Looking around with a finger: the cab view turns a little either way and the side view circles
// the locomotive, each while it is the view on screen, from a drag anywhere on the middle of the
// screen that no control covers.
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace tsim {

class LevelContext;

class LookAroundSection {
public:
    // The look behaviour of a driving view, added as the view's camera is written.
    static void addLook(LevelContext& level, nlohmann::json& camera, const std::string& viewId);
    // The drag surface under the HUD, bound to the views given their looks above.
    static void build(LevelContext& level);

    static constexpr const char* kCabView = "cabCamera";
    static constexpr const char* kSideView = "sideCamera";
};

}  // namespace tsim
