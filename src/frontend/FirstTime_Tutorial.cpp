#include "frontend/FirstTime_Tutorial.h"

#include <string_view>

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/store/PrefStore.h"
#include "platform/time/Time.h"
#include "state/PrefKeys.h"

namespace tsim {

TSIM_REGISTER(FirstTime_Tutorial);

namespace {

// A hint that does not freeze the game closes itself: it never waits on a button while the
// train runs on.
enum class HintEffect { CloseItself, Freeze, HideAfterThreeSeconds };

struct Hint {
    std::string_view trigger;
    IntKey key;
    HintEffect effect;
};

// Tested in this order; the trigger's object name selects the row.
constexpr Hint kHints[] = {
    {"Break_Tutorial", keys::First_Tutorial_BREAK, HintEffect::Freeze},
    {"DragScreen_Tutorial", keys::First_Tutorial_TOUCH_SC, HintEffect::CloseItself},
    {"FirstRight", keys::First_Tutorial_TURN, HintEffect::Freeze},
    {"LeftTurnAhead", keys::First_Tutorial_TURN_NOTIFY, HintEffect::HideAfterThreeSeconds},
    {"AITrainStart", keys::First_Tutorial_Signal, HintEffect::Freeze},
    {"Horn_Bonus_Tutorial", keys::First_Tutorial_ACCU_BONUS, HintEffect::Freeze},
    {"Rain_Bonus_Tutorial", keys::First_Tutorial_Rain_BONUS, HintEffect::Freeze},
    {"Signal_Notify", keys::First_Tutorial_Signal_Notify, HintEffect::HideAfterThreeSeconds},
};

constexpr double kCloseItselfSeconds = 6;
// The first drive's welcome is a hint too: nothing else shows over it.
constexpr char kWelcomePanel[] = "StartTutorialPanel";

const Hint* hintFor(std::string_view trigger) {
    for (const Hint& h : kHints)
        if (h.trigger == trigger) return &h;
    return nullptr;
}

// Only zero means not yet shown, so any other value would serve as well.
constexpr int kShown = 100;

}  // namespace

Ref<SceneObject> FirstTime_Tutorial::frozenBy_;
Ref<FirstTime_Tutorial> FirstTime_Tutorial::showing_;
std::deque<Ref<FirstTime_Tutorial>> FirstTime_Tutorial::waiting_;

void FirstTime_Tutorial::describe(TypeInfo& t) {
    t.field("Tutorial_Obj", &FirstTime_Tutorial::Tutorial_Obj);
    t.field("Pointer_Obj", &FirstTime_Tutorial::Pointer_Obj);
    t.method("Game_Start_Continue", &FirstTime_Tutorial::Game_Start_Continue);
}

void FirstTime_Tutorial::OnTriggerEnter(Collider& other) {
    if (other.gameObject().name() != "Train") return;
    const Hint* hint = hintFor(gameObject().name());
    if (!hint || PrefStore::GetInt(hint->key) != 0) return;
    // Recorded even without a panel, so a missing panel is never shown later either.
    PrefStore::SetInt(hint->key, kShown);
    if (!Tutorial_Obj) return;
    // One hint at a time: a later one waits until the one on screen has gone.
    if (screenTaken()) waiting_.emplace_back(this);
    else show();
}

bool FirstTime_Tutorial::screenTaken() {
    return (showing_ && showing_->Tutorial_Obj && showing_->Tutorial_Obj->activeInHierarchy()) || SceneObject::Find(kWelcomePanel);
}

void FirstTime_Tutorial::show() {
    const Hint* hint = hintFor(gameObject().name());
    showing_ = Ref<FirstTime_Tutorial>(this);
    Tutorial_Obj->SetActive(true);
    if (Pointer_Obj) Pointer_Obj->SetActive(true);
    if (hint->effect == HintEffect::Freeze) {
        Time::setTimeScale(0);
        frozenBy_ = Tutorial_Obj;
    }
    if (hint->effect == HintEffect::HideAfterThreeSeconds) StartRoutine("Delay_False_Obj", Delay_False_Obj(3));
    if (hint->effect == HintEffect::CloseItself) StartRoutine("Delay_False_Obj", Delay_False_Obj(kCloseItselfSeconds));
}

void FirstTime_Tutorial::Update() {
    // The hint on screen has gone (closed by its button or by itself): its pointer goes with
    // it, and the next hint waiting comes up.
    if (showing_.get() == this && !(Tutorial_Obj && Tutorial_Obj->activeInHierarchy())) {
        if (Pointer_Obj) Pointer_Obj->SetActive(false);
        showing_ = nullptr;
    }
    if (screenTaken()) return;
    while (!waiting_.empty() && !waiting_.front()) waiting_.pop_front();
    if (waiting_.empty() || waiting_.front().get() != this) return;
    waiting_.pop_front();
    show();
}

void FirstTime_Tutorial::Game_Start_Continue() {
    // Only the button of the hint that froze the game lets it run again.
    if (!frozenBy_ || frozenBy_ != Tutorial_Obj) return;
    frozenBy_ = nullptr;
    Time::setTimeScale(1);
}

// A panel hidden by other means stops counting even while frozenBy_ still points at it.
bool FirstTime_Tutorial::holdsTheGame() { return frozenBy_ && frozenBy_->activeInHierarchy(); }

Routine FirstTime_Tutorial::Delay_False_Obj(double seconds) {
    co_await WaitSeconds(seconds);
    if (Tutorial_Obj) Tutorial_Obj->SetActive(false);
}

}  // namespace tsim
