#include "economy/Train_Location.h"

#include <algorithm>

#include "driving/Station_Distance_Count.h"
#include "platform/core/SceneObject.h"
#include "platform/time/Time.h"
#include "platform/ui/RectTransform.h"

namespace tsim {

TSIM_REGISTER(Train_Location);

void Train_Location::describe(TypeInfo& t) {
    t.field("Track_Slider", &Train_Location::Track_Slider);
    t.field("Move_Value", &Train_Location::Move_Value);
    t.field("Total_KM", &Train_Location::Total_KM);
    t.field("Current_Value", &Train_Location::Current_Value);
    t.field("TEMP", &Train_Location::TEMP);
    t.field("Loc", &Train_Location::Loc);
}

float Train_Location::placeFor(float routeKm) const {
    // A route without stations has no length: the strip stays at its start instead of
    // dividing by zero.
    if (!(routeKm > 0.0f)) return 0.0f;
    return Station_Distance_Count::Current_Dist_KM * Move_Value / routeKm;
}

void Train_Location::Start() {
    Total_KM = Station_Distance_Count::TOTAL_Dist;
    Current_Value = placeFor(Station_Distance_Count::TOTAL_Dist);
    TEMP = 2.0f * Current_Value;
    Loc = false;
    StartRoutine("refresh", refresh());
}

Routine Train_Location::refresh() {
    co_await WaitSeconds(kRefreshSeconds);
    Loc = true;
    // The route's length is known once the station counter has started; the HUD may start first.
    if (!(Total_KM > 0.0f)) Total_KM = Station_Distance_Count::TOTAL_Dist;
    Current_Value = placeFor(Total_KM);
    TEMP = 2.0f * Current_Value;
    StartRoutine("refresh", refresh());
}

void Train_Location::Update() {
    if (!Loc || !Track_Slider) return;
    const float k = std::clamp(Time::deltaTime(), 0.0f, 1.0f);
    const Vec2 offset = Track_Slider->offsetMin();
    Track_Slider->setOffsetMin(offset + (Vec2{-TEMP, 0.0f} - offset) * k);
}

}  // namespace tsim
