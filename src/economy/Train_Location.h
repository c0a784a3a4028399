#pragma once
// The track strip of the driving HUD: it slides to show how far along the route the train is,
// refreshed once a second and glided toward between refreshes.
#include "platform/core/Behaviour.h"
#include "platform/time/Routine.h"

namespace tsim {

class RectTransform;

class Train_Location : public Behaviour {
    TSIM_TYPE(Train_Location, Behaviour)
public:
    static void describe(TypeInfo& t);

    static constexpr double kRefreshSeconds = 1.0;

    Ref<RectTransform> Track_Slider;  // the strip; its lower-left offset moves
    float Move_Value = 0;             // the strip's travel for the whole route, in UI units
    float Total_KM = 0;
    float Current_Value = 0;
    float TEMP = 0;                   // the strip's target offset
    bool Loc = false;                 // moving, from the first refresh on

    void Start() override;
    void Update() override;

private:
    // The strip's place for the km driven; 0 on a route of no length.
    float placeFor(float routeKm) const;
    Routine refresh();
};

}  // namespace tsim
