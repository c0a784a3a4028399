/*
 * Puts back the static values that a drive leaves behind, which outlive any scene because they
 * belong to the process.
 */
#include "autopilot/DriveStatics.h"

#include "driving/GamePlayManager.h"
#include "driving/Station_Distance_Count.h"
#include "driving/Wiper_On_Off.h"
#include "movement/TrainScript.h"
#include "state/GameManager.h"

namespace tsim {

// A static that a drive newly starts to change needs its own line here.
void DriveStatics::resetToProcessStart() {
    GameManager::resetToInitialValues();
    TrainScript::SavePoint = 0;
    GamePlayManager::Total_Time = 0;
    GamePlayManager::Train_Slider_Val = 0;
    Station_Distance_Count::NextStation = 0;
    Station_Distance_Count::TotalStation = 0;
    Station_Distance_Count::Current_Dist_KM = 0;
    Station_Distance_Count::TOTAL_Dist = 0;
    Wiper_On_Off::wiper_start = 0;
}

}  // namespace tsim
