/*
 * Moves the demo train by one number, its distance along the track. UI callbacks record throttle
 * and braking; Update turns them into speed and then distance, and place(), called from Start and
 * LateUpdate, derives the locomotive, coach and camera transforms from that distance. Scene
 * references are tested before use, so a partly wired scene still runs.
 */
#include "DemoDriver.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/device/Device.h"
#include "platform/media/AudioSource.h"
#include "platform/media/Camera.h"
#include "platform/media/Glow.h"
#include "platform/media/Material.h"
#include "platform/media/MeshRenderer.h"
#include "platform/text/NumberFormat.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"

namespace tsim::demo {

TSIM_REGISTER(DemoDriver);

// The HUD binds to these methods by their registered names, so a renamed method needs the same
// change where the scene builds its calls.
void DemoDriver::describe(TypeInfo& t) {
    t.field("distance", &DemoDriver::distance);
    t.field("speed", &DemoDriver::speed);
    t.method("buttonClicked", &DemoDriver::buttonClicked);
    t.method("throttleChanged", &DemoDriver::throttleChanged);
    t.method("brakeDown", &DemoDriver::brakeDown);
    t.method("brakeUp", &DemoDriver::brakeUp);
}

void DemoDriver::Start() {
    setSignal(false);
    if (engineSound) engineSound->Play();
    place();
}

void DemoDriver::throttleChanged(float value) { throttle = std::clamp(value / 100.0f, 0.0f, 1.0f); }

void DemoDriver::brakeDown() {
    braking = true;
    if (brakeSound) brakeSound->PlayOneShot("brake");
}

void DemoDriver::brakeUp() { braking = false; }

void DemoDriver::buttonClicked(const std::string& name) {
    if (name == "HornBtn") {
        if (hornSound) hornSound->PlayOneShot("horn");
        if (messageText) messageText->text = "Horn! <color=#FFD54A>+10</color> coins";
    } else if (name == "CameraBtn") {
        // The game switches views by enabling one camera and disabling the others.
        if (views.empty()) return;
        view_ = (view_ + 1) % views.size();
        for (size_t i = 0; i < views.size(); ++i)
            if (views[i]) views[i]->setEnabled(i == view_);
    } else if (name == "LBtn" || name == "RBtn") {
        turn_ = name == "LBtn" ? "left" : "right";
        if (messageText) messageText->text = "Next junction: turn <color=#7CFF6B>" + turn_ + "</color>";
        Device::toast().show(turn_ == "left" ? "Left turn chosen" : "Right turn chosen");
    }
}

void DemoDriver::setSignal(bool green) {
    green_ = green;
    const Color c = green ? Color{0.2f, 1.0f, 0.35f, 1} : Color{1.0f, 0.12f, 0.08f, 1};
    if (signalGlow) signalGlow->color = c;
    if (signalLamp) signalLamp->material(0).setColor(c);
}

void DemoDriver::Update() {
    const float dt = Time::deltaTime();
    const float target = braking ? 0.0f : throttle * kTopSpeed;
    // A full-throttle start takes about 13 s to reach 160 km/h, while braking from there takes 4
    // s; with the throttle eased, the train coasts down at only 6 km/h per second.
    const float rate = braking ? 40.0f : target > speed ? 12.0f : 6.0f;  // km/h per second
    speed = math::moveTowards(speed, target, rate * dt);
    // Held at the red signal: the train stops short of it until it clears.
    const float stopLine = signalAt - 14;
    if (!green_ && distance < stopLine) {
        // The cap shrinks with the square root of the room left: 100 m allows 120 km/h, 25 m
        // allows 60 and 1 m allows 12.
        const float room = stopLine - distance;
        speed = std::min(speed, std::sqrt(std::max(0.0f, room)) * 12.0f);
    }
    distance += speed / 3.6f * dt;
    // Restarting at 60 rather than 0 keeps the last coach, 43 m behind, on the line at 17 m
    // instead of clamped to its start.
    if (distance > track.length() - 20) distance = 60;  // round again
    if (speed > 1) driven_ += dt;
    if (!green_ && driven_ > kSignalClearsAfter) setSignal(true);

    // Pitch runs from 0.55 at rest to 1.45 at top speed.
    if (engineSound) engineSound->setPitch(0.55f + speed / kTopSpeed * 0.9f);
    if (speedText) speedText->text = NumberFormat::whole(speed) + " <color=#B8C4D6>km/h</color>";
    if (limitText) limitText->text = green_ ? "Limit 40-100" : "Signal <color=#FF4A3A>RED</color>";
    if (percentText) percentText->text = NumberFormat::whole(throttle * 100.0f) + "%";
}

void DemoDriver::LateUpdate() { place(); }

void DemoDriver::place() {
    auto put = [&](SceneObject& o, float d) {
        const Vec3 p = track.pointAt(d);
        o.transform().setPosition(p);
        o.transform().setRotation(math::lookRotation(track.directionAt(d)));
    };
    if (locomotive) put(*locomotive, distance);
    for (size_t i = 0; i < coaches.size(); ++i)
        if (coaches[i]) put(*coaches[i], distance - kCoachSpacing * static_cast<float>(i + 1));
    if (camera && locomotive) {
        const Vec3 at = track.pointAt(distance);
        const Vec3 forward = track.directionAt(distance);
        // The track has no height, so forward is never parallel to up and the cross product can be
        // normalised; for a train heading along +z it points to +x.
        const Vec3 side = glm::normalize(glm::cross(Vec3(0, 1, 0), forward));
        // Ahead of the train and to its left, looking back along it: the locomotive's face,
        // the coaches behind it and the line beside.
        const Vec3 eye = at + forward * 24.0f - side * 13.0f + Vec3(0, 6.5f, 0);
        camera->transform().setPosition(eye);
        camera->transform().setRotation(math::lookRotation(at - forward * 12.0f + Vec3(0, 1.0f, 0) - eye));
    }
}

}  // namespace tsim::demo
