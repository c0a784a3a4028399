/*
 * Animates a person in the scenery, who either holds one clip or walks to and fro. Start saves the
 * scale before choose picks the behaviour from the flags. While walking_ is set, Update moves the
 * person each frame and the walkLeg routine reverses isForward after every leg.
 */
#include "scenery/AmbientCharacter.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/media/Animation.h"
#include "platform/time/Time.h"

namespace tsim {

TSIM_REGISTER(AmbientCharacter);

AmbientCharacter::~AmbientCharacter() = default;

void AmbientCharacter::describeCommon(TypeInfo& t) {
    t.field("characterPos", &AmbientCharacter::characterPos);
    t.field("isForward", &AmbientCharacter::isForward);
    t.field("Get_Scale", &AmbientCharacter::Get_Scale);
}

void AmbientCharacter::Start() {
    characterPos = transform().position();
    Get_Scale = transform().localScale().z;
    choose();
}

void AmbientCharacter::OnEnable() {
    // Deactivating the person ended its walk; it sets off forward again from where it stands.
    if (started() && walking_) {
        isForward = true;
        startWalking();
    }
}

// The first set flag in the order of choices() wins. Clearing walking_ and the routine beforehand
// lets a new choice end an earlier walk.
void AmbientCharacter::choose() {
    walking_ = false;
    StopRoutine("walkLeg");
    for (const Choice& c : choices()) {
        if (!*c.flag) continue;
        if (c.clip) {
            play(c.clip);
        } else {
            play(walkClip());
            walking_ = true;
            startWalking();
        }
        return;
    }
    play(defaultClip());
}

void AmbientCharacter::play(const char* clip) {
    playing_ = clip;
    if (Animation* animation = gameObject().GetComponent<Animation>()) animation->Play(playing_);
}

// Stopping the old leg first keeps a single timer running; two would reverse the walk too early.
void AmbientCharacter::startWalking() {
    StopRoutine("walkLeg");
    StartRoutine("walkLeg", walkLeg());
}

Routine AmbientCharacter::walkLeg() {
    co_await WaitSeconds(kLegSeconds);
    isForward = !isForward;
    startWalking();
}

void AmbientCharacter::Update() {
    // A person whose pose flag comes before the walk flag stands still.
    if (!walking_) return;
    Transform& t = transform();
    const Vec3 direction = isForward ? t.forward() : -t.forward();
    t.translate(direction * (kWalkSpeed * Time::deltaTime()));
    // Turning back flips the z scale, not the rotation, so forward() keeps its meaning for both
    // directions.
    t.setLocalScale(Vec3(Get_Scale, Get_Scale, isForward ? Get_Scale : -Get_Scale));
}

}  // namespace tsim
