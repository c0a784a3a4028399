#pragma once
// A label that shows a level's route by name ("Mumbai - Surat"), taken from the route table when
// it starts, so the map cards and the route list never spell a route differently from the drive.
// Set to the chosen level, it shows "Level 4: ..." for whichever level that is each time it is shown.
#include "platform/core/Behaviour.h"

namespace tsim {

class RouteNameLabel : public Behaviour {
    TSIM_TYPE(RouteNameLabel, Behaviour)
public:
    static void describe(TypeInfo& t);

    static constexpr int kChosenLevel = -1;  // the level chosen last, with its number
    int level = 0;                           // 0 to 11, or kChosenLevel

    void Start() override;
    void OnEnable() override;

private:
    void show();
};

}  // namespace tsim
