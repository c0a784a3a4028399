#pragma once
// The driving HUD: an instance of the prefab every level shares (content/prefabs/Hud.json),
// with the bindings that reach outside it: the throttle and buttons to the level's "AllScripts",
// the hint panels' continue buttons to their triggers.
#include <string>
#include <vector>

namespace tsim {

class LevelContext;

class HudSection {
public:
    static void build(LevelContext& level);

    // The hint panels the prefab holds, by hint trigger name.
    static const std::vector<std::string>& hintNames();
};

}  // namespace tsim
