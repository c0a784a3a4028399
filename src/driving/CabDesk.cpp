#include "driving/CabDesk.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/media/Camera.h"
#include "platform/media/ParticleEffect.h"
#include "platform/ui/EventSystem.h"
#include "state/GameManager.h"
#include "state/GameState.h"

namespace tsim {

TSIM_REGISTER(CabDesk);

void CabDesk::describe(TypeInfo& t) {
    t.field("view", &CabDesk::view);
    t.field("desk", &CabDesk::desk);
    t.field("needle", &CabDesk::needle);
    t.field("lever", &CabDesk::lever);
    t.field("topSpeed", &CabDesk::topSpeed);
    t.field("rain", &CabDesk::rain);
    t.field("glassRain", &CabDesk::glassRain);
    t.field("dropsPerSecond", &CabDesk::dropsPerSecond);
    t.field("wipedDropsPerSecond", &CabDesk::wipedDropsPerSecond);
    t.field("deskEdge", &CabDesk::deskEdge);
    t.field("deskShare", &CabDesk::deskShare);
    t.field("frame", &CabDesk::frame);
    t.field("frameEdge", &CabDesk::frameEdge);
    t.field("frameShare", &CabDesk::frameShare);
}

float CabDesk::deskLift(float halfTangent, Vec2 edge, float share) {
    if (!std::isfinite(halfTangent) || !(halfTangent > 0) || !std::isfinite(edge.x) || !(edge.y > 0) || !std::isfinite(share)) return 0;
    // The screen's foot is halfTangent below the middle; the edge stands share of the height over it.
    const float below = halfTangent * (1 - 2 * std::clamp(share, 0.0f, 1.0f));
    return -below * edge.y - edge.x;
}

float CabDesk::needleAngle(float speed, float top) {
    if (!std::isfinite(speed) || !(top > 0)) return -120;
    return -120 + 240 * std::clamp(speed / top, 0.0f, 1.0f);
}

float CabDesk::leverAngle(float throttlePercent) {
    if (!std::isfinite(throttlePercent)) return -35;
    return -35 + 70 * std::clamp(throttlePercent / 100, 0.0f, 1.0f);
}

float CabDesk::dropRate(bool raining, bool wiping, float dry, float wiped) {
    if (!raining) return 0;
    return std::max(0.0f, std::isfinite(wiping ? wiped : dry) ? (wiping ? wiped : dry) : 0.0f);
}

void CabDesk::LateUpdate() {
    // In another view the desk would stand over the locomotive's roof.
    const bool shown = view && view->enabled() && view->gameObject().activeInHierarchy();
    if (desk && desk->activeSelf() != shown) desk->SetActive(shown);
    if (!shown) return;
    const EventSystem* events = EventSystem::find(gameObject().engine());
    const Vec2 screen = events ? events->screenSize() : Vec2(1920, 1080);
    if (desk && screen.y > 0) {
        const float halfTangent = std::tan(view->fieldOfViewAt(screen.x / screen.y) * 3.14159265f / 360.0f);
        const float deskAt = deskLift(halfTangent, deskEdge, deskShare);
        auto place = [](SceneObject& o, const Vec3& at) {
            if (o.transform().localPosition() != at) o.transform().setLocalPosition(at);
        };
        place(*desk, Vec3(0, deskAt, 0));
        // The frame hangs under the desk: its own lift less the desk's.
        if (frame) place(*frame, Vec3(0, deskLift(halfTangent, frameEdge, frameShare) - deskAt, 0));
    }
    if (needle) needle->transform().setLocalEulerAngles(Vec3(0, 0, -needleAngle(static_cast<float>(GameManager::speed), topSpeed)));
    if (lever) lever->transform().setLocalEulerAngles(Vec3(leverAngle(gameState.Train_Slider_Val), 0, 0));
    if (glassRain) {
        const bool raining = rain && rain->activeInHierarchy();
        SceneObject& drops = glassRain->gameObject();
        if (drops.activeSelf() != raining) drops.SetActive(raining);
        glassRain->emissionRate = dropRate(raining, gameState.wiper_start != 0, dropsPerSecond, wipedDropsPerSecond);
    }
}

}  // namespace tsim
