/*
 * Steps an object through a list of frames: a routine advances the index CC every 0.2 seconds, and
 * Update puts the frame at CC on the object, as the sprite of its Image or in one material slot of
 * its Renderer.
 */
#include "scenery/ArrowAnimation.h"

#include "platform/core/SceneError.h"
#include "platform/core/SceneObject.h"
#include "platform/media/Renderer.h"
#include "platform/ui/Image.h"

namespace tsim {

TSIM_REGISTER(ArrowAnimation);

void ArrowAnimation::describe(TypeInfo& t) {
    t.field("mats", &ArrowAnimation::mats);
    t.field("NEW_Matirial", &ArrowAnimation::NEW_Matirial);
    t.field("Matirial_POS", &ArrowAnimation::Matirial_POS);
    t.field("CC", &ArrowAnimation::CC);
}

void ArrowAnimation::Start() {
    showFrame();
    StartRoutine("nextFrame", nextFrame());
}

void ArrowAnimation::Update() { showFrame(); }

void ArrowAnimation::showFrame() {
    // On a menu the arrow is a picture, and its one slot is its sprite.
    Renderer* renderer = gameObject().GetComponent<Renderer>();
    if (Image* picture = gameObject().GetComponent<Image>(); picture && !renderer) {
        const std::string& frame = at(NEW_Matirial, CC, *this, "NEW_Matirial");
        if (picture->sprite != frame) picture->sprite = frame;
        return;
    }
    Renderer& r = require(Ref<Renderer>(renderer), *this, "Renderer");
    const std::string& frame = at(NEW_Matirial, CC, *this, "NEW_Matirial");
    mats = r.materials();
    // Update comes here every frame, but the index moves only every 0.2 seconds, so the materials
    // are written back only when the slot differs.
    if (at(mats, Matirial_POS, *this, "mats") == frame) return;
    mats[static_cast<size_t>(Matirial_POS)] = frame;
    r.setMaterials(mats);
}

Routine ArrowAnimation::nextFrame() {
    while (true) {
        co_await WaitSeconds(kFrameSeconds);
        // With three frames CC runs 0, 1, 2, 0; an empty list gives 0.
        CC = CC + 1 >= static_cast<int>(NEW_Matirial.size()) ? 0 : CC + 1;
    }
}

}  // namespace tsim
