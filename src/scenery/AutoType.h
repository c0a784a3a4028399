#pragma once
// Types its text letter by letter each time it is shown (the loading screen's tips), with an
// optional object shown while it types.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace tsim {

class SceneObject;

class AutoType : public Behaviour {
    TSIM_TYPE(AutoType, Behaviour)
public:
    bool typing() const { return typing_; }  // the message is not all shown yet
    // How many frames typing `text` takes: each letter waits a frame, then its pause (a part of
    // that frame's time, so one more frame).
    static int framesToType(const std::string& text);

    static void describe(TypeInfo& t);

    float letterPause = 0.03f;
    Ref<SceneObject> Wait_Obj;  // shown while typing
    std::string message;        // the text to type

    void OnEnable() override;

private:
    Routine TypeText();

    bool typing_ = false;  // a typing under way or cut short by hiding the text
};

}  // namespace tsim
