#pragma once
// Drives the demo scene: the throttle slider sets a target speed that the train climbs or
// falls toward, the brake pulls it down while held, the train and its coaches run along the
// line, the chase camera follows, the signal ahead turns green after a while, and the HUD
// texts show speed, limit and throttle. Sounds: the running engine's pitch follows the
// speed; the horn and the brake are one-shots.
#include <string>
#include <vector>

#include "DemoTrack.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace tsim {
class AudioSource;
class Camera;
class Glow;
class MeshRenderer;
class Slider;
class Text;
}  // namespace tsim

namespace tsim::demo {

class DemoDriver : public Behaviour {
    TSIM_TYPE(DemoDriver, Behaviour)
public:
    static void describe(TypeInfo& t);

    static constexpr float kCoachSpacing = 21.5f;  // metres between the centres of cars
    static constexpr float kTopSpeed = 160;        // km/h at full throttle
    static constexpr float kSignalClearsAfter = 6; // seconds of driving

    DemoTrack track;
    float distance = 60;  // metres along the line of the locomotive's centre
    float speed = 0;      // km/h
    float throttle = 0;   // 0..1
    bool braking = false;
    float signalAt = 300; // metres along the line

    Ref<SceneObject> locomotive;
    std::vector<Ref<SceneObject>> coaches;
    Ref<SceneObject> camera;               // the chase camera, placed by this behaviour
    std::vector<Ref<Camera>> views;         // every view; "CameraBtn" steps through them
    Ref<Text> speedText, limitText, percentText, messageText;
    Ref<Glow> signalGlow;
    Ref<MeshRenderer> signalLamp;
    Ref<AudioSource> engineSound, hornSound, brakeSound;

    void Start() override;
    void Update() override;
    void LateUpdate() override;

    void buttonClicked(const std::string& name);
    void throttleChanged(float value);
    void brakeDown();
    void brakeUp();

private:
    void place();
    void setSignal(bool green);
    bool green_ = false;
    size_t view_ = 0;
    float driven_ = 0;  // seconds with the train moving
    std::string turn_ = "straight";
};

}  // namespace tsim::demo
