#include "driving/STARTING_SpeedLimit_MIN_MAX.h"

#include "platform/core/SceneObject.h"
#include "driving/Station_Distance_Count.h"
#include "platform/core/SceneError.h"
#include "state/GameManager.h"

namespace tsim {

TSIM_REGISTER(STARTING_SpeedLimit_MIN_MAX);

void STARTING_SpeedLimit_MIN_MAX::describe(TypeInfo& t) {
    t.field("Speed_Change_Timing", &STARTING_SpeedLimit_MIN_MAX::Speed_Change_Timing);
    t.field("Speed_MIN_VAL", &STARTING_SpeedLimit_MIN_MAX::Speed_MIN_VAL);
    t.field("Speed_MAX_VAL", &STARTING_SpeedLimit_MIN_MAX::Speed_MAX_VAL);
}

void STARTING_SpeedLimit_MIN_MAX::Update() { applyNextBand(Station_Distance_Count::Current_Dist_KM); }

void STARTING_SpeedLimit_MIN_MAX::applyNextBand(float kmDriven) {
    const int bands = static_cast<int>(Speed_Change_Timing.size());
    if (INDEX_NO >= bands) return;
    if (kmDriven < static_cast<float>(Speed_Change_Timing[INDEX_NO])) return;

    const int i = INDEX_NO;
    // Read everything first: a band array shorter than the marks is a scene error, and then
    // neither the band nor the announcement changes half-way.
    const int minNow = at(Speed_MIN_VAL, i, *this, "Speed_MIN_VAL");
    const int maxNow = at(Speed_MAX_VAL, i, *this, "Speed_MAX_VAL");
    const bool last = i + 1 >= bands;
    const int minNext = last ? GameManager::NXT_speedLimit_Min : at(Speed_MIN_VAL, i + 1, *this, "Speed_MIN_VAL");
    const int maxNext = last ? GameManager::NXT_speedLimit : at(Speed_MAX_VAL, i + 1, *this, "Speed_MAX_VAL");

    GameManager::speedLimit_Min = minNow;
    GameManager::speedLimit = maxNow;
    if (!last) {
        // After the last band the announcement stays as it was: it then names the current band.
        GameManager::NXT_speedLimit_Min = minNext;
        GameManager::NXT_speedLimit = maxNext;
        GameManager::NXT_speed_AT_KM = Speed_Change_Timing[i + 1];
    }
    INDEX_NO = i + 1;
}

}  // namespace tsim
