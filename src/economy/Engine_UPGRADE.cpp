#include "economy/Engine_UPGRADE.h"

#include <algorithm>
#include <climits>

#include "audio/SoundObject.h"
#include "economy/Counter.h"
#include "economy/Route_Select_Inventory.h"
#include "economy/SavedRange.h"
#include "frontend/DrivePreparation.h"
#include "platform/core/SceneError.h"
#include "platform/core/SceneObject.h"
#include "platform/media/Animation.h"
#include "platform/media/AudioSource.h"
#include "platform/store/PrefStore.h"
#include "platform/text/NumberFormat.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/IfSet.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "rules/Inventory.h"
#include "scenery/MoveObject.h"
#include "scenery/Scalling.h"
#include "rules/Ledger.h"
#include "state/GameManager.h"
#include "state/GameState.h"
#include "state/PrefKeys.h"

namespace tsim {

// The old static names of the shared state, bound here so that their header needs no GameState.
int& Engine_UPGRADE::TRAIN_INDEX = gameState.shopTrain;

TSIM_REGISTER(Engine_UPGRADE);

namespace {

using ifset::show;
using ifset::setText;
using ifset::setInteractable;

// Handed to the helpers that check saved values, as the screen that is asking.
constexpr const char* kShopScreen = "Engine_UPGRADE";
// Compared with >=, so level 2 already shows the hint and level 1 does not.
constexpr int kSignalHintFromLevel = 2;

// Both overloads skip an unset reference, so a scene may leave an animation out.
void play(const Ref<Animation>& a) {
    if (a) a->Play();
}
void play(const Ref<Animation>& a, const char* clip) {
    if (a) a->Play(clip);
}

}  // namespace

void Engine_UPGRADE::describe(TypeInfo& t) {
    using E = Engine_UPGRADE;
    t.field("Fill_Bar", &E::Fill_Bar);
    t.field("UPG_BT_Fill_Bar", &E::UPG_BT_Fill_Bar);
    t.field("BUY_TXT_Value", &E::BUY_TXT_Value);
    t.field("XP_TXT", &E::XP_TXT);
    t.field("XP_TXT2", &E::XP_TXT2);
    t.field("Train_Buy_TXT", &E::Train_Buy_TXT);
    t.field("TXT_SPEED_INCREASE", &E::TXT_SPEED_INCREASE);
    t.field("TXT_BRAKE_INCREASE", &E::TXT_BRAKE_INCREASE);
    t.field("TXT_CONTROL_INCREASE", &E::TXT_CONTROL_INCREASE);
    t.field("TXT_TOTAL_SPEED", &E::TXT_TOTAL_SPEED);
    t.field("TXT_TOTAL_BRAKE", &E::TXT_TOTAL_BRAKE);
    t.field("TXT_TOTAL_CONTROL", &E::TXT_TOTAL_CONTROL);
    t.field("Video_IMG", &E::Video_IMG);
    t.field("Video_IMG2", &E::Video_IMG2);
    t.field("FreeXP_BT", &E::FreeXP_BT);
    t.field("FreeXP_BT2", &E::FreeXP_BT2);
    t.field("E_Next_BT", &E::E_Next_BT);
    t.field("E_Prev_BT", &E::E_Prev_BT);
    t.field("Upgrade_BT", &E::Upgrade_BT);
    t.field("Next_BT", &E::Next_BT);
    t.field("Next_BT_Arrow", &E::Next_BT_Arrow);
    t.field("Train_Lock_Obj", &E::Train_Lock_Obj);
    t.field("Train_Engine", &E::Train_Engine);
    t.field("Train_Engine_IMG", &E::Train_Engine_IMG);
    t.field("XP_Animation", &E::XP_Animation);
    t.field("XP_Animation2", &E::XP_Animation2);
    t.field("HomeScreen_Animation", &E::HomeScreen_Animation);
    t.field("Setting_Ani", &E::Setting_Ani);
    t.field("Info_Ani", &E::Info_Ani);
    t.field("Setting_Canvas", &E::Setting_Canvas);
    t.field("Info_Canvas", &E::Info_Canvas);
    t.field("Buy_Canvas", &E::Buy_Canvas);
    t.field("LVL_Require_XP_Canvas", &E::LVL_Require_XP_Canvas);
    t.field("NotEnough_XP_can", &E::NotEnough_XP_can);
    t.field("CommingSoon_Can", &E::CommingSoon_Can);
    t.field("RouteInfo_Can", &E::RouteInfo_Can);
    t.field("Train_Buy_Require_TXT", &E::Train_Buy_Require_TXT);
    t.field("Price_Control", &E::Price_Control);
    t.field("Price_speed", &E::Price_speed);
    t.field("Price_brake", &E::Price_brake);
    t.field("Control_Val", &E::Control_Val);
    t.field("Speed_Val", &E::Speed_Val);
    t.field("Brake_Val", &E::Brake_Val);
    t.field("Train_Buy_Price", &E::Train_Buy_Price);
    t.field("TOTAL_UPGRADE_SLOT", &E::TOTAL_UPGRADE_SLOT);
    t.field("Signal_Info_Obj", &E::Signal_Info_Obj);
    t.method("LVL_START_BT", &E::LVL_START_BT);
    t.method("BT_FreeXP", &E::BT_FreeXP);
    t.method("BT_Home_SC_Animation", &E::BT_Home_SC_Animation);
    t.method("BT_Setting_IN_Animation", &E::BT_Setting_IN_Animation);
    t.method("BT_Setting_OUT_Animation", &E::BT_Setting_OUT_Animation);
    t.method("BT_Info_IN_Animation", &E::BT_Info_IN_Animation);
    t.method("BT_Info_OUT_Animation", &E::BT_Info_OUT_Animation);
    t.method("BT_NEXT", &E::BT_NEXT);
    t.method("BT_PREV", &E::BT_PREV);
    t.method("BT_Train_Buy", &E::BT_Train_Buy);
    t.method("BT_Train_Buy_Claim", &E::BT_Train_Buy_Claim);
    t.method("BT_Upgrade_Speed", &E::BT_Upgrade_Speed);
    t.method("BT_Upgrade_Brake", &E::BT_Upgrade_Brake);
    t.method("BT_Upgrade_Control", &E::BT_Upgrade_Control);
    t.method("BT_LVL_Require_XP", &E::BT_LVL_Require_XP);
    t.method("BT_LVL_Require_XP_Claim", &E::BT_LVL_Require_XP_Claim);
    t.method("Reset_Upgrade", &E::Reset_Upgrade);
    t.method("BT_Alert_Sound", &E::BT_Alert_Sound);
}

// Maps an upgrade of train n to its three saved keys: the current value, the ceiling it can reach
// and the number of steps bought. Callers pass a train number already checked by train().
Engine_UPGRADE::UpgradeKeys Engine_UPGRADE::keysOf(rules::Upgrade u, int n) {
    switch (u) {
        case rules::Upgrade::Speed: return {keys::trainSpeed(n), keys::trainSpeedMax(n), keys::trainSpeedSlot(n)};
        case rules::Upgrade::Brake: return {keys::trainBrake(n), keys::trainBrakeMax(n), keys::trainBrakeSlot(n)};
        // Control leaves the switch for the return below it, which gives every path a result.
        case rules::Upgrade::Control: break;
    }
    return {keys::trainControl(n), keys::trainControlMax(n), keys::trainControlSlot(n)};
}

// TRAIN_INDEX is a reference into the shared game state and can change outside this class, so it
// is checked at each use instead of once in Start.
int Engine_UPGRADE::train() const { return soundTrain(TRAIN_INDEX, kShopScreen); }

float Engine_UPGRADE::slot(const FloatKey& key) const {
    const float saved = PrefStore::GetFloat(key);
    const float sound = rules::soundSlot(saved);
    if (sound != saved) soundValue(static_cast<int>(saved), 0, rules::kUpgradeSteps, "saved \"" + std::string(key) + "\"", kShopScreen);
    return sound;
}

// Only a saved 1 means owned; any other number leaves the train locked.
bool Engine_UPGRADE::owned() const { return PrefStore::GetInt(keys::trainBuy(train())) == 1; }

void Engine_UPGRADE::Start() {
    Time::setTimeScale(1.0f);
    Route_Select_Inventory::seedFirstRun();  // whichever screen starts first seeds a fresh install
    const rules::UpgradePricing speed = rules::upgradePricing(rules::Upgrade::Speed);
    const rules::UpgradePricing brake = rules::upgradePricing(rules::Upgrade::Brake);
    const rules::UpgradePricing control = rules::upgradePricing(rules::Upgrade::Control);
    Price_brake = brake.perStep;
    Price_Control = control.perStep;
    Price_speed = speed.perStep;
    TOTAL_UPGRADE_SLOT = rules::kUpgradeSteps;
    if (Sound_Manager* s = activeSoundManager()) {
        if (AudioSource* loop = s->Playarea_BG.get()) loop->Stop();
        // The result popup's upgrade button comes here straight from a drive, past the loading
        // screen that would have stopped its sounds.
        s->Game_PlaySound_Stop();
        s->Rain_Sound_Stop();
        s->Station_Sound_Stop();
    }

    openLevels();

    TRAIN_INDEX = savedTrain(kShopScreen);
    showBrowseLimits();
    play(HomeScreen_Animation);
}

void Engine_UPGRADE::openLevels() {
    if (PrefStore::GetInt(keys::LAST_VERSION_LEVEL_CHK) == 0) {
        PrefStore::SetInt(keys::LAST_VERSION_LEVEL_CHK, rules::kDoneFlag);
        PrefStore::SetInt(keys::LVL_COMPLETE, savedUnlockedLevel(kShopScreen));
    }
    // Levels 0..9 are open from the first visit on; levels opened since by completing drives
    // stay open (writing 9 every time took 10 and 11 away again).
    GameManager::setLevelUnlocked(rules::unlockedAfterShopStart(savedUnlockedLevel(kShopScreen)));
}

// Draws one upgrade row. The index selects the button and price label, so it must follow the order
// speed 0, brake 1, control 2. The total stays visible, for example "105/130", while the price and
// gain are hidden once no step is left.
void Engine_UPGRADE::showUpgrade(rules::Upgrade u, size_t index, const Ref<Text>& total, const Ref<Text>& gain,
                                 const char* suffix) {
    const UpgradeKeys k = keysOf(u, train());
    const int value = PrefStore::GetInt(k.value), ceiling = PrefStore::GetInt(k.ceiling);
    const float s = slot(k.slot);
    setText(total, NumberFormat::integer(value) + "/" + NumberFormat::integer(ceiling) + suffix);

    Button* button = at(Upgrade_BT, static_cast<long long>(index), *this, "Upgrade_BT").get();
    Text* price = at(BUY_TXT_Value, static_cast<long long>(index), *this, "BUY_TXT_Value").get();
    const bool open = rules::upgradeOpen(s);
    // Looks only at the steps, not at ownership; Check_BUY_OR_NOT locks the button afterwards for
    // a train not owned.
    if (button) button->interactable = open;
    if (price) {
        if (!open) price->text.clear();
        price->gameObject().SetActive(open);
    }
    if (gain) {
        gain->gameObject().SetActive(open);
        if (open) gain->text = "+" + NumberFormat::integer(rules::upgradeGain(value, ceiling, s));
    }
}

void Engine_UPGRADE::Update() {
    show(Signal_Info_Obj, GameManager::levelNo >= kSignalHintFromLevel);

    const int n = train();
    const FloatKey slots[] = {keys::trainSpeedSlot(n), keys::trainBrakeSlot(n), keys::trainControlSlot(n),
                              keys::trainAccuracySlot(n)};
    // A shop that shows its figures as numbers has no bars of steps.
    for (size_t i = 0; i < std::min<size_t>(4, Fill_Bar.size()); ++i)
        if (Image* bar = Fill_Bar[i].get()) bar->setFillAmount(slot(slots[i]) / TOTAL_UPGRADE_SLOT);

    const std::string wallet = NumberFormat::integer(savedWallet(kShopScreen));
    setText(XP_TXT, wallet);
    setText(XP_TXT2, wallet);

    Speed_Val = rules::upgradePrice(rules::Upgrade::Speed, slot(slots[0]));
    Brake_Val = rules::upgradePrice(rules::Upgrade::Brake, slot(slots[1]));
    Control_Val = rules::upgradePrice(rules::Upgrade::Control, slot(slots[2]));
    const float prices[] = {Speed_Val, Brake_Val, Control_Val};
    for (size_t i = 0; i < 3; ++i) setText(at(BUY_TXT_Value, static_cast<long long>(i), *this, "BUY_TXT_Value"), NumberFormat::general(prices[i]));

    showUpgrade(rules::Upgrade::Speed, 0, TXT_TOTAL_SPEED, TXT_SPEED_INCREASE, "");
    showUpgrade(rules::Upgrade::Brake, 1, TXT_TOTAL_BRAKE, TXT_BRAKE_INCREASE, "");
    showUpgrade(rules::Upgrade::Control, 2, TXT_TOTAL_CONTROL, TXT_CONTROL_INCREASE, " Per Sec.");

    Train_Buy_Price = rules::shopTrainPrice(n, Train_Buy_Price);
    setText(Train_Buy_TXT, NumberFormat::integer(Train_Buy_Price));
    setText(Train_Buy_Require_TXT, NumberFormat::integer(Train_Buy_Price));
    if (Train_Engine) Train_Engine->texture = at(Train_Engine_IMG, n - 1, *this, "Train_Engine_IMG");

    Check_BUY_OR_NOT();

    if (FreeXP_BT) {
        const bool ready = PrefStore::GetFloat(keys::FREECOIN_ENABLE_TIME) <= 0.0f;
        setInteractable(FreeXP_BT, ready);
        setInteractable(FreeXP_BT2, ready);
        for (const Ref<SceneObject>* picture : {&Video_IMG, &Video_IMG2})
            if (*picture)
                if (Scalling* pulse = (*picture)->GetComponent<Scalling>()) pulse->setEnabled(ready);
        for (const Ref<Button>* b : {&FreeXP_BT, &FreeXP_BT2})
            if (*b)
                if (Animation* a = (*b)->gameObject().GetComponent<Animation>()) a->setEnabled(ready);
    }
}

void Engine_UPGRADE::Check_BUY_OR_NOT() {
    const bool isOwned = owned();
    show(Train_Lock_Obj, !isOwned);
    setInteractable(Next_BT, isOwned);
    // A train not owned cannot be upgraded, whatever its steps say.
    if (!isOwned)
        for (Ref<Button>& b : Upgrade_BT) setInteractable(b, false);
    if (Next_BT_Arrow)
        if (MoveObject* mover = Next_BT_Arrow->GetComponent<MoveObject>()) mover->setEnabled(isOwned);
}

// ---- upgrades ----

void Engine_UPGRADE::upgrade(rules::Upgrade u) {
    // Everything is read from the store at the press, not taken from the labels. A quick second
    // press therefore sees the new step count and wallet, and pays for the next step or is
    // refused.
    BT_Sound();
    const int n = train();
    const UpgradeKeys k = keysOf(u, n);
    const float s = slot(k.slot);
    if (!rules::upgradeOpen(s)) return;
    // The rule gives a float, and the fraction is cut off before the price is compared and
    // charged.
    const int price = static_cast<int>(rules::upgradePrice(u, s));
    const int wallet = savedWallet(kShopScreen);
    if (!owned()) return;  // the buttons of a train not owned are locked
    if (!rules::affordable(wallet, price)) {
        XP_NOT_Enough();
        return;
    }
    // Uses the step count from before the purchase, the same one showUpgrade used for the gain on
    // the label. Passing s + 1 would give a different gain from the one shown.
    const int upgraded = rules::upgradedValue(PrefStore::GetInt(k.value), PrefStore::GetInt(k.ceiling), s);
    // Payment, new value and step count go in one call: at slot 2 and a price of 150, that is -150
    // coins and slot 3. If the ledger refuses, the buy sound stays silent.
    if (!Ledger::apply({LedgerKind::Upgrade, -static_cast<long long>(price), {{k.value, upgraded}, {k.slot, s + 1.0f}}})) return;
    BT_BuySound();
}

void Engine_UPGRADE::BT_Upgrade_Speed() { upgrade(rules::Upgrade::Speed); }
void Engine_UPGRADE::BT_Upgrade_Brake() { upgrade(rules::Upgrade::Brake); }
void Engine_UPGRADE::BT_Upgrade_Control() { upgrade(rules::Upgrade::Control); }

// ---- browsing and buying trains ----

void Engine_UPGRADE::showBrowseLimits() {
    // Train 1 has nothing before it and kShopLastTrain nothing after it, so the matching button is
    // disabled there.
    setInteractable(E_Prev_BT, TRAIN_INDEX > 1);
    setInteractable(E_Next_BT, TRAIN_INDEX < rules::kShopLastTrain);
}

void Engine_UPGRADE::BT_NEXT() {
    BT_Sound();
    // The checked number is stored back before stepping, so the step starts from a valid train. At
    // the last train the index stays put.
    TRAIN_INDEX = train();
    if (TRAIN_INDEX < rules::kShopLastTrain) ++TRAIN_INDEX;
    showBrowseLimits();
    // The choice is saved while browsing, even for a train not owned; the lock on Next_BT is what
    // holds the player back.
    PrefStore::SetInt(keys::SELECTED_TRAIN, TRAIN_INDEX);
}

void Engine_UPGRADE::BT_PREV() {
    BT_Sound();
    TRAIN_INDEX = train();
    // Stops at 1, since the saved keys and the picture index count trains from 1.
    if (TRAIN_INDEX > 1) --TRAIN_INDEX;
    showBrowseLimits();
    PrefStore::SetInt(keys::SELECTED_TRAIN, TRAIN_INDEX);
}

void Engine_UPGRADE::BT_Train_Buy() {
    BT_Sound();
    // Opens the confirmation dialog only; no coins move until BT_Train_Buy_Claim.
    if (!owned() && rules::affordable(savedWallet(kShopScreen), Train_Buy_Price))
        show(Buy_Canvas, true);
    else
        XP_NOT_Enough();
}

void Engine_UPGRADE::BT_Train_Buy_Claim() {
    const int wallet = savedWallet(kShopScreen);
    // Tested again because the wallet or the ownership may have changed while the dialog was open.
    // A second press finds the train owned and pays nothing.
    if (owned() || !rules::affordable(wallet, Train_Buy_Price)) return;
    if (!Ledger::apply({LedgerKind::Train, -static_cast<long long>(Train_Buy_Price), {{keys::trainBuy(train()), 1}}})) return;
    // Shows the unlocked state at once; the next Update reaches the same result from the saved
    // ownership.
    setInteractable(Next_BT, true);
    show(Train_Lock_Obj, false);
    BT_BuySound();
    show(Buy_Canvas, false);
}

// ---- free coins and the entry fee ----

void Engine_UPGRADE::BT_FreeXP() {
    BT_Sound();
    // The button locks while the timer runs; a press that still arrives gives nothing.
    if (PrefStore::GetFloat(keys::FREECOIN_ENABLE_TIME) > 0.0f) return;
    Ledger::apply({LedgerKind::Timer, rules::kFreeCoins, {}});
    if (SceneObject* sound = SceneObject::Find("SOUND"))
        if (Counter* timers = sound->GetComponent<Counter>()) timers->FreeCoin_Disable();
}

void Engine_UPGRADE::BT_LVL_Require_XP() {
    const int level = soundLevel(GameManager::levelNo, kShopScreen);
    if (PrefStore::GetInt(keys::levelFreeEntry(level)) != 0) {
        // The entry is paid, the drive's fuel not yet: the level opens through the inventory,
        // never straight from here.
        DrivePreparation::prepareLevel();
        return;
    }
    if (rules::affordable(savedWallet(kShopScreen), rules::kLevelEntryFee)) {
        show(LVL_Require_XP_Canvas, true);
        return;
    }
    XP_NOT_Enough();
    if (Sound_Manager* s = activeSoundManager()) show(s->Not_Enough_Can, true);
}

void Engine_UPGRADE::BT_LVL_Require_XP_Claim() {
    const int wallet = savedWallet(kShopScreen);
    if (!rules::affordable(wallet, rules::kLevelEntryFee)) return;
    const auto entry = keys::levelFreeEntry(soundLevel(GameManager::levelNo, kShopScreen));
    Ledger::apply({LedgerKind::EntryFee, -rules::kLevelEntryFee, {{entry, 1}}, {{entry, 0}}});
}

// ---- panels ----

void Engine_UPGRADE::LVL_START_BT() { show(RouteInfo_Can, true); }
void Engine_UPGRADE::BT_Home_SC_Animation() { play(HomeScreen_Animation); }
void Engine_UPGRADE::BT_Setting_IN_Animation() { play(Setting_Ani, "ScaleIn_Ani"); }
void Engine_UPGRADE::BT_Info_IN_Animation() { play(Info_Ani, "ScaleIn_Ani"); }

void Engine_UPGRADE::BT_Setting_OUT_Animation() {
    play(Setting_Ani, "ScaleOut_Ani");
    closeAfter("Setting_Close", Setting_Ani, Setting_Close());
}
void Engine_UPGRADE::BT_Info_OUT_Animation() {
    play(Info_Ani, "ScaleOut_Ani");
    closeAfter("Info_Close", Info_Ani, Info_Close());
}

// The wait runs on the closing panel's own animation player: the home screen opens the settings
// and the information while the shop that holds these handlers is closed, and a closed screen
// runs no routines. A second press restarts the wait rather than stacking another.
void Engine_UPGRADE::closeAfter(const char* name, const Ref<Animation>& panel, Routine wait) {
    Behaviour* runner = this;
    if (panel && panel->gameObject().activeInHierarchy()) runner = panel.get();
    runner->StopRoutine(name);
    runner->StartRoutine(name, std::move(wait));
}

Routine Engine_UPGRADE::Setting_Close() {
    co_await WaitSeconds(kPanelCloseSeconds);
    show(Setting_Canvas, false);
}
Routine Engine_UPGRADE::Info_Close() {
    co_await WaitSeconds(kPanelCloseSeconds);
    show(Info_Canvas, false);
}

// ---- sounds and notices ----

void Engine_UPGRADE::BT_Sound() {
    // Without an active sound manager the press still works, only silently.
    if (Sound_Manager* s = activeSoundManager()) s->BT_CLICK_Sound();
}
void Engine_UPGRADE::BT_BuySound() {
    if (Sound_Manager* s = activeSoundManager()) s->BT_BUY_CLICK_Sound();
}
// The common answer to a payment the wallet cannot cover: both wallet animations, the notice and
// the sound. It changes no saved value.
void Engine_UPGRADE::XP_NOT_Enough() {
    play(XP_Animation);
    play(XP_Animation2);
    show(NotEnough_XP_can, true);
    if (Sound_Manager* s = activeSoundManager()) s->BT_XP_NOT_Sound();
}

}  // namespace tsim
