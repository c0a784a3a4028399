/*
 * Drives the alpha of a RawImage or a Text from the running time, while an optional routine
 * switches the same RawImage off and on independently of the fade.
 */
#include "scenery/Image_Open_Close.h"

#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/time/Time.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace tsim {

TSIM_REGISTER(Image_Open_Close);

void Image_Open_Close::describe(TypeInfo& t) {
    t.field("RAW_IMG", &Image_Open_Close::RAW_IMG);
    t.field("TXT", &Image_Open_Close::TXT);
    t.field("RAW_IMG_ON_OFF", &Image_Open_Close::RAW_IMG_ON_OFF);
}

float Image_Open_Close::triangleWave(double seconds) {
    // The phase runs from 0 to 2: at 2.5 seconds it is 0.5 and the wave 0.5, at 3.25 it is 1.25
    // and the wave 0.75.
    const double phase = std::fmod(std::fabs(seconds), 2.0);
    return static_cast<float>(phase <= 1.0 ? phase : 2.0 - phase);
}

void Image_Open_Close::OnEnable() {
    if (!RAW_IMG_ON_OFF) return;
    // Stopped first so that enabling the object again does not leave two blinks running.
    StopRoutine("blink");
    StartRoutine("blink", blink());
}

Routine Image_Open_Close::blink() {
    while (true) {
        co_await WaitSeconds(0.5);
        if (RawImage* picture = gameObject().GetComponent<RawImage>()) picture->setEnabled(false);
        co_await WaitSeconds(0.5);
        if (RawImage* picture = gameObject().GetComponent<RawImage>()) picture->setEnabled(true);
    }
}

void Image_Open_Close::Update() {
    const float w = triangleWave(Time::time());
    // RAW_IMG wins when both flags are set.
    if (RAW_IMG) {
        if (RawImage* picture = gameObject().GetComponent<RawImage>()) picture->color.a = w;
    } else if (TXT) {
        // Red 180 shows at full intensity: the text is yellow.
        if (Text* label = gameObject().GetComponent<Text>()) label->color = Color{1, 1, 0, w};
    }
}

}  // namespace tsim
