#pragma once
// Station progress and the kilometre counter of a drive. Each leg of the route (start to the
// first station, then station to station) has a length in km; the counter scales the straight-
// line distance to the next station into that leg's km, and never counts back when the line
// curves away from the station.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace tsim {

class Text;
class Transform;

class Station_Distance_Count : public Behaviour {
    TSIM_TYPE(Station_Distance_Count, Behaviour)
public:
    static void describe(TypeInfo& t);

    static Ref<Station_Distance_Count> instance;  // the counter of the loaded level
    std::vector<Ref<Transform>> Station;           // the stations in route order
    Ref<Transform> Train;                          // the locomotive
    Ref<Text> Distance_TXT;                        // the km label; unset: the counter rests
    static int& NextStation;    // index in Station the counter measures toward
    static int& TotalStation;  // number of stations

private:
    float distance = 0;        // last distance, in scene units, to the next station
    float KM_Dist = 0;         // km per scene unit on the current leg
    float ROUTE_KM_TOTAL = 0;  // km of the legs after the current one

public:
    std::vector<float> STATION_KM;  // km of each leg; element i ends at Station[i]
    static float& Current_Dist_KM;  // km driven so far; never decreases within a drive

private:
    float TEMP_DIST = 0;  // highest km reached so far

public:
    static float& TOTAL_Dist;  // route length: the sum of STATION_KM

    // Measures the current leg from the train's position.
    void Distatane_DIFF();
    // Measures the whole leg between station NextStation and the one after it (resuming).
    void Distatane_DIFF_STATION();

    void Start() override;
    void Update() override;

    // For tests and the HUD.
    float currentLegScale() const { return KM_Dist; }
    float kmAfterCurrentLeg() const { return ROUTE_KM_TOTAL; }

private:
    void measureLeg(float legLength);
};

}  // namespace tsim
