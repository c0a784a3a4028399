#pragma once
// The level's controllers, first in load order: "AllScripts" with the menu behaviour and the
// drive controller, the coach check, the saved-stop restore, the km counter, and the sounds and
// templates they use. Written last, since they point at what the other sections made.
namespace tsim {

class LevelContext;

class ControlSection {
public:
    static void build(LevelContext& level);
};

}  // namespace tsim
