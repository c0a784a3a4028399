#pragma once
// Puts the train back at the saved stop when a level starts again, and hands the saved drive
// clock to the controller.
//
// Load order: the clock must be restored after the controller's own start (which zeroes it),
// and before the first station stop saves it again. Started after the controller, this calls it
// at once; started before, it asks the controller on "AllScripts" to restore the clock at the
// end of its own start, in the same frame. So the scene may order the two either way. Placing
// this behaviour before Station_Distance_Count lets the km counter measure from the restored
// position in its own start.
#include <vector>

#include "platform/core/Behaviour.h"

namespace tsim {

class LastSave_Station : public Behaviour {
    TSIM_TYPE(LastSave_Station, Behaviour)
public:
    static void describe(TypeInfo& t);

    std::vector<Ref<SceneObject>> Station_POINT;  // 0: the route's start; s: resting point at stop s
    Ref<SceneObject> Train_OBJ;                   // the train to place
    int Save_Index = 0;                           // the saved stop read at start
    std::vector<int> MAPPATH_Index;               // s: the locomotive's waypoint to resume from

    void Start() override;

private:
    Routine waitForController();
};

}  // namespace tsim
