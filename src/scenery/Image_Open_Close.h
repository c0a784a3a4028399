#pragma once
// Fades a picture (or a yellow text) in and out, one second each way; with RAW_IMG_ON_OFF the
// picture also blinks off and on every half second.
#include "platform/core/Behaviour.h"

namespace tsim {

class Image_Open_Close : public Behaviour {
    TSIM_TYPE(Image_Open_Close, Behaviour)
public:
    static void describe(TypeInfo& t);

    bool RAW_IMG = true;  // fade the raw image
    bool TXT = false;     // fade the text
    bool RAW_IMG_ON_OFF = false;  // blink

    void OnEnable() override;
    void Update() override;

    // 0 → 1 in the first second, back to 0 in the next, and again.
    static float triangleWave(double seconds);

private:
    Routine blink();
};

}  // namespace tsim
