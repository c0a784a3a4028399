#include "frontend/GeneralFunctions.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

#include "audio/Sound_Manager.h"
#include "driving/GamePlayManager.h"
#include "driving/Station_Distance_Count.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneError.h"
#include "platform/core/SceneObject.h"
#include "platform/media/AudioSource.h"
#include "platform/media/Camera.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/GameManager.h"
#include "state/PrefKeys.h"

namespace tsim {

TSIM_REGISTER(GeneralFunctions);

Ref<GeneralFunctions> GeneralFunctions::instance;

void GeneralFunctions::describe(TypeInfo& t) {
    t.field("popupBG", &GeneralFunctions::popupBG);
    t.field("lockLevel", &GeneralFunctions::lockLevel);
    t.field("unlockLevel", &GeneralFunctions::unlockLevel);
    t.field("starLevel", &GeneralFunctions::starLevel);
    t.field("variousTrainCamera", &GeneralFunctions::variousTrainCamera);
    t.field("detailsTxt", &GeneralFunctions::detailsTxt);
    t.field("changeSoundButtons", &GeneralFunctions::changeSoundButtons);
    t.field("levelCompleteStar", &GeneralFunctions::levelCompleteStar);
    t.field("loadingSprite", &GeneralFunctions::loadingSprite);
    t.field("lightOnOff", &GeneralFunctions::lightOnOff);
    t.field("hornSound", &GeneralFunctions::hornSound);
    t.field("travelSound", &GeneralFunctions::travelSound);
    t.field("breakSound", &GeneralFunctions::breakSound);
    t.field("trainBlastSound", &GeneralFunctions::trainBlastSound);
    t.field("buttonClip", &GeneralFunctions::buttonClip);
    t.field("soundButton", &GeneralFunctions::soundButton);
    t.field("musicButton", &GeneralFunctions::musicButton);
    t.field("_ratedialog", &GeneralFunctions::_ratedialog);
    t.field("fogLight", &GeneralFunctions::fogLight);
    t.field("levelStarImg", &GeneralFunctions::levelStarImg);
    t.field("loadingImg", &GeneralFunctions::loadingImg);
    t.field("lightImg", &GeneralFunctions::lightImg);
    t.field("isFirstRight", &GeneralFunctions::isFirstRight);
    t.field("isSecondRight", &GeneralFunctions::isSecondRight);
    t.field("isFirstLeft", &GeneralFunctions::isFirstLeft);
    t.field("isSecondLeft", &GeneralFunctions::isSecondLeft);
    t.field("isThirdLeft", &GeneralFunctions::isThirdLeft);
    t.field("isThirdRight", &GeneralFunctions::isThirdRight);
    t.field("isFourthRight", &GeneralFunctions::isFourthRight);
    t.field("cameraCounter", &GeneralFunctions::cameraCounter);
    t.field("loadIndex", &GeneralFunctions::loadIndex);
    t.field("isBackBtnPressed", &GeneralFunctions::isBackBtnPressed);
    t.field("isLightOn", &GeneralFunctions::isLightOn);

    t.method("levelCompleted", &GeneralFunctions::levelCompleted);
    t.method("gameOver", &GeneralFunctions::gameOver);
    t.method("nextLeveldetails", &GeneralFunctions::nextLeveldetails);
}

void GeneralFunctions::Start() { instance = this; }

bool* GeneralFunctions::turnWindow(std::string_view triggerName) {
    if (triggerName == "FirstRight") return &isFirstRight;
    if (triggerName == "SecondRight") return &isSecondRight;
    if (triggerName == "ThirdRight") return &isThirdRight;
    if (triggerName == "FourthRight") return &isFourthRight;
    if (triggerName == "FirstLeft") return &isFirstLeft;
    if (triggerName == "SecondLeft") return &isSecondLeft;
    if (triggerName == "ThirdLeft") return &isThirdLeft;
    return nullptr;
}

// ---- level outcome ----

namespace {

const std::array<RouteDetails, 12> kRoutes{{
    {"Mumbai", "Surat", "00:40", 2, 0, 2},
    {"Surat", "Ahmedabad", "01:30", 3, 1, 5},
    {"Ahmedabad", "Mumbai", "05:30", 4, 0, 7},
    {"Pune", "Bhusaval", "04:50", 3, 1, 5},
    {"Bhusaval", "Howrah", "04:40", 4, 2, 8},
    {"Howrah", "Pune", "05:28", 6, 3, 9},
    {"Delhi", "Ahmedabad", "05:58", 3, 1, 5},
    {"Ahmedabad", "Mumbai", "05:37", 4, 2, 7},
    {"Mumbai", "Delhi", "06:26", 6, 2, 8},
    {"Chennai", "Nagpur", "07:10", 3, 1, 6},
    {"Nagpur", "Nizamuddin", "05:37", 4, 2, 8},
    {"Nizamuddin", "Chennai", "06:26", 6, 3, 11},
}};

constexpr int kFirstTrain = 1, kLastTrain = 4;

// The train whose quest statistics a drive advances; none for a number outside 1 to 4.
bool selectedTrain(int& n) {
    n = PrefStore::GetInt(keys::SELECTED_TRAIN);
    return n >= kFirstTrain && n <= kLastTrain;
}

// Coin sums stay inside the stored integer's range whatever the saved data holds.
int clampToInt(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

int truncateToInt(float v) {
    if (std::isnan(v)) return 0;
    return clampToInt(static_cast<long long>(std::clamp(v, static_cast<float>(INT_MIN), static_cast<float>(INT_MAX))));
}

void addToInt(std::string_view key, long long amount) {
    PrefStore::SetInt(key, clampToInt(PrefStore::GetInt(key) + amount));
}

}  // namespace

const RouteDetails* GeneralFunctions::routeDetails(int level) {
    if (level < 0 || level >= static_cast<int>(kRoutes.size())) return nullptr;
    return &kRoutes[static_cast<size_t>(level)];
}

void GeneralFunctions::nextLeveldetails() {
    const RouteDetails* route = routeDetails(GameManager::levelNo);
    if (!route) return;
    GameManager::fromStationName = route->from;
    GameManager::toStationName = route->to;
    GameManager::totalTimeDisplay = route->time;
    GameManager::totalStartion = route->stops;
    GameManager::totalSignal = route->signals;
    GameManager::totalHorn_Wiper = route->hornWiper;
}

bool GeneralFunctions::settleOnce(const char* outcome) {
    if (outcomeSettled_) {
        log::info(std::string("the drive is already settled; ") + outcome + " pays nothing more");
        return false;
    }
    outcomeSettled_ = true;
    return true;
}

void GeneralFunctions::showPopup(int index) {
    require(at(popupBG, index, *this, "popupBG"), *this, "popupBG").SetActive(true);
}

void GeneralFunctions::scoreCalculation() {
    long long stars = 0;
    for (int level = 0; level < kStarredLevels; ++level) stars += GameManager::getStarCalculate(level);
    PrefStore::SetInt(keys::ALL_LVL_STAR, clampToInt(stars));
}

void GeneralFunctions::levelCompleted() {
    if (!settleOnce("a completion")) return;
    scoreCalculation();
    GameManager::isGameOver = true;
    if (GamePlayManager::instance) GamePlayManager::instance->outcomeSettled(/*completed=*/true);
    // The popup is the player's view of the result; without it the figures are still written.
    gameObject().engine().guarded(*this, "levelCompleted", [this] { showPopup(kCompletionPopup); });
    if (SceneObject* sound = SceneObject::Find("SOUND"))
        if (auto* manager = sound->GetComponent<Sound_Manager>()) manager->LVL_Complete_Sound();

    if (GameManager::levelNo >= PrefStore::GetInt(keys::LVL_COMPLETE)) PrefStore::SetInt(keys::LVL_COMPLETE, GameManager::levelNo);
    int train = 0;
    const bool trainKnown = selectedTrain(train);
    const int unlocked = GameManager::getLevelUnlocked();
    if (PrefStore::GetInt(keys::LVL_COMPLETE) >= unlocked && unlocked <= kHighestLevelToOpen) {
        GameManager::setLevelUnlocked(unlocked + 1);
        if (trainKnown) addToInt(keys::trainQuestRouteComplete(train), 1);
    }
    if (trainKnown) {
        addToInt(keys::trainQuestTotalDriveKm(train), truncateToInt(Station_Distance_Count::TOTAL_Dist));
        PrefStore::SetInt(keys::trainQuestTotalCoach(train), PrefStore::GetInt(keys::trainCoach(train)));
    }
    PrefStore::SetInt(keys::SAVE_LAST_STOP, 0);
    PrefStore::SetInt(keys::ROUTE_COMP_OR_NOT_CHK, 0);
    Business_Calculation();
    StartRoutine("Int_ADS_Delay", Int_ADS_Delay());
    // The rating prompt's routine (Ratedialog) is started here once the rating popup exists.
}

void GeneralFunctions::Business_Calculation() {
    const int fuel = PrefStore::GetInt(keys::LAST_FUEL_VALUE);
    const int accuracy = GameManager::accuracy;
    // In 32-bit floats and in this order, so every platform pays the same coin.
    const float bonusExact = static_cast<float>(fuel) * 0.5f * (static_cast<float>(accuracy) / 100.0f);
    const int bonus = truncateToInt(bonusExact);

    GameManager::Lvl_Acc_Earn = clampToInt(static_cast<long long>(fuel) + bonus);
    GameManager::Lvl_Total_Earning = clampToInt(static_cast<long long>(GameManager::Lvl_Acc_Earn) +
                                                GameManager::Lvl_Horn_Earn + GameManager::Lvl_Wiper_Earn);
    addToInt(keys::TOTAL_XP, GameManager::Lvl_Total_Earning);

    // The accuracy bonus repays the loan first; the wallet never loses more than the bonus.
    const int loan = PrefStore::GetInt(keys::Total_Borrow_Money);
    if (loan < bonus) {
        addToInt(keys::TOTAL_XP, -static_cast<long long>(loan));
        PrefStore::SetInt(keys::Total_Borrow_Money, 0);
    } else {
        addToInt(keys::TOTAL_XP, -static_cast<long long>(bonus));
        PrefStore::SetInt(keys::Total_Borrow_Money, clampToInt(static_cast<long long>(loan) - bonus));
    }

    int train = 0;
    if (selectedTrain(train) && accuracy >= PrefStore::GetInt(keys::trainQuestMinAccuracy(train)))
        PrefStore::SetInt(keys::trainQuestMinAccuracy(train), accuracy);
}

void GeneralFunctions::gameOver() {
    if (!settleOnce("a failure")) return;
    GameManager::isFirstRightTurn = false;
    GameManager::isFirstLeftTurn = false;
    GameManager::isGameOver = true;
    if (GamePlayManager::instance) GamePlayManager::instance->outcomeSettled(/*completed=*/false);
    gameObject().engine().guarded(*this, "gameOver", [this] { showPopup(kFailurePopup); });
    PrefStore::SetInt(keys::SAVE_LAST_STOP, 0);
    PrefStore::SetInt(keys::TRAIN_REPAIR, 0);
    PrefStore::SetInt(keys::ROUTE_COMP_OR_NOT_CHK, 0);
    // The fuel is refunded and the horn and wiper bonuses are kept; no loan is repaid.
    GameManager::Lvl_Acc_Earn = PrefStore::GetInt(keys::LAST_FUEL_VALUE);
    GameManager::Lvl_Total_Earning = clampToInt(static_cast<long long>(GameManager::Lvl_Acc_Earn) +
                                                GameManager::Lvl_Horn_Earn + GameManager::Lvl_Wiper_Earn);
    addToInt(keys::TOTAL_XP, GameManager::Lvl_Total_Earning);
    StartRoutine("Int_ADS_Delay", Int_ADS_Delay());
}

Routine GeneralFunctions::Int_ADS_Delay() {
    co_await WaitSeconds(1);
    // The interstitial is asked for here once the ad manager exists.
}

}  // namespace tsim
