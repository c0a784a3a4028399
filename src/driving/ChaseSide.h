#pragma once
// The chase view rides on the side of the line away from a platform the train is coming to or
// passing: the platform's roof never fills the foreground, and the platform, its stop board and
// the line ahead are seen across the track. Away from platforms it goes back to its own side.
// It glides from side to side rather than jumping.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

namespace tsim {

class ChaseSide : public Behaviour {
    TSIM_TYPE(ChaseSide, Behaviour)
public:
    static void describe(TypeInfo& t);

    Ref<SceneObject> View;                // the chase camera, a child of the locomotive
    Ref<SceneObject> Train;               // the locomotive
    std::vector<Ref<SceneObject>> Platforms;
    float ahead = 250;                    // metres before a platform's middle the view moves over
    float behind = 90;                    // and past it, until the view is clear of its roof
    float metresPerSecond = 3;            // how fast it glides across

    void Start() override;
    void LateUpdate() override;

    // The side (-1 left, +1 right of the train) the view should ride on: away from the nearest
    // platform within reach ahead or behind, else `home`.
    static int sideAwayFrom(const Vec3& train, const Vec3& forward, const Vec3& right, const std::vector<Vec3>& platforms,
                            float ahead, float behind, int home);
    // `current` moved toward `target` by at most `step`.
    static float glide(float current, float target, float step);

private:
    int home_ = -1;       // the side the scene put the view on
    float across_ = 0;    // its distance from the track's middle
    float turn_ = 0;      // its yaw toward the line, on its home side
    float at_ = 0;        // where it is now across the line
};

}  // namespace tsim
