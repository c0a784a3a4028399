#include "driving/DriveOutcome.h"

#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/store/PrefStore.h"
#include "rules/Coins.h"
#include "rules/Ledger.h"
#include "rules/Payout.h"
#include "rules/RouteTable.h"
#include "rules/Stars.h"
#include "rules/TrainFigures.h"
#include "state/GameManager.h"
#include "state/GameState.h"
#include "state/PrefKeys.h"

namespace tsim {

namespace {

struct Subscription {
    Ref<Component> owner;
    DriveOutcome::Listener listener;
};

std::vector<Subscription>& subscriptions() {
    static std::vector<Subscription> all;
    return all;
}

void enter(DrivePhase phase) { gameState.drivePhase = static_cast<int>(phase); }

bool settleOnce(const char* outcome) {
    if (DriveOutcome::settled()) {
        log::info(std::string("the drive is already settled; ") + outcome + " pays nothing more");
        return false;
    }
    return true;
}

// The train whose quest statistics a drive advances; none for a number outside 1 to 4.
bool selectedTrain(int& n) {
    n = PrefStore::GetInt(keys::SELECTED_TRAIN);
    return rules::isTrainNumber(n);
}

void addToInt(const IntKey& key, long long amount) {
    PrefStore::SetInt(key, rules::clampToInt(PrefStore::GetInt(key) + amount));
}

void notify(const DriveSettlement& settlement) {
    auto& all = subscriptions();
    std::erase_if(all, [](const Subscription& s) { return !s.owner; });
    // A listener may add another (a popup that starts a behaviour): call the ones there now.
    const std::vector<Subscription> now = all;
    for (const Subscription& s : now) {
        Component* owner = s.owner.get();
        if (!owner) continue;
        owner->gameObject().engine().guarded(*owner, "drive outcome", [&] { s.listener(settlement); });
    }
}

// ---- what a paid completion books ----

void recordStars() {
    const int level = GameManager::levelNo;
    if (level >= 0 && level < rules::kLevelCount)
        GameManager::setStarCalculate(level, rules::bestStars(GameManager::getStarCalculate(level),
                                                              rules::starsForAccuracy(GameManager::accuracy)));
    long long stars = 0;
    for (int level = 0; level < DriveOutcome::kStarredLevels; ++level) stars += GameManager::getStarCalculate(level);
    PrefStore::SetInt(keys::ALL_LVL_STAR, rules::clampToInt(stars));
}

void recordProgress() {
    if (GameManager::levelNo >= PrefStore::GetInt(keys::LVL_COMPLETE)) PrefStore::SetInt(keys::LVL_COMPLETE, GameManager::levelNo);
    // The highest level completed cannot say which others were: the menus mark each level on its own.
    if (GameManager::levelNo >= 0 && GameManager::levelNo < rules::kLevelCount) PrefStore::SetInt(keys::levelDone(GameManager::levelNo), 100);
    int train = 0;
    const bool trainKnown = selectedTrain(train);
    const int unlocked = GameManager::getLevelUnlocked();
    if (PrefStore::GetInt(keys::LVL_COMPLETE) >= unlocked && unlocked <= DriveOutcome::kHighestLevelToOpen) {
        GameManager::setLevelUnlocked(unlocked + 1);
        if (trainKnown) addToInt(keys::trainQuestRouteComplete(train), 1);
    }
    if (trainKnown) {
        addToInt(keys::trainQuestTotalDriveKm(train), rules::truncateToInt(gameState.TOTAL_Dist));
        PrefStore::SetInt(keys::trainQuestTotalCoach(train), PrefStore::GetInt(keys::trainCoach(train)));
    }
    PrefStore::SetInt(keys::SAVE_LAST_STOP, 0);
    PrefStore::SetInt(keys::ROUTE_COMP_OR_NOT_CHK, 0);
}

void bookCompletionPayout() {
    const int accuracy = GameManager::accuracy;
    const rules::Payout pay =
        rules::completionPayout(PrefStore::GetInt(keys::LAST_FUEL_VALUE), accuracy, GameManager::Lvl_Horn_Earn,
                                GameManager::Lvl_Wiper_Earn, PrefStore::GetInt(keys::Total_Borrow_Money));
    GameManager::Lvl_Acc_Earn = pay.accuracyEarn;
    GameManager::Lvl_Total_Earning = pay.totalEarning;
    Ledger::apply({LedgerKind::Payout, static_cast<long long>(pay.totalEarning) - pay.loanRepaid,
                   {{keys::Total_Borrow_Money, pay.loanLeft}}});

    int train = 0;
    if (selectedTrain(train) && accuracy >= PrefStore::GetInt(keys::trainQuestMinAccuracy(train)))
        PrefStore::SetInt(keys::trainQuestMinAccuracy(train), accuracy);
}

// ---- what a paid failure books ----

void bookFailure() {
    PrefStore::SetInt(keys::SAVE_LAST_STOP, 0);
    PrefStore::SetInt(keys::TRAIN_REPAIR, 0);
    PrefStore::SetInt(keys::ROUTE_COMP_OR_NOT_CHK, 0);
    const rules::Payout pay = rules::failurePayout(PrefStore::GetInt(keys::LAST_FUEL_VALUE), GameManager::Lvl_Horn_Earn,
                                                   GameManager::Lvl_Wiper_Earn, PrefStore::GetInt(keys::Total_Borrow_Money));
    GameManager::Lvl_Acc_Earn = pay.accuracyEarn;
    GameManager::Lvl_Total_Earning = pay.totalEarning;
    Ledger::apply({LedgerKind::Payout, pay.totalEarning, {}});
}

// A demo ride earns nothing, and its popup says so.
void bookNothing() {
    GameManager::Lvl_Acc_Earn = 0;
    GameManager::Lvl_Total_Earning = 0;
}

}  // namespace

void DriveOutcome::begin() {
    gameState.isGameCompleted = false;
    gameState.demoRide = gameState.demoRideAsked;
    gameState.demoRideAsked = false;
    gameState.walletAtDriveBegin = Ledger::wallet();
    enter(DrivePhase::Running);
}

void DriveOutcome::run() {
    if (phase() != DrivePhase::Running) return;
    gameState.isGameOver = false;
}

void DriveOutcome::prepareNext() {
    gameState.isGameOver = false;
    enter(DrivePhase::Running);
}

void DriveOutcome::reachEnd() {
    if (phase() == DrivePhase::Running) gameState.isGameCompleted = true;
}

void DriveOutcome::crash() {
    gameState.isGameOver = true;
    if (phase() == DrivePhase::Running) enter(DrivePhase::Crashing);
}

bool DriveOutcome::complete() {
    if (!settleOnce("a completion")) return false;
    enter(DrivePhase::Completed);
    gameState.isGameOver = true;
    if (demoRide()) {
        bookNothing();
    } else {
        recordStars();
        recordProgress();
        bookCompletionPayout();
    }
    notify({true, "", demoRide()});
    return true;
}

bool DriveOutcome::fail(const std::string& reason) {
    if (!settleOnce("a failure")) return false;
    enter(DrivePhase::Failed);
    GameManager::isFirstRightTurn = false;
    GameManager::isFirstLeftTurn = false;
    gameState.isGameOver = true;
    GameManager::failReason = reason;
    if (demoRide()) bookNothing();
    else bookFailure();
    notify({false, reason, demoRide()});
    return true;
}

void DriveOutcome::askDemoRide() { gameState.demoRideAsked = true; }

DrivePhase DriveOutcome::phase() { return static_cast<DrivePhase>(gameState.drivePhase); }

bool DriveOutcome::settled() { return phase() == DrivePhase::Completed || phase() == DrivePhase::Failed; }

bool DriveOutcome::demoRide() { return gameState.demoRide; }
int DriveOutcome::walletAtBegin() { return gameState.walletAtDriveBegin; }

// Asked, or taken: the level's behaviours start in any order around begin().
bool DriveOutcome::savesStops() { return !gameState.demoRide && !gameState.demoRideAsked; }

int DriveOutcome::savedStop() { return savesStops() ? PrefStore::GetInt(keys::SAVE_LAST_STOP) : 0; }

void DriveOutcome::listen(Component& owner, Listener listener) {
    subscriptions().push_back({Ref<Component>(&owner), std::move(listener)});
}

void DriveOutcome::forgetListeners() { subscriptions().clear(); }

}  // namespace tsim
