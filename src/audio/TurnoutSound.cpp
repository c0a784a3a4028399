#include "audio/TurnoutSound.h"

#include "audio/TrainSounds.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"

namespace tsim {

TSIM_REGISTER(TurnoutSound);

void TurnoutSound::describe(TypeInfo&) {}

void TurnoutSound::OnTriggerEnter(Collider& other) {
    // The player's train is the only one whose wheels the game hears.
    if (other.gameObject().name() != "Train") return;
    if (SceneObject* holder = SceneObject::Find("TrainSounds"))
        if (auto* sounds = holder->GetComponent<TrainSounds>()) sounds->crossTurnout();
}

}  // namespace tsim
