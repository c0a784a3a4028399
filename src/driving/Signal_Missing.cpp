#include "driving/Signal_Missing.h"

#include "driving/DriveOutcome.h"
#include "platform/core/SceneError.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "rules/FailReasons.h"
#include "state/GameManager.h"

namespace tsim {

TSIM_REGISTER(Signal_Missing);

void Signal_Missing::describe(TypeInfo& t) { t.needed("Green_Light", &Signal_Missing::Green_Light); }

void Signal_Missing::OnTriggerEnter(Collider& other) {
    if (other.gameObject().name() != "Train") return;
    // Judged once, at the entry: a signal turning green while the train stands inside is too late.
    if (require(Green_Light, *this, "Green_Light").activeInHierarchy()) return;
    DriveOutcome::fail(rules::kSignalMissed);
}

}  // namespace tsim
