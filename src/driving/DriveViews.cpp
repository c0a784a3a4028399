#include "driving/DriveViews.h"

#include <string>

#include "platform/core/Component.h"
#include "platform/core/SceneError.h"
#include "platform/core/SceneObject.h"
#include "platform/media/AudioSource.h"
#include "platform/media/Camera.h"
#include "platform/ui/Button.h"

namespace tsim {

namespace {

struct Handed {
    Ref<Component> owner;
    DriveViews::Fittings fittings;
};

Handed& handed() {
    static Handed h;
    return h;
}

const DriveViews::Fittings* fittings() { return handed().owner ? &handed().fittings : nullptr; }

AudioSource* sound(const Ref<AudioSource>* DriveViews::Fittings::*which) {
    const DriveViews::Fittings* f = fittings();
    const Ref<AudioSource>* ref = f ? f->*which : nullptr;
    return ref ? ref->get() : nullptr;
}

void setCameraButtonInteractable(bool on) {
    if (SceneObject* button = SceneObject::Find("CameraBtn"))
        if (auto* b = button->GetComponent<Button>()) b->interactable = on;
}

}  // namespace

void DriveViews::hand(Component& owner, Fittings f) { handed() = {Ref<Component>(&owner), f}; }

void DriveViews::forget() { handed() = {}; }

Camera& DriveViews::view(const Component& caller, std::size_t index) {
    const Fittings* f = fittings();
    if (!f || !f->views) throwSceneError(caller, "variousTrainCamera", "no driving views were handed to the drive");
    const Component& holder = *handed().owner;
    const std::vector<Ref<Camera>>& views = *f->views;
    if (index >= views.size())
        throwSceneError(holder, "variousTrainCamera",
                        "index " + std::to_string(index) + " is outside the array of " + std::to_string(views.size()));
    Camera* camera = views[index].get();
    if (!camera) throwSceneError(holder, "variousTrainCamera", "is not set");
    return *camera;
}

void DriveViews::show(const Component& caller, int index) {
    const Fittings* f = fittings();
    if (f && f->views)
        for (const Ref<Camera>& camera : *f->views)
            if (camera) camera->setEnabled(false);
    // A negative index reads as one far outside the list and is reported as such.
    view(caller, static_cast<std::size_t>(index)).setEnabled(true);
}

void DriveViews::enterTunnel() {
    if (!fittings()) return;
    show(*handed().owner, kTunnelView);
    setCameraButtonInteractable(false);
}

void DriveViews::leaveTunnel() {
    const Fittings* f = fittings();
    if (!f) return;
    show(*handed().owner, f->playerView ? *f->playerView : 0);
    setCameraButtonInteractable(true);
}

AudioSource* DriveViews::horn() { return sound(&Fittings::horn); }
AudioSource* DriveViews::blast() { return sound(&Fittings::blast); }

}  // namespace tsim
