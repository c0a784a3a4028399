#pragma once
// The level's speed schedule by distance driven: at each km mark a new band (minimum and
// maximum) begins, and the band after it is announced on the HUD. Speed boards and minimum
// triggers may change a bound in between; whichever acts last wins.
#include <vector>

#include "platform/core/Behaviour.h"

namespace tsim {

class STARTING_SpeedLimit_MIN_MAX : public Behaviour {
    TSIM_TYPE(STARTING_SpeedLimit_MIN_MAX, Behaviour)
public:
    static void describe(TypeInfo& t);

    std::vector<int> Speed_Change_Timing;  // km marks where a band begins, increasing
    std::vector<int> Speed_MIN_VAL;        // minimum of each band
    std::vector<int> Speed_MAX_VAL;        // maximum of each band

    void Update() override;

    // Applies the next band when `kmDriven` has reached its mark: one band per call, so a
    // drive resumed far along catches up one band per frame.
    void applyNextBand(float kmDriven);

    // Index of the next band to apply; the length of the marks once the schedule is used up.
    int nextBand() const { return INDEX_NO; }

private:
    int INDEX_NO = 0;
};

}  // namespace tsim
