#include "driving/ChaseSide.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/time/Time.h"

namespace tsim {

TSIM_REGISTER(ChaseSide);

void ChaseSide::describe(TypeInfo& t) {
    t.field("View", &ChaseSide::View);
    t.field("Train", &ChaseSide::Train);
    t.field("Platforms", &ChaseSide::Platforms);
    t.field("ahead", &ChaseSide::ahead);
    t.field("behind", &ChaseSide::behind);
    t.field("metresPerSecond", &ChaseSide::metresPerSecond);
}

int ChaseSide::sideAwayFrom(const Vec3& train, const Vec3& forward, const Vec3& right, const std::vector<Vec3>& platforms,
                            float ahead, float behind, int home) {
    // Platforms stand beside the line, a few metres off; anything farther across is another line's.
    constexpr float kBesideTheLine = 20;
    int side = home;
    float nearest = std::numeric_limits<float>::max();
    for (const Vec3& p : platforms) {
        const Vec3 d = p - train;
        const float along = glm::dot(d, forward), across = glm::dot(d, right);
        if (along > ahead || along < -behind || std::abs(across) > kBesideTheLine || across == 0) continue;
        if (std::abs(along) >= nearest) continue;
        nearest = std::abs(along);
        side = across < 0 ? 1 : -1;
    }
    return side;
}

float ChaseSide::glide(float current, float target, float step) {
    if (!(step > 0)) return current;
    return current < target ? std::min(current + step, target) : std::max(current - step, target);
}

void ChaseSide::Start() {
    if (!View) return;
    const Vec3 at = View->transform().localPosition();
    home_ = at.x > 0 ? 1 : -1;
    across_ = std::abs(at.x);
    turn_ = View->transform().localEulerAngles().y;
    at_ = at.x;
}

void ChaseSide::LateUpdate() {
    if (!View || !Train || across_ == 0) return;
    const Transform& train = Train->transform();
    std::vector<Vec3> platforms;
    for (const Ref<SceneObject>& p : Platforms)
        if (p) platforms.push_back(p->transform().position());
    const int side = sideAwayFrom(train.position(), train.forward(), train.right(), platforms, ahead, behind, home_);
    const float target = static_cast<float>(side) * across_;
    if (at_ == target) return;
    at_ = glide(at_, target, metresPerSecond * Time::deltaTime());
    Transform& view = View->transform();
    Vec3 p = view.localPosition();
    p.x = at_;
    view.setLocalPosition(p);
    // The yaw toward the line follows the view across, through straight ahead over the track.
    Vec3 e = view.localEulerAngles();
    e.y = turn_ * at_ / (static_cast<float>(home_) * across_);
    view.setLocalEulerAngles(e);
}

}  // namespace tsim
