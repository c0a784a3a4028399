#include "economy/Train_Info.h"

#include "economy/SavedRange.h"
#include "platform/core/SceneError.h"
#include "platform/core/SceneObject.h"
#include "platform/store/PrefStore.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/PrefKeys.h"

namespace tsim {

TSIM_REGISTER(Train_Info);

void Train_Info::describe(TypeInfo& t) {
    t.field("Index", &Train_Info::Index);
    t.field("Speed_Info_TXT", &Train_Info::Speed_Info_TXT);
    t.field("Accelerator_TXT", &Train_Info::Accelerator_TXT);
    t.field("Speed_Fillbar", &Train_Info::Speed_Fillbar);
    t.field("acceleratorFillbar", &Train_Info::acceleratorFillbar);
    t.needed("Selected_Obj", &Train_Info::Selected_Obj);
    t.method("select_BT", &Train_Info::select_BT);
}

void Train_Info::Start() {
    // Overwrites the stored times on each start: train 1 gets 16 seconds, train 4 gets 19.
    for (int n = 1; n <= 4; ++n) PrefStore::SetInt(keys::trainReachTop(n), kReachTopSeconds[n - 1]);
}

void Train_Info::Update() {
    const int n = soundTrain(Index, "Train_Info");
    const int speed = PrefStore::GetInt(keys::trainSpeed(n));
    const int reachTop = PrefStore::GetInt(keys::trainReachTop(n));
    if (Speed_Info_TXT) Speed_Info_TXT->text = NumberFormat::integer(speed) + " km";
    if (Accelerator_TXT) Accelerator_TXT->text = NumberFormat::integer(reachTop) + " sec.";
    // A stored speed of 110 fills half the bar, 110 / 220 = 0.5.
    if (Speed_Fillbar) Speed_Fillbar->setFillAmount(static_cast<float>(speed) / kFullSpeedBar);
    if (acceleratorFillbar) acceleratorFillbar->setFillAmount(static_cast<float>(reachTop) / kFullReachTopBar);

    // Trains count from 1 and the list from 0, so train 3 uses entry 2.
    SceneObject& frame = require(at(Selected_Obj, n - 1, *this, "Selected_Obj"), *this, "Selected_Obj");
    // The frames are switched only when the chosen one is off, clearing all of them before
    // lighting it.
    if (!frame.activeSelf()) {
        for (Ref<SceneObject>& f : Selected_Obj)
            if (f) f->SetActive(false);
        frame.SetActive(true);
    }
}

void Train_Info::select_BT(int val) { Index = val; }

}  // namespace tsim
