/*
 * Checks that static names on several behaviours and on GameManager share storage with gameState,
 * and that a single resetGameState restores them. Each table row holds three small functions: one
 * writes through the name, one looks for that value in the state, and one reads the name again
 * after the reset. The test runs them in phases over the whole table, not row by row.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "driving/GamePlayManager.h"
#include "driving/Station_Distance_Count.h"
#include "driving/Wiper_On_Off.h"
#include "movement/TrainScript.h"
#include "state/GameManager.h"
#include "state/GameState.h"

namespace tsim {
namespace {

// The old static names of the behaviours must be the state's fields, not copies: a name left as
// its own static would survive the one reset and leak a drive into the next.
struct NamedField {
    std::string name;
    std::function<void()> dirty;       // writes through the behaviour's name
    std::function<bool()> inTheState;  // reads the state's field
    std::function<bool()> isFresh;     // reads the name again
};

TEST(GameStateTest, EveryNameWritesTheStateAndTheOneResetPutsItBack) {
    // A new row needs a dirty value that differs from the fresh one, or the last check proves
    // nothing. Fresh is not always zero: speedLimit goes from 80 back to 50, and gameURL back to
    // the default store address. 12.5 is exact in binary, so comparing it with == is sound.
    const std::vector<NamedField> cases = {
        {"TrainScript::SavePoint", [] { TrainScript::SavePoint = 17; },
         [] { return gameState.SavePoint == 17; }, [] { return TrainScript::SavePoint == 0; }},
        {"GamePlayManager::Total_Time", [] { GamePlayManager::Total_Time = 90; },
         [] { return gameState.Total_Time == 90; }, [] { return GamePlayManager::Total_Time == 0; }},
        {"GamePlayManager::Train_Slider_Val", [] { GamePlayManager::Train_Slider_Val = 40; },
         [] { return gameState.Train_Slider_Val == 40; }, [] { return GamePlayManager::Train_Slider_Val == 0; }},
        {"Station_Distance_Count::NextStation", [] { Station_Distance_Count::NextStation = 2; },
         [] { return gameState.NextStation == 2; }, [] { return Station_Distance_Count::NextStation == 0; }},
        {"Station_Distance_Count::TotalStation", [] { Station_Distance_Count::TotalStation = 4; },
         [] { return gameState.TotalStation == 4; }, [] { return Station_Distance_Count::TotalStation == 0; }},
        {"Station_Distance_Count::Current_Dist_KM", [] { Station_Distance_Count::Current_Dist_KM = 12.5f; },
         [] { return gameState.Current_Dist_KM == 12.5f; }, [] { return Station_Distance_Count::Current_Dist_KM == 0; }},
        {"Station_Distance_Count::TOTAL_Dist", [] { Station_Distance_Count::TOTAL_Dist = 40; },
         [] { return gameState.TOTAL_Dist == 40; }, [] { return Station_Distance_Count::TOTAL_Dist == 0; }},
        {"Wiper_On_Off::wiper_start", [] { Wiper_On_Off::wiper_start = 1; },
         [] { return gameState.wiper_start == 1; }, [] { return Wiper_On_Off::wiper_start == 0; }},
        {"GameManager::speedLimit", [] { GameManager::speedLimit = 80; },
         [] { return gameState.speedLimit == 80; }, [] { return GameManager::speedLimit == 50; }},
        {"GameManager::failReason", [] { GameManager::failReason = "Train Crash"; },
         [] { return gameState.failReason == "Train Crash"; }, [] { return GameManager::failReason.empty(); }},
        {"GameManager::gameURL", [] { GameManager::gameURL = "elsewhere"; },
         [] { return gameState.gameURL == "elsewhere"; },
         [] { return GameManager::gameURL == AppInfo{}.storePageAddress(); }},
    };
    // Clears what earlier tests left, so a leftover 17 in SavePoint cannot pass for the write made
    // below.
    resetGameState();
    // All names are written before one is checked. If two names shared a field, the later write
    // would replace the earlier value, and the first row would fail when their values differ.
    for (const NamedField& c : cases) c.dirty();
    for (const NamedField& c : cases) EXPECT_TRUE(c.inTheState()) << c.name;
    // Besides being the step under test, this leaves the state fresh for the tests that follow.
    resetGameState();
    for (const NamedField& c : cases) EXPECT_TRUE(c.isFresh()) << c.name;
}

}  // namespace
}  // namespace tsim
